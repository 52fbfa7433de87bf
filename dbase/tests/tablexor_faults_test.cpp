// The import text replaces a file the user agreed to overwrite: a kill, a full disk, a
// write-protected directory or one that vanishes during the conversion must leave the old
// text or the complete new one, never a part of it.

#include <gtest/gtest.h>

#include <filesystem>

#include "dbase/tests/table_builder.hpp"
#include "platform/testing/writer_faults.hpp"

namespace yal::dbase {
namespace {

namespace fs = std::filesystem;
using yal::testing::HoldsOneOf;
using yal::testing::LeftoverNames;
using yal::testing::ProgramCall;
using yal::testing::ReadHostFile;
using yal::testing::ScratchDisk;
using yal::testing::WriteHostFile;

// Begins with the same line as a new text but differs after it and has no end line, so a cut or
// mixed file matches neither text.
constexpr const char* kOldText = "TABLEXOR TEXT EXPORT  FORMAT A 12/1992\r\nthe text of an earlier conversion\r\n";

// 20000 rows of 41 bytes make a table of about 820 KB and a text of nearly 2 MB, so that a run
// lasts long enough to be disturbed midway. The letter changes from row to row, so lost or swapped
// rows alter the text.
std::string ManyRows() {
    testing::TableBuilder table;
    table.Character("NAME", 20).Character("ORT", 20);
    for (int row = 0; row < 20000; ++row) table.Row("Kunde " + std::string(14, 'a' + row % 26) + std::string(20, 'b'));
    return table.Bytes();
}

class TablexorFaults : public ::testing::Test {
protected:
    ProgramCall Conversion(const fs::path& directory, const std::string& table = "KUNDEN.DBF") const {
        // The J answers the question whether the existing text file may be overwritten.
        return {"tablexor", {table, "/F"}, {}, "J\n", directory};
    }
    void PrepareIn(const fs::path& directory) {
        WriteHostFile(directory / "KUNDEN.DBF", table_);
        WriteHostFile(directory / "KUNDEN.TXT", kOldText);
    }
    // Needs new_, so ConvertOnce must have run before. Putting the old text back gives the next
    // round the same start; after a finished run the new text would otherwise already be there,
    // and an untouched file could not be told from a replaced one.
    void ExpectOldOrNewAndReset(const fs::path& directory) {
        EXPECT_TRUE(HoldsOneOf(directory / "KUNDEN.TXT", kOldText, new_));
        EXPECT_EQ(yal::testing::RemoveLeftovers(directory, {"KUNDEN.DBF", "KUNDEN.TXT"}), std::vector<std::string>{});
        WriteHostFile(directory / "KUNDEN.TXT", kOldText);
    }
    // One complete conversion in the directory: the new text, and how long it took.
    std::chrono::microseconds ConvertOnce(const ProgramCall& call, const fs::path& directory) {
        PrepareIn(directory);
        auto span = yal::testing::TimeOf([&] { EXPECT_EQ(yal::testing::RunProgram(call).exitCode, 0); });
        // Must be read before the check below, which compares the file with new_.
        new_ = ReadHostFile(directory / "KUNDEN.TXT");
        EXPECT_NE(new_.find("END IMPORT"), std::string::npos);
        ExpectOldOrNewAndReset(directory);
        return span;
    }

    std::string table_ = ManyRows();
    std::string new_;
    yal::testing::TemporaryDirectory directory_;
};

TEST_F(TablexorFaults, AKilledConversionLeavesTheOldTextOrTheWholeNewOne) {
    auto span = ConvertOnce(Conversion(directory_.path()), directory_.path());
    // The time of a full run is handed over because a suitable delay depends on the speed of the
    // machine.
    int killed = yal::testing::KillLoop(
        250, span, [&](auto delay) { return yal::testing::RunProgramKilledAfter(Conversion(directory_.path()), delay); },
        [&] { ExpectOldOrNewAndReset(directory_.path()); });
    // A run that finished before its kill proves nothing, so more than 25 must really have been
    // cut short.
    EXPECT_GT(killed, 25) << "the kills came too late to test anything";
}

TEST_F(TablexorFaults, ADirectoryThatVanishesDuringTheConversionLeavesTheTextWhole) {
    fs::path work = directory_ / "work";
    fs::create_directory(work);
    // The program starts in the parent directory and gets the table by its full path, so the
    // directory that is moved away is not its own working directory. The text file still lands in
    // it, as its name is made from the table's path.
    ProgramCall call = Conversion(directory_.path(), (work / "KUNDEN.DBF").string());
    auto span = ConvertOnce(call, work);
    EXPECT_EQ(yal::testing::MoveAwayDuringRuns(60, span, call, work, [&] { ExpectOldOrNewAndReset(work); }), 0)
        << "runs ended by a signal or left a temporary file";
}

TEST_F(TablexorFaults, AFullDiskKeepsTheOldTextAndSaysSo) {
    // Too small for the table of about 820 KB, which is why that is reached through a link. The
    // old text has to be written before the disk is filled.
    ScratchDisk disk(256 * 1024);
    WriteHostFile(disk / "KUNDEN.TXT", kOldText);
    WriteHostFile(directory_ / "KUNDEN.DBF", table_);
    disk.Fill();
    // The table lies elsewhere; its text file is named into the full disk.
    fs::create_symlink(directory_ / "KUNDEN.DBF", disk / "KUNDEN.DBF");
    auto outcome = disk.Writing([&] { return yal::testing::RunProgram(Conversion(disk.path())); });
    // The exit code and the message must carry the same error number.
    EXPECT_EQ(outcome.exitCode, 101) << outcome.output;
    EXPECT_NE(outcome.output.find("Laufzeitfehler 101"), std::string::npos) << outcome.output;
    EXPECT_EQ(ReadHostFile(disk / "KUNDEN.TXT"), kOldText);
    // The failed run must also clear away its own partial file; the names listed are those the
    // test expects there.
    EXPECT_TRUE(LeftoverNames(disk.path(), {"KUNDEN.DBF", "KUNDEN.TXT", "FILLER"}).empty());
}

TEST_F(TablexorFaults, AReadOnlyDirectoryKeepsTheOldTextAndSaysSo) {
    ScratchDisk disk(1024 * 1024);
    // Both files must be in place before the directory becomes read-only. The disk has 1 MB
    // because this time the table itself lies on it.
    PrepareIn(disk.path());
    if (!disk.MakeReadOnly()) GTEST_SKIP() << "no right to make a directory read-only";
    auto outcome = disk.Writing([&] { return yal::testing::RunProgram(Conversion(disk.path())); });
    // Which error number comes is left open here, unlike on the full disk; it only must not be 0.
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find("Laufzeitfehler"), std::string::npos) << outcome.output;
    EXPECT_EQ(ReadHostFile(disk / "KUNDEN.TXT"), kOldText);
}

}  // namespace
}  // namespace yal::dbase
