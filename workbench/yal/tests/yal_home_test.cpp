// The installed workbench started without HOME once took ./.yal in the current directory
// as its program directory: another user who planted .yal there with a YAL_CONF.CFG naming
// their own MARKOLAN.EXE had it run as the user. The home now comes from the password
// database, and a user without one is refused.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/testing/program_run.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;
using yal::testing::ReadHostFile;
using yal::testing::RunShell;
using yal::testing::WriteHostFile;

// A user of the test's own with a home the password database names; removed at the end.
class TestUser {
public:
    explicit TestUser(const fs::path& home) : home_(home) {
        made_ = RunShell("useradd -M -d " + home.string() + " " + kName + " >/dev/null 2>&1") == 0;
        if (!made_) return;
        fs::create_directories(home);
        (void)RunShell("chown " + std::string(kName) + " " + home.string());
    }
    ~TestUser() {
        if (made_) (void)RunShell("userdel " + std::string(kName) + " >/dev/null 2>&1");
    }
    bool made() const { return made_; }
    static constexpr const char* kName = "link-safe-writers-home";

private:
    fs::path home_;
    bool made_ = false;
};

class YalWithoutHome : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "starting yal as other users needs root";
        for (const char* tool : {"runuser", "setpriv", "useradd"})
            if (!yal::testing::ToolAvailable(tool)) GTEST_SKIP() << tool << " is not installed";
        fs::permissions(root_.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        // The suite as a package installs it: the shipped data beside the program's directory.
        fs::create_directories(root_ / "usr/bin");
        fs::create_directories(root_ / "usr/share/yal");
        fs::copy_file(yal::testing::BuiltProgram("yal"), root_ / "usr/bin/yal");
        WriteHostFile(root_ / "usr/share/yal/YAL_HELP.HLP", "shipped");
        // The shared folder with another user's .yal in it.
        fs::create_directories(root_ / "shared/.yal");
        fs::permissions(root_ / "shared", fs::perms::all);
        WriteHostFile(root_ / "shared/.yal/YAL_CONF.CFG", "3\r\ntitel aus\r\nC:\\\r\nMAKROS.MAK\r\n/tmp/planted\r\n");
        (void)RunShell("chown -R nobody " + (root_ / "shared/.yal").string());
        fs::permissions(root_ / "shared/.yal", fs::perms::all);
    }
    // Runs the installed yal without HOME (its input no terminal, so a start that gets past
    // the program directory ends at once) and returns its exit code; its output in output_.
    int StartWithoutHome(const std::string& asUser) {
        std::string command =
            asUser + " -- env -u HOME -u XDG_DATA_HOME -u YAL_HOME " + (root_ / "usr/bin/yal").string();
        int exitCode = RunShell("cd " + (root_ / "shared").string() + " && " + command + " </dev/null >" +
                                (root_ / "output").string() + " 2>&1");
        output_ = ReadHostFile(root_ / "output");
        return exitCode;
    }
    bool PlantedDirectoryUntouched() const {
        int entries = 0;
        for (const auto& entry : fs::directory_iterator(root_ / "shared/.yal")) {
            (void)entry;
            ++entries;
        }
        return entries == 1;
    }

    yal::testing::TemporaryDirectory root_;
    std::string output_;
};

// On a terminal of its own (tmux), as the user would start it, until its program directory
// has its seeded files in one place or the other.
TEST_F(YalWithoutHome, TakesTheHomeFromThePasswordDatabase) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    TestUser user(root_ / "home");
    if (!user.made()) GTEST_SKIP() << "useradd could not make the test's user";
    const std::string socket = "link-safe-writers-home-" + std::to_string(::getpid());
    const fs::path seeded = root_ / "home/.local/share/yal/YAL_HELP.HLP";
    const fs::path planted = root_ / "shared/.yal/YAL_HELP.HLP";
    // setpriv runs yal in the pane's own process, so that the pane's process is yal and can be ended.
    ASSERT_EQ(
        RunShell("tmux -L " + socket + " -f /dev/null new-session -d -x 80 -y 25 'cd " + (root_ / "shared").string() +
                 " && exec setpriv --reuid=" + TestUser::kName + " --regid=" + TestUser::kName +
                 " --clear-groups env -u HOME -u XDG_DATA_HOME -u YAL_HOME " + (root_ / "usr/bin/yal").string() + "'"),
        0);
    for (int wait = 0; wait < 100 && !fs::exists(seeded) && !fs::exists(planted); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const fs::path pane = root_ / "pane";
    (void)RunShell("tmux -L " + socket + " display -p '#{pane_pid}' >" + pane.string() + " 2>/dev/null");
    const std::string pid = std::to_string(std::atoi(ReadHostFile(pane).c_str()));
    if (pid != "0")
        (void)RunShell("kill -TERM " + pid + "; for i in 1 2 3 4 5 6 7 8 9 10; do kill -0 " + pid +
                       " 2>/dev/null || break; sleep 0.1; done; kill -KILL " + pid + " 2>/dev/null");
    (void)RunShell("tmux -L " + socket + " kill-server >/dev/null 2>&1");
    EXPECT_EQ(ReadHostFile(seeded), "shipped");
    EXPECT_TRUE(PlantedDirectoryUntouched()) << "the current directory's .yal was taken as the program directory";
}

TEST_F(YalWithoutHome, IsRefusedWhenThereIsNoHomeToBeHad) {
    // nobody's home, /nonexistent, is no directory of its own.
    EXPECT_EQ(StartWithoutHome("setpriv --reuid=65534 --regid=65534 --clear-groups"), 1);
    EXPECT_NE(output_.find("yal: Das Programmverzeichnis /nonexistent"), std::string::npos) << output_;
    EXPECT_EQ(output_.find("Terminal"), std::string::npos) << output_;
    EXPECT_TRUE(PlantedDirectoryUntouched());
}

}  // namespace
}  // namespace yal::workbench
