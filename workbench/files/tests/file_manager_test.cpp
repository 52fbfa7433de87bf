#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/input_event.hpp"
#include "tui/draw_buffer.hpp"
#include "workbench/files/copy_file.hpp"
#include "workbench/files/file_hand_over.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/tests/configured_workbench.hpp"
#include "workbench/shell/workbench_state.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;
namespace key = platform::key;
using tui::GetAltCode;

// The manager is 71 × 21 at the top of the desktop, 3 columns in: its inside (0,0) is
// screen column 3, row 1.
constexpr int kLeft = 3;
constexpr int kTop = 1;

class FileManagerTest : public testing::ConfiguredWorkbench {
protected:
    ~FileManagerTest() override { CopyTarget.clear(); }
    std::string At(int x, int y, int length) const { return Text(kTop + y, kLeft + x, length); }
    std::string TreeRow(int y) const {
        std::string row = At(9, 2 + y, 43);
        return row.substr(0, row.find_last_not_of(' ') + 1);
    }
    bool ManagerOpen() const { return FindText(" Verzeichnis- und Datei-Manager ").y == kTop; }
    void MakeDirectories(std::initializer_list<const char*> names) const {
        for (const char* name : names) fs::create_directories(HostFile(name));
    }
};

TEST_F(FileManagerTest, OpensOnTheCurrentDrivesTree) {
    MakeDirectories({"DOS", "UTIL/TEMP"});
    StartConfigured();
    Command(cmFileManager);
    terminal.Then([this] {
        EXPECT_TRUE(ManagerOpen());
        for (int y = 0; y < 21; ++y) ADD_FAILURE() << Row(kTop + y);
    });
    Run();
}

}  // namespace
}  // namespace yal::workbench
