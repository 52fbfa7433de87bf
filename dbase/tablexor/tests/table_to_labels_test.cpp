#include <gtest/gtest.h>

#include "label/label_file.hpp"
#include "platform/testing/program_run.hpp"

// The way a workshop uses the two programs together: a table written by a third-party
// tool becomes an import text, and the label printer fills its import marks from it.

namespace yal {
namespace {

TEST(TableToLabels, ImportMarksAreFilledFromAConvertedThirdPartyTable) {
    if (!testing::ToolAvailable("dbfcreate") || !testing::ToolAvailable("dbfadd"))
        GTEST_SKIP() << "shapelib's dbfcreate/dbfadd are not installed";
    testing::TemporaryDirectory directory;
    ASSERT_EQ(testing::RunShell("cd '" + directory.path().string() +
                                "' && dbfcreate LAGER -s TEIL 12 -s ORT 8 && dbfadd LAGER 'Schraube M6' 'Regal 3' && "
                                "dbfadd LAGER Mutter Kiste"),
              0);
    auto converted = testing::RunProgram({"tablexor", {"LAGER.DBF", "/F"}, {}, "", directory.path()});
    ASSERT_EQ(converted.exitCode, 0) << converted.output;

    std::array<std::string, label::kHeaderCount> headers = {"4711", "0", "6", "", "36", "30", "", "", "", "", "", "", "",
                                                            "", "1", "36", "30", "0", "0", "09", "", "LPT1", "", "", "LAGER.TXT"};
    testing::WriteHostFile(directory / "LAGER.LAB", label::NewLabelFileBytes(headers) + "[~IMP~01|~IMP~02]\r\n");
    std::string printer = (directory / "lpt1.prn").string();
    auto printed = testing::RunProgram({"markolan", {"LAGER.LAB", "2"}, {{"YAL_LPT1", printer}}, "", directory.path()});
    ASSERT_EQ(printed.exitCode, 0) << printed.output;
    std::string bytes = testing::ReadHostFile(printer);
    // A field prints with the blank before its content and without the padding after it.
    std::size_t first = bytes.find("[ Schraube M6| Regal 3]");
    std::size_t second = bytes.find("[ Mutter| Kiste]");
    EXPECT_NE(first, std::string::npos) << bytes;
    EXPECT_NE(second, std::string::npos) << bytes;
    EXPECT_LT(first, second);
}

}  // namespace
}  // namespace yal
