/*
 * Settles which directories hold a program's data and how the user's directory is filled from the
 * shipped files. The first tests set environment variables, modes and owners and look at the
 * directory chosen or refused. The later ones lay out a shipped and a user tree, call
 * SeedUserDirectory and compare what lies there afterwards. Seeding carries state between calls:
 * YAL_SEED.LST in the user's directory, and a process-wide list of new .NEU files that
 * TakeNewVersionsBeside returns and empties. A test that leaves names in that list would pass them
 * on to the next one.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/program_home.hpp"
#include "platform/files/seeded_files.hpp"
#include "platform/testing/program_run.hpp"

namespace fs = std::filesystem;

namespace yal::platform {
namespace {

using yal::testing::EnvironmentVariable;
using yal::testing::ReadHostFile;
using yal::testing::TemporaryDirectory;
using yal::testing::WriteHostFile;

TEST(ProgramHome, AnInstalledProgramHasItsShippedDataBesideItsDirectory) {
    TemporaryDirectory root;
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "build/bin");
    // Until share/yal exists beside bin, the answer is an empty path, not an error.
    EXPECT_TRUE(InstalledDataDirectory(root / "usr/bin").empty());
    fs::create_directories(root / "usr/share/yal");
    // Paths compare by their text, so the result has to be free of dots: usr/bin/../share/yal
    // would not be equal.
    EXPECT_EQ(InstalledDataDirectory(root / "usr/bin"), (root / "usr/share/yal").lexically_normal());
    // A build tree has no shipped data beside it: its programs keep their own directory.
    EXPECT_TRUE(InstalledDataDirectory(root / "build/bin").empty());
}

TEST(ProgramHome, TheUsersDirectoryFollowsXdgDataHomeElseHome) {
    EnvironmentVariable home("HOME", "/home/werkstatt");
    {
        EnvironmentVariable xdg("XDG_DATA_HOME", "/daten/xdg");
        // Only yal is added to XDG_DATA_HOME, while HOME gets .local/share/yal.
        EXPECT_EQ(*UserDataDirectory(), fs::path("/daten/xdg/yal"));
    }
    // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
    EnvironmentVariable relative("XDG_DATA_HOME", "daten");
    EXPECT_EQ(*UserDataDirectory(), fs::path("/home/werkstatt/.local/share/yal"));
}

// With HOME unset or not absolute the current directory's ./.yal was taken, which anyone
// who can write there could have planted.
TEST(ProgramHome, WithoutAUsableHomeTheHomeComesFromThePasswordDatabase) {
    struct passwd* entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr);
    // Copied before UserDataDirectory runs, because getpwuid returns a pointer to storage that a
    // later call may overwrite.
    const fs::path expected = fs::path(entry->pw_dir) / ".local" / "share" / "yal";
    // An empty XDG_DATA_HOME counts as unset, so the choice falls through to HOME and, with both
    // values below unusable, to the password entry.
    EnvironmentVariable xdg("XDG_DATA_HOME", "");
    for (const char* home : {"", "relativ/heim"}) {
        EnvironmentVariable variable("HOME", home);
        Result<fs::path> directory = UserDataDirectory();
        ASSERT_TRUE(directory.ok()) << home;
        EXPECT_EQ(*directory, expected) << home;
    }
}

// As ssh refuses its own directory when others could change it: the directory names the
// programs the workbench runs.
TEST(ProgramHome, AProgramDirectoryOthersControlIsRefused) {
    TemporaryDirectory root;
    EnvironmentVariable home("YAL_HOME", root.path().string());
    ::chmod(root.path().c_str(), 0755);
    // Mode 0755 shows that reading by others is no reason to refuse; the loop then changes nothing
    // but the mode.
    ASSERT_TRUE(ProgramHomeDirectory().ok());
    // Writable by the group, by others, and by everyone with the sticky bit. That bit only limits
    // deleting and renaming, so others could still add files, and it does not help here.
    for (mode_t mode : {0775, 0757, 01777}) {
        ::chmod(root.path().c_str(), mode);
        Result<fs::path> refused = ProgramHomeDirectory();
        ASSERT_FALSE(refused.ok()) << std::oct << mode;
        EXPECT_NE(refused.error().message.find("beschreibbar"), std::string::npos) << refused.error().message;
    }
    ::chmod(root.path().c_str(), 0700);
    if (::geteuid() != 0) GTEST_SKIP() << "giving the directory to another user needs root";
    // With mode 0700 nobody but the owner can write, so the refusal can only come from the owner
    // being someone else.
    ASSERT_EQ(::chown(root.path().c_str(), 65534, 65534), 0);
    Result<fs::path> foreign = ProgramHomeDirectory();
    ASSERT_FALSE(foreign.ok());
    EXPECT_NE(foreign.error().message.find("anderen Benutzer"), std::string::npos) << foreign.error().message;
}

TEST(ProgramHome, SeedingNeverCopiesThroughALinkInTheUsersDirectory) {
    TemporaryDirectory root;
    fs::create_directories(root / "share/TREIBER");
    WriteHostFile(root / "share/TREIBER/DEUTSCH.DRV", "ae=7B");
    fs::create_directories(root / "user");
    fs::create_directories(root / "elsewhere");
    fs::create_directory_symlink(root / "elsewhere", root / "user/TREIBER");
    // Copying by path alone would follow user/TREIBER and put DEUTSCH.DRV into elsewhere. The link
    // must also survive, neither replaced by a real directory nor removed.
    SeedUserDirectory(root / "share", root / "user");
    EXPECT_TRUE(fs::is_empty(root / "elsewhere"));
    EXPECT_TRUE(fs::is_symlink(root / "user/TREIBER"));
}

// Lists directories as well as files, relative to the start and with forward slashes. The order of
// a directory iteration is unspecified, so the names are sorted before they are compared with a
// fixed list.
std::vector<std::string> NamesBelow(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(directory))
        names.push_back(fs::relative(entry.path(), directory).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ProgramHome, SeedingAddsWhatIsMissingAndNeverReplacesTheUsersFiles) {
    TemporaryDirectory root;
    fs::path shipped = root / "share";
    fs::path user = root / "home/.local/share/yal";
    fs::create_directories(shipped / "TREIBER");
    WriteHostFile(shipped / "YAL_HELP.HLP", "mitgeliefert");
    WriteHostFile(shipped / "TREIBER/DUMMY.DRV", "");
    WriteHostFile(shipped / "TREIBER/DEUTSCH.DRV", "ae=7B");
    fs::create_directories(user / "TREIBER");
    // This file is there before the first seeding, so no record tells whether the user changed it.
    // Since it differs from the shipped one, it is kept and the shipped one goes beside it.
    WriteHostFile(user / "TREIBER/DEUTSCH.DRV", "eigener Treiber");
    // fs::exists follows links and reports this one as missing. Seeding by that answer would write
    // the help text through the link and create elsewhere.
    fs::create_symlink(root / "elsewhere", user / "YAL_HELP.HLP");

    SeedUserDirectory(shipped, user);

    EXPECT_EQ(ReadHostFile(user / "TREIBER/DEUTSCH.DRV"), "eigener Treiber");
    EXPECT_EQ(ReadHostFile(user / "TREIBER/DEUTSCH.DRV.NEU"), "ae=7B") << "the shipped version beside the user's";
    EXPECT_TRUE(fs::is_symlink(user / "YAL_HELP.HLP")) << "a dangling link is the user's too";
    EXPECT_FALSE(fs::exists(root / "elsewhere"));
    EXPECT_TRUE(fs::is_regular_file(user / "TREIBER/DUMMY.DRV"));
    // The full list also catches what should not appear, such as a YAL_HELP.HLP.NEU beside the
    // link.
    EXPECT_EQ(NamesBelow(user), (std::vector<std::string>{"TREIBER", "TREIBER/DEUTSCH.DRV", "TREIBER/DEUTSCH.DRV.NEU",
                                                          "TREIBER/DUMMY.DRV", "YAL_HELP.HLP", "YAL_SEED.LST"}));
    EXPECT_EQ(TakeNewVersionsBeside(), std::vector<std::string>{"TREIBER/DEUTSCH.DRV.NEU"});
    EXPECT_EQ(TakeNewVersionsBeside(), std::vector<std::string>{}) << "named once";
    // A second start of the same version finds everything there and changes nothing.
    auto record = ReadHostFile(user / "YAL_SEED.LST");
    // With the .NEU file gone, only the record can tell that this shipped version was already
    // offered. If the record were ignored, the file would come back at each start.
    fs::remove(user / "TREIBER/DEUTSCH.DRV.NEU");
    SeedUserDirectory(shipped, user);
    EXPECT_FALSE(fs::exists(user / "TREIBER/DEUTSCH.DRV.NEU"));
    EXPECT_EQ(ReadHostFile(user / "YAL_SEED.LST"), record);
    EXPECT_EQ(TakeNewVersionsBeside(), std::vector<std::string>{});
}

// An upgrade ships new versions: each file of the user's directory as the user left it.
TEST(ProgramHome, AnUpgradeReplacesUnchangedFilesAndPutsTheNewVersionBesideChangedOnes) {
    // Three texts decide each row: the one recorded at the first seeding, the user's and the newly
    // shipped one. With alt, eigen and neu all differ, so eigen stays and neu goes to
    // PRNTCODE.MAK.NEU. With alt, eigen and alt nothing new was shipped, so the user's change
    // raises no question. An empty userMakes stands for a deleted file.
    struct Case {
        const char* what;
        std::string firstShipped, userMakes, nextShipped;
        std::string expected, expectedBeside;  // "" beside: no NAME.NEU
    } cases[] = {
        {"unchanged: replaced", "alt", "alt", "neu", "neu", ""},
        {"changed: kept, the new version beside", "alt", "eigen", "neu", "eigen", "neu"},
        {"changed into the new version: left", "alt", "neu", "neu", "neu", ""},
        {"no new version: the change stays", "alt", "eigen", "alt", "eigen", ""},
        {"deleted: seeded again", "alt", "", "neu", "neu", ""},
    };
    for (const Case& c : cases) {
        TemporaryDirectory root;
        fs::path shipped = root / "share";
        fs::path user = root / "home";
        fs::create_directories(user);
        fs::create_directories(shipped);
        WriteHostFile(shipped / "PRNTCODE.MAK", c.firstShipped);
        SeedUserDirectory(shipped, user);
        if (c.userMakes.empty()) {
            fs::remove(user / "PRNTCODE.MAK");
        } else if (c.userMakes != c.firstShipped) {
            WriteHostFile(user / "PRNTCODE.MAK", c.userMakes);
        }
        WriteHostFile(shipped / "PRNTCODE.MAK", c.nextShipped);
        SeedUserDirectory(shipped, user);
        EXPECT_EQ(ReadHostFile(user / "PRNTCODE.MAK"), c.expected) << c.what;
        EXPECT_EQ(fs::exists(user / "PRNTCODE.MAK.NEU"), !c.expectedBeside.empty()) << c.what;
        if (!c.expectedBeside.empty()) {
            EXPECT_EQ(ReadHostFile(user / "PRNTCODE.MAK.NEU"), c.expectedBeside) << c.what;
        }
        // Taking the list also empties it for the check after the third seeding and for the next
        // row, whose fresh directories do not reset it.
        EXPECT_EQ(TakeNewVersionsBeside().size(), c.expectedBeside.empty() ? 0u : 1u) << c.what;
        // The start after that has nothing new to say.
        SeedUserDirectory(shipped, user);
        // By now the second seeding has dealt with nextShipped, so a kept change is not announced
        // again although it still differs from the shipped file.
        EXPECT_EQ(TakeNewVersionsBeside(), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(ReadHostFile(user / "PRNTCODE.MAK"), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace yal::platform
