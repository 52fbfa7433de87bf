// The import text replaces a file the user agreed to overwrite: a kill, a full disk, a
// write-protected directory or one that vanishes during the conversion must leave the old
// text or the complete new one, never a part of it.

#include <gtest/gtest.h>

#include <filesystem>

#include "dbase/tests/table_builder.hpp"
#include "platform/testing/writer_fault_contract.hpp"

namespace yal::dbase {
namespace {

namespace fs = std::filesystem;
using yal::testing::ProgramCall;
using yal::testing::WriterCase;
using yal::testing::WriterFault;
using yal::testing::WriterFaultContract;
using yal::testing::WriterOutcome;

constexpr const char* kOldText = "TABLEXOR TEXT EXPORT  FORMAT A 12/1992\r\nthe text of an earlier conversion\r\n";

// A table of 20,000 rows, kept outside the directories under test: a link to it stands
// beside the text, so that a small full disk holds only the text.
const fs::path& ManyRows() {
    static yal::testing::TemporaryDirectory directory;
    static const fs::path table = [] {
        testing::TableBuilder table;
        table.Character("NAME", 20).Character("ORT", 20);
        for (int row = 0; row < 20000; ++row) table.Row("Kunde " + std::string(14, 'a' + row % 26) + std::string(20, 'b'));
        yal::testing::WriteHostFile(directory / "KUNDEN.DBF", table.Bytes());
        return directory / "KUNDEN.DBF";
    }();
    return table;
}

WriterCase Conversion() {
    WriterCase writer;
    writer.name = "tablexor";
    writer.setUp = [](const fs::path& directory) {
        fs::remove(directory / "KUNDEN.DBF");
        fs::create_symlink(ManyRows(), directory / "KUNDEN.DBF");
        yal::testing::WriteHostFile(directory / "KUNDEN.TXT", kOldText);
    };
    writer.outputs = {{"KUNDEN.TXT", kOldText}};
    writer.beside = {"KUNDEN.DBF"};
    // The table is named by its full path, so that the program finds its directory gone
    // when it has been moved away.
    writer.program = [](const fs::path& directory, WriterFault) {
        return ProgramCall{"tablexor", {(directory / "KUNDEN.DBF").string(), "/F"}, {}, "J\n", directory.parent_path()};
    };
    writer.freshChecked = [](const std::vector<std::string>& fresh) {
        EXPECT_NE(fresh[0].find("END IMPORT"), std::string::npos);
    };
    writer.failureReported = [](const WriterOutcome& outcome, WriterFault fault) {
        if (fault == WriterFault::FullDisk) {
            EXPECT_EQ(outcome.exitCode, 101) << outcome.text;
            EXPECT_NE(outcome.text.find("Laufzeitfehler 101"), std::string::npos) << outcome.text;
        } else {
            EXPECT_NE(outcome.text.find("Laufzeitfehler"), std::string::npos) << outcome.text;
        }
    };
    writer.kills = 250;
    writer.leastKilled = 26;
    writer.diskBytes = 256 * 1024;
    return writer;
}

INSTANTIATE_TEST_SUITE_P(Tablexor, WriterFaultContract, ::testing::Values(Conversion()),
                         yal::testing::WriterTestName);

}  // namespace
}  // namespace yal::dbase
