/*
 * Runs LinkCharacterSet on real files in a temporary directory and compares what is left on disk.
 * The fixture makes that directory the working directory, so the tests and the lists can use bare
 * file names. Successful links are checked for the new set and its backup, refused or failed ones
 * for the fault and for files that stayed as they were. Several tests also count the files, which
 * would show a temporary left behind.
 */
#include "font/charset_link.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/file_size_limit.hpp"
#include "platform/testing/program_run.hpp"

namespace yal::font {
namespace {

namespace fs = std::filesystem;
using Kind = LinkFault::Kind;

class CharsetLink : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& bytes) { testing::WriteHostFile(dir_.path() / name, bytes); }
    std::string Read(const std::string& name) { return testing::ReadHostFile(dir_.path() / name); }
    bool Exists(const std::string& name) { return fs::exists(dir_.path() / name); }
    // Counts every directory entry, subdirectories included.
    std::size_t FileCount() {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()));
    }
    // Bytes of every value, so that nothing is read as text.
    static std::string Pattern(std::size_t size, int seed) {
        std::string bytes(size, '\0');
        // As 7 is odd, 256 bytes in a row hold each value once. The seed shifts the start, so that
        // two files differ: seed 1 begins 1, 8, 15, seed 2 begins 2, 9, 16.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + seed) & 0xFF);
        return bytes;
    }

    testing::TemporaryDirectory dir_;
    // Must stay below dir_: it is built from that path, and being destroyed first it is gone
    // before the temporary directory is.
    testing::WorkingDirectory cwd_{dir_.path()};
};

TEST(BackupNames, TheExtensionGoesTheDirectoryStays) {
    EXPECT_EQ(BackupName("C:\\FONTS\\SET1.DAT"), "C:\\FONTS\\SET1.SIK");
    EXPECT_EQ(BackupName("SET1"), "SET1.SIK");
    // The dots of the directory part must not be taken for the start of an extension.
    EXPECT_EQ(BackupName("..\\SET1.DAT"), "..\\SET1.SIK");
    EXPECT_EQ(BackupName("sub/set.dat"), "sub/set.SIK");
}

TEST_F(CharsetLink, TheOldSetBecomesTheBackupAndTheNewHoldsTheListBackToBack) {
    Write("SET1.DAT", "alt\r\n");
    Write("SET1.SIK", "uralt\r\n");
    Write("A.DAT", Pattern(8192, 1));
    Write("B.DAT", Pattern(10000, 2));
    Write("C.DAT", "#27\r\n");
    // The blank line must be skipped and the last line, which ends in LF alone, still counted:
    // three entries, each heard once and in order.
    Write("LISTE.TXT", "A.DAT\r\n\r\nB.DAT\r\nC.DAT\n");
    std::vector<std::string> heard;
    LinkFault fault = LinkCharacterSet("SET1.DAT", "LISTE.TXT", [&](const std::string& entry) { heard.push_back(entry); });
    ASSERT_EQ(fault.kind, Kind::None) << fault.name << fault.reason;
    EXPECT_EQ(Read("SET1.DAT"), Pattern(8192, 1) + Pattern(10000, 2) + "#27\r\n");
    EXPECT_EQ(Read("SET1.SIK"), "alt\r\n");
    EXPECT_EQ(heard, (std::vector<std::string>{"A.DAT", "B.DAT", "C.DAT"}));
    EXPECT_EQ(FileCount(), 6u) << "nothing left beside the set";
}

TEST_F(CharsetLink, AnEmptyListGivesAnEmptySet) {
    Write("SET1.DAT", "alt\r\n");
    Write("LISTE.TXT", "");
    ASSERT_EQ(LinkCharacterSet("SET1.DAT", "LISTE.TXT").kind, Kind::None);
    EXPECT_EQ(Read("SET1.DAT"), "");
    EXPECT_EQ(Read("SET1.SIK"), "alt\r\n");
}

// With no old set to keep, a backup left by an earlier link is removed, so that it does not pass
// for the predecessor of the new set.
TEST_F(CharsetLink, WithoutAnOldSetTheOldBackupGoes) {
    Write("SET1.SIK", "uralt\r\n");
    Write("A.DAT", "#1\r\n");
    Write("LISTE.TXT", "A.DAT\r\n");
    ASSERT_EQ(LinkCharacterSet("SET1.DAT", "LISTE.TXT").kind, Kind::None);
    EXPECT_EQ(Read("SET1.DAT"), "#1\r\n");
    EXPECT_FALSE(Exists("SET1.SIK"));
}

TEST_F(CharsetLink, AFaultyEntryLeavesSetAndBackupAsTheyWere) {
    fs::create_directory(dir_.path() / "ORDNER");
    struct Case {
        std::string list;
        Kind kind;
        std::string name;
    };
    // The first list fails only at its third entry, after two good ones, and must still change
    // nothing. A directory counts as a missing entry, and "set1.dat" is recognised as the set
    // although its case differs.
    const Case cases[] = {
        {"A.DAT\r\nB.DAT\r\nFEHLT.DAT\r\n", Kind::EntryMissing, "FEHLT.DAT"},
        {"A.DAT\r\nORDNER\r\n", Kind::EntryMissing, "ORDNER"},
        {"A.DAT\r\nset1.dat\r\n", Kind::EntryIsSet, "set1.dat"},
        {"LISTE.TXT\r\n", Kind::EntryIsList, "LISTE.TXT"},
    };
    Write("A.DAT", "#1\r\n");
    Write("B.DAT", "#2\r\n");
    for (const Case& c : cases) {
        // Written anew for each case, so that one case cannot spoil the next.
        Write("SET1.DAT", "alt\r\n");
        Write("SET1.SIK", "uralt\r\n");
        Write("LISTE.TXT", c.list);
        LinkFault fault = LinkCharacterSet("SET1.DAT", "LISTE.TXT");
        EXPECT_EQ(fault.kind, c.kind) << c.list;
        EXPECT_EQ(fault.name, c.name);
        EXPECT_EQ(Read("SET1.DAT"), "alt\r\n");
        EXPECT_EQ(Read("SET1.SIK"), "uralt\r\n");
    }
    // The set, its backup, the list, A.DAT, B.DAT and the directory ORDNER.
    EXPECT_EQ(FileCount(), 6u);
}

TEST_F(CharsetLink, AMissingListOrABackupNameIsRefused) {
    Write("A.DAT", "#1\r\n");
    LinkFault fault = LinkCharacterSet("SET1.DAT", "LISTE.TXT");
    EXPECT_EQ(fault.kind, Kind::ListMissing);
    EXPECT_EQ(fault.name, "LISTE.TXT");
    Write("LISTE.TXT", "A.DAT\r\n");
    // The backup name of "SET1.sik" is "SET1.SIK", the same file when case is ignored, so set and
    // backup would be one.
    Write("SET1.sik", "alt\r\n");
    EXPECT_EQ(LinkCharacterSet("SET1.sik", "LISTE.TXT").kind, Kind::SetIsBackup);
    EXPECT_EQ(Read("SET1.sik"), "alt\r\n");
    EXPECT_FALSE(Exists("SET1.DAT"));
}

TEST_F(CharsetLink, AFailedWriteLeavesSetAndBackupAsTheyWere) {
    Write("SET1.DAT", "alt\r\n");
    Write("SET1.SIK", "uralt\r\n");
    Write("A.DAT", Pattern(10000, 3));
    Write("LISTE.TXT", "A.DAT\r\n");
    LinkFault fault;
    {
        // The new set needs 10000 bytes, so writing it breaks off at 4096. A.DAT is written before
        // the limit starts, and the block ends the limit before the results are checked.
        testing::FileSizeLimit limit(4096);
        fault = LinkCharacterSet("SET1.DAT", "LISTE.TXT");
    }
    EXPECT_EQ(fault.kind, Kind::WriteFailed);
    EXPECT_FALSE(fault.reason.empty());
    EXPECT_EQ(Read("SET1.DAT"), "alt\r\n");
    EXPECT_EQ(Read("SET1.SIK"), "uralt\r\n");
    EXPECT_EQ(FileCount(), 4u);
}

}  // namespace
}  // namespace yal::font
