// Linking a character set replaces the set and keeps the old one as .SIK: a kill at any
// moment, a full disk, a write-protected directory or one that vanishes must leave
// the set and its backup each as it was or as the link made it, never half and never
// missing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "font/charset_link.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/testing/writer_fault_contract.hpp"

namespace yal::font {
namespace {

namespace fs = std::filesystem;
using Kind = LinkFault::Kind;
using yal::testing::ReadHostFile;
using yal::testing::WriteHostFile;
using yal::testing::WriterFaultContract;

const std::string kOldSet = "#27\r\n#38\r\nthe set as it was\r\n";
const std::string kOldBackup = "the backup of an earlier link\r\n";

// Two large font data files, so that joining and writing them takes a while.
std::string Entry(char fill) { return std::string(200000, fill); }

void PutFiles(const fs::path& directory) {
    // After a link the backup is a second link to the old set: both names are made anew.
    fs::remove(directory / "SET1.DAT");
    fs::remove(directory / "SET1.SIK");
    WriteHostFile(directory / "SET1.DAT", kOldSet);
    WriteHostFile(directory / "SET1.SIK", kOldBackup);
    WriteHostFile(directory / "A.DAT", Entry('a'));
    WriteHostFile(directory / "B.DAT", Entry('b'));
    WriteHostFile(directory / "LISTE.TXT", "A.DAT\r\nB.DAT\r\n");
}

// The set and the list by their full names, the entries as the list names them, in the
// working directory: that moves with them. Work tells the fault's kind as its code.
yal::testing::WriterCase Link() {
    yal::testing::WriterCase writer;
    writer.name = "charset link";
    writer.setUp = PutFiles;
    writer.outputs = {{"SET1.DAT", kOldSet}, {"SET1.SIK", kOldBackup}};
    writer.beside = {"A.DAT", "B.DAT", "LISTE.TXT"};
    writer.work = [](const fs::path& directory) -> yal::testing::WriterOutcome {
        LinkFault fault = LinkCharacterSet(platform::DosNameOf(directory / "SET1.DAT"),
                                           platform::DosNameOf(directory / "LISTE.TXT"));
        return {fault.kind == Kind::None, static_cast<int>(fault.kind), {}};
    };
    writer.inDirectory = true;
    writer.freshChecked = [](const std::vector<std::string>& fresh) {
        EXPECT_EQ(fresh[0], Entry('a') + Entry('b'));
        EXPECT_EQ(fresh[1], kOldSet) << "the backup is the old set";
    };
    writer.failureReported = [](const yal::testing::WriterOutcome& outcome, yal::testing::WriterFault) {
        EXPECT_EQ(outcome.exitCode, static_cast<int>(Kind::WriteFailed));
    };
    writer.movedAwayEnded = [](int exitCode) { EXPECT_TRUE(exitCode == 0 || exitCode == 1) << "the link crashed: " << exitCode; };
    writer.kills = 250;
    writer.leastKilled = 26;
    writer.diskBytes = 600 * 1024;
    return writer;
}

INSTANTIATE_TEST_SUITE_P(CharsetLink, WriterFaultContract, ::testing::Values(Link()), yal::testing::WriterTestName);

class CharsetLinkFaults : public ::testing::Test {
protected:
    yal::testing::TemporaryDirectory directory_;
};

TEST_F(CharsetLinkFaults, ADirectoryThatVanishedIsAFaultNotALink) {
    fs::path work = directory_ / "work";
    fs::create_directory(work);
    PutFiles(work);
    yal::testing::WorkingDirectory here(work);
    fs::rename(work, directory_ / "away");
    // The working directory moved with its files; the set named by its old full path is gone.
    LinkFault fault = LinkCharacterSet((work / "SET1.DAT").string(), "LISTE.TXT");
    EXPECT_NE(fault.kind, Kind::None);
    EXPECT_EQ(ReadHostFile(directory_ / "away" / "SET1.DAT"), kOldSet);
    EXPECT_EQ(ReadHostFile(directory_ / "away" / "SET1.SIK"), kOldBackup);
}

}  // namespace
}  // namespace yal::font
