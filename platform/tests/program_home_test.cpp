#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/program_home.hpp"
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
    EXPECT_TRUE(InstalledDataDirectory(root / "usr/bin").empty());
    fs::create_directories(root / "usr/share/yal");
    EXPECT_EQ(InstalledDataDirectory(root / "usr/bin"), (root / "usr/share/yal").lexically_normal());
    // A build tree has no shipped data beside it: its programs keep their own directory.
    EXPECT_TRUE(InstalledDataDirectory(root / "build/bin").empty());
}

TEST(ProgramHome, TheUsersDirectoryFollowsXdgDataHomeElseHome) {
    EnvironmentVariable home("HOME", "/home/werkstatt");
    {
        EnvironmentVariable xdg("XDG_DATA_HOME", "/daten/xdg");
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
    const fs::path expected = fs::path(entry->pw_dir) / ".local" / "share" / "yal";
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
    ASSERT_TRUE(ProgramHomeDirectory().ok());
    for (mode_t mode : {0775, 0757, 01777}) {
        ::chmod(root.path().c_str(), mode);
        Result<fs::path> refused = ProgramHomeDirectory();
        ASSERT_FALSE(refused.ok()) << std::oct << mode;
        EXPECT_NE(refused.error().message.find("beschreibbar"), std::string::npos) << refused.error().message;
    }
    ::chmod(root.path().c_str(), 0700);
    if (::geteuid() != 0) GTEST_SKIP() << "giving the directory to another user needs root";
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
    SeedUserDirectory(root / "share", root / "user");
    EXPECT_TRUE(fs::is_empty(root / "elsewhere"));
    EXPECT_TRUE(fs::is_symlink(root / "user/TREIBER"));
}

TEST(ProgramHome, SeedingAddsWhatIsMissingAndNeverReplacesTheUsersFiles) {
    TemporaryDirectory root;
    fs::path shipped = root / "share";
    fs::path user = root / "home/.local/share/yal";
    WriteHostFile(shipped / "YAL_HELP.HLP", "mitgeliefert");
    fs::create_directories(shipped / "TREIBER");
    WriteHostFile(shipped / "TREIBER/DUMMY.DRV", "");
    WriteHostFile(shipped / "TREIBER/DEUTSCH.DRV", "ae=7B");
    fs::create_directories(user / "TREIBER");
    WriteHostFile(user / "TREIBER/DEUTSCH.DRV", "eigener Treiber");
    fs::create_symlink(root / "elsewhere", user / "YAL_HELP.HLP");

    SeedUserDirectory(shipped, user);

    EXPECT_EQ(ReadHostFile(user / "TREIBER/DEUTSCH.DRV"), "eigener Treiber");
    EXPECT_TRUE(fs::is_symlink(user / "YAL_HELP.HLP")) << "a dangling link is the user's too";
    EXPECT_FALSE(fs::exists(root / "elsewhere"));
    EXPECT_TRUE(fs::is_regular_file(user / "TREIBER/DUMMY.DRV"));
    int entries = 0;
    for (const auto& entry : fs::recursive_directory_iterator(user)) {
        EXPECT_EQ(entry.path().string().find(".yal-seed-"), std::string::npos) << entry.path();
        ++entries;
    }
    EXPECT_EQ(entries, 4);
    // A second start finds everything there and changes nothing.
    WriteHostFile(shipped / "TREIBER/DUMMY.DRV", "neu");
    SeedUserDirectory(shipped, user);
    EXPECT_EQ(ReadHostFile(user / "TREIBER/DUMMY.DRV"), "");
}

}  // namespace
}  // namespace yal::platform
