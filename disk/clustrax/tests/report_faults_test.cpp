// The report files of a run take the place of an earlier run's: a kill, a full disk, a
// write-protected directory or one that vanishes must leave each of them as it was or
// complete, never half, and a report that cannot be written must be said.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "platform/testing/writer_fault_contract.hpp"

namespace yal::clustrax {
namespace {

namespace fs = std::filesystem;
using yal::testing::LeftoverNames;
using yal::testing::ProgramCall;
using yal::testing::WriterCase;
using yal::testing::WriterFault;
using yal::testing::WriterFaultContract;
using yal::testing::WriterOutcome;

// Short texts unlike anything a complete search writes, so a comparison tells an earlier report
// from a new one.
constexpr const char* kOldList = "CLUSTRAX - Clusterliste\r\nan earlier run\r\n";
constexpr const char* kOldResult = "CLUSTRAX - Suchergebnis\r\nan earlier run\r\n";

// A volume of many small files, made by mkfs.fat and mcopy outside every directory under
// test: a long cluster list, and a hit in each file. The search runs in its directory.
const fs::path& SearchedImage() {
    static yal::testing::TemporaryDirectory directory;
    static const fs::path image = [] {
        fs::path path = directory / "c.img";
        EXPECT_EQ(yal::testing::RunShell("mkfs.fat -C -F 16 " + path.string() + " 16384 >/dev/null"), 0);
        for (int n = 0; n < 200; ++n)
            yal::testing::WriteHostFile(directory / ("F" + std::to_string(n) + ".TXT"),
                                        "KLAUSMARKE " + std::to_string(n));
        EXPECT_EQ(
            yal::testing::RunShell("cd " + directory.path().string() + " && mcopy -i c.img F*.TXT ::/ && rm F*.TXT"),
            0);
        return path;
    }();
    return image;
}

// The search asks where its reports go; the answer names the directory under test.
ProgramCall Search(const fs::path& reportDirectory) {
    const fs::path& image = SearchedImage();
    return {"clustrax",
            {"/s", "/n", "/z", "/a", "c", "KLAUSMARKE"},
            {{"YAL_DISK_C", image.string()}},
            reportDirectory.string() + "/\n",
            image.parent_path()};
}

// The timing line differs from run to run; everything else of a complete report is fixed.
std::string WithoutTiming(const std::string& report) {
    // The match ends before the carriage return, so the line end stays and still takes part in the
    // comparison.
    return std::regex_replace(report, std::regex("durchsucht in [^\r]*"), "durchsucht in …");
}

WriterCase Reports() {
    WriterCase writer;
    writer.name = "clustrax";
    writer.tools = {"mkfs.fat", "mcopy"};
    // The volume is made with the set-up, before a disk under test is filled.
    writer.setUp = [](const fs::path& directory) {
        (void)SearchedImage();
        yal::testing::WriteHostFile(directory / "CLUSTRAX.cls", kOldList);
        yal::testing::WriteHostFile(directory / "CLUSTRAX.fnd", kOldResult);
    };
    writer.outputs = {{"CLUSTRAX.cls", kOldList}, {"CLUSTRAX.fnd", kOldResult}};
    writer.program = [](const fs::path& directory, WriterFault) { return Search(directory); };
    writer.comparable = WithoutTiming;
    writer.freshChecked = [](const std::vector<std::string>& fresh) {
        EXPECT_NE(fresh[1].find("Gesucht wurde : KLAUSMARKE"), std::string::npos) << fresh[1];
    };
    // A directory it may not write into is found before the search, when the cluster list
    // is to be made; a full disk when the reports are written.
    writer.failureReported = [](const WriterOutcome& outcome, WriterFault fault) {
        EXPECT_EQ(outcome.exitCode, 1) << outcome.text;
        const char* said = fault == WriterFault::FullDisk ? "kann nicht geschrieben werden."
                                                          : "Clusterliste CLUSTRAX.CLS kann nicht angelegt werden.";
        EXPECT_NE(outcome.text.find(said), std::string::npos) << outcome.text;
    };
    writer.movedAwayEnded = [](int exitCode) {
        EXPECT_TRUE(exitCode == 0 || exitCode == 1) << "clustrax crashed: " << exitCode;
    };
    writer.kills = 250;
    writer.leastKilled = 26;
    return writer;
}

INSTANTIATE_TEST_SUITE_P(Clustrax, WriterFaultContract, ::testing::Values(Reports()), yal::testing::WriterTestName);

TEST(ReportDirectory, RemovedBeforeTheSearchIsReportedAndNothingIsWrittenElsewhere) {
    for (const char* tool : {"mkfs.fat", "mcopy"})
        if (!yal::testing::ToolAvailable(tool)) GTEST_SKIP() << tool << " is not installed";
    yal::testing::TemporaryDirectory directory;
    fs::path out = directory / "out";
    auto outcome = yal::testing::RunProgram(Search(out));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.output.find("Clusterliste CLUSTRAX.CLS kann nicht angelegt werden."), std::string::npos)
        << outcome.output;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(LeftoverNames(directory.path(), {}), std::vector<std::string>{}) << "reports written elsewhere";
    EXPECT_EQ(LeftoverNames(SearchedImage().parent_path(), {"c.img"}), std::vector<std::string>{})
        << "reports written into the working directory";
}

}  // namespace
}  // namespace yal::clustrax
