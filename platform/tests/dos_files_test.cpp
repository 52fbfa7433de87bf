/*
 * Runs the DOS file layer against a small real tree in a temporary host directory. DOS names go in
 * with either separator, in any case and in code page 437, and the tests compare the host path,
 * listing or file content that comes out. Drive letters come from environment variables and
 * relative names from the working directory, so a test sets these up before its first lookup and
 * holds them in local objects until it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/dos_find.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/host_file.hpp"
#include "platform/testing/program_run.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

class DosFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Creates Labels and Sub in one call, and has to run first because the files below are
        // written into Labels.
        fs::create_directories(directory_ / "Labels" / "Sub");
        testing::WriteHostFile(directory_ / "Labels" / "Serie.LAB", "x");
        testing::WriteHostFile(directory_ / "Labels" / "README", "y");
        // The leading dot is what makes this file hidden: a search with mask 0 leaves it out.
        testing::WriteHostFile(directory_ / "Labels" / ".hidden", "z");
        testing::WriteHostFile(directory_ / "Labels" / "Müller.txt", "m");
    }
    testing::TemporaryDirectory directory_;
};

TEST_F(DosFiles, NamesResolveIgnoringCaseWithEitherSeparator) {
    // Maps drive D to the temporary directory. The object must outlive the lookups below, which
    // resolve D: through it.
    testing::EnvironmentVariable drive("YAL_DRIVE_D", directory_.path().string());
    EXPECT_EQ(HostPath("D:\\LABELS\\SERIE.LAB"), directory_ / "Labels" / "Serie.LAB");
    EXPECT_EQ(HostPath("d:/labels/serie.lab"), directory_ / "Labels" / "Serie.LAB");
    // \x9a is Ü in code page 437 while the host name holds a UTF-8 ü, so the lookup has to convert
    // the character set and also ignore case beyond ASCII.
    EXPECT_EQ(HostPath("D:\\LABELS\\M\x9aLLER.TXT"), directory_ / "Labels" / "Müller.txt");
    // A new name keeps the spelling the program gave it.
    EXPECT_EQ(HostPath("D:\\LABELS\\NEU.LAB"), directory_ / "Labels" / "NEU.LAB");
    // The existing directories are matched without regard to case, labels to Labels and sub to
    // Sub, while the new file name keeps its capitals.
    ASSERT_TRUE(WriteFileBytes("D:\\labels\\sub\\A.TXT", "abc").ok());
    EXPECT_EQ(testing::ReadHostFile(directory_ / "Labels" / "Sub" / "A.TXT"), "abc");
}

TEST_F(DosFiles, DriveCIsTheRootWithoutMappings) {
    EXPECT_EQ(HostPath("C:\\tmp"), fs::path("/tmp"));
    EXPECT_EQ(DriveRoot('C'), fs::path("/"));
    // A drive without a mapping has an empty root, which tells it apart from C.
    EXPECT_TRUE(DriveRoot('E').empty());
}

TEST_F(DosFiles, RelativeNamesAndCurrentDirectory) {
    testing::EnvironmentVariable drive("YAL_DRIVE_D", directory_.path().string());
    testing::WorkingDirectory here(directory_ / "Labels");
    // The directory also lies below the host root that stands for C, yet the mapped drive D has to
    // win.
    EXPECT_EQ(CurrentDrive(), 'D');
    EXPECT_EQ(CurrentDosDirectory(), "D:\\Labels");
    EXPECT_TRUE(IsExistingFile("serie.lab"));
    // A leading backslash without a drive letter starts at the root of the current drive, here D,
    // and not at the current directory Labels.
    EXPECT_TRUE(IsExistingDirectory("\\LABELS\\SUB"));
}

// A current directory that was removed made the DOS name of a relative name throw
// out of range (the canonical form came back empty), and so did a directory that vanished
// while it was resolved; the workbench then ended with an uncaught exception.
TEST_F(DosFiles, ANameInADirectoryThatIsGoneStillHasADosName) {
    fs::create_directory(directory_ / "gone");
    // The directory must be entered while it still exists; removing it afterwards leaves the
    // process in a place without a path.
    testing::WorkingDirectory here(directory_ / "gone");
    fs::remove(directory_ / "gone");
    EXPECT_EQ(DosNameOf("TEXT.TXT"), "TEXT.TXT") << "relative, never the root";
    // For an absolute name the part that still exists is resolved, and the missing components are
    // appended unchanged.
    EXPECT_EQ(DosNameOf(directory_ / "gone" / "TEXT.TXT"), DosNameOf(directory_.path()) + "\\gone\\TEXT.TXT");
}

TEST_F(DosFiles, FindHonoursPatternAndAttributeMask) {
    std::string dir = (directory_ / "Labels").string() + "/";
    auto names = [](const std::vector<DirectoryEntry>& entries) {
        std::vector<std::string> result;
        for (const auto& entry : entries) result.push_back(entry.name);
        return result;
    };
    // Mask 0 gives plain files only. The vectors are compared in order, so the result must be
    // sorted, with names in code page 437. README shows that *.* also takes names without a dot.
    EXPECT_EQ(names(FindEntries(dir + "*.*", 0)), (std::vector<std::string>{"M\x81ller.txt", "README", "Serie.LAB"}));
    // The attribute bit adds directories to the plain files; it does not restrict the result to
    // them.
    EXPECT_EQ(names(FindEntries(dir + "*.*", attribute::Directory)),
              (std::vector<std::string>{"M\x81ller.txt", "README", "Serie.LAB", "Sub"}));
    // Three plain files, Sub and .hidden make five, so the entries . and .. are not reported.
    EXPECT_EQ(names(FindEntries(dir + "*.*", attribute::Any)).size(), 5u);
    EXPECT_EQ(names(FindEntries(dir + "s*.lab", 0)), (std::vector<std::string>{"Serie.LAB"}));
    EXPECT_EQ(names(FindEntries(dir + "SERIE.LA?", 0)), (std::vector<std::string>{"Serie.LAB"}));
    EXPECT_TRUE(FindEntries(dir + "*.DAT", attribute::Any).empty());
    auto sub = FindEntries(dir + "SUB", attribute::Any);
    ASSERT_EQ(sub.size(), 1u);
    EXPECT_EQ(sub[0].attributes, attribute::Directory);
    auto hidden = FindEntries(dir + ".hidden", attribute::Hidden);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].attributes, attribute::Archive | attribute::Hidden);
}

TEST(DosPattern, Matching) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A star may stand for nothing (LAB against LAB*), a question mark takes one character (AB.TXT
    // fails ?.TXT), and *.gz is met by the last extension of x.tar.gz.
    const Case cases[] = {
        {"README", "*.*", true}, {"A.TXT", "*.*", true}, {"A.TXT", "*.txt", true}, {"A.TXT", "?.TXT", true},
        {"AB.TXT", "?.TXT", false}, {"A.TX", "*.TXT", false}, {"LABEL", "LAB*", true}, {"LAB", "LAB*", true},
        {"x.tar.gz", "*.gz", true}, {"", "*", true}, {"A", "B", false},
    };
    for (Case c : cases) EXPECT_EQ(MatchesDosPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST_F(DosFiles, SafeReplaceLeavesNoTemporaryFile) {
    std::string name = (directory_ / "Labels" / "Serie.LAB").string();
    ASSERT_TRUE(ReplaceFileSafely(name, "new").ok());
    EXPECT_EQ(testing::ReadHostFile(name), "new");
    // The new content is written beside the target under this suffix or without a name; either way
    // nothing may remain after success.
    EXPECT_FALSE(fs::exists(name + ".yal-new"));
    auto missing = ReadFileBytes((directory_ / "none.txt").string());
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().code, 2);
}

TEST_F(DosFiles, CreatingANewFileNeverTouchesAnExistingOne) {
    std::string existing = (directory_ / "Labels" / "Serie.LAB").string();
    EXPECT_FALSE(CreateNewFile(existing).ok());
    // The old content proves that the refused call did not truncate the file first.
    EXPECT_EQ(testing::ReadHostFile(existing), "x");
    std::string fresh = (directory_ / "Labels" / "NEU.MAK").string();
    ASSERT_TRUE(CreateNewFile(fresh).ok());
    EXPECT_EQ(testing::ReadHostFile(fresh), "");
}

}  // namespace
}  // namespace yal::platform
