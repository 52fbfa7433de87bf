#include <gtest/gtest.h>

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
