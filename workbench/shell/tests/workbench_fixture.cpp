/*
 * Puts the real application on a scripted terminal with a fixed clock and lets a test read the
 * screen back. A test calls Start, or MakeApplication and then StartMade when it wants to change
 * the application in between, and after that Run. The screen helpers read the terminal's picture,
 * so they show what has been drawn and not what the views hold.
 */
#include "workbench/shell/tests/workbench_fixture.hpp"

#include "platform/cp437.hpp"
#include "workbench/shell/startup.hpp"
#include "workbench/shell/tests/parts_under_test.hpp"

namespace yal::workbench::testing {

// Appending an empty path gives YAL_HOME a trailing separator, while YAL_DRIVE_C gets the bare
// path. All three settings need the path of home, so home must stay declared before them.
WorkbenchTest::WorkbenchTest()
    : yalHome("YAL_HOME", (home.path() / "").string()),
      driveC("YAL_DRIVE_C", home.path().string()),
      workingDirectory(home.path()) {
    clock.now = platform::DateTime{2026, 12, 22, 9, 5, 7, 0, 2};
}

// The application goes first, while the terminal and clock it refers to are still alive.
WorkbenchTest::~WorkbenchTest() { app.reset(); }

void WorkbenchTest::MakeApplication() {
    app = std::make_unique<YalApplication>(terminal, clock);
    terminal.program = app.get();
    InstallPartsUnderTest(*app);
}

void WorkbenchTest::Start(const std::string& titleSwitch, const std::vector<std::string>& arguments) {
    MakeApplication();
    StartMade(titleSwitch, arguments);
}

void WorkbenchTest::StartMade(const std::string& titleSwitch, const std::vector<std::string>& arguments) {
    // Set before StartWorkbench, because the hook supplies the title switch during start-up. The
    // text is captured by copy, since the hook outlives this call's parameters.
    app->startupHooks().loadConfiguration = [titleSwitch](YalApplication&) { return titleSwitch; };
    StartWorkbench(*app, arguments);
}

std::uint16_t WorkbenchTest::Run() { return app->Run(); }

std::string WorkbenchTest::Text(int row, int column, int length) const {
    std::string text;
    // Cells past the right edge are left out: on 80 columns, column 78 with length 5 gives two
    // characters. The row and a column of 0 or more are the caller's to keep.
    for (int x = column; x < column + length && x < terminal.picture().width(); ++x)
        AppendUtf8(text, Cp437Glyph(terminal.picture().at(x, row).character));
    return text;
}

tui::Point WorkbenchTest::FindText(const std::string& utf8) const {
    // The search runs in CP437, where one byte is one cell, so the offset found is the column. In
    // UTF-8 an "ö" takes two bytes and would shift everything after it.
    std::string wanted = Utf8ToCp437(utf8);
    for (int row = 0; row < terminal.picture().height(); ++row) {
        std::string_view line = terminal.picture().RowText(row);
        if (auto column = line.find(wanted); column != std::string_view::npos)
            return {static_cast<int>(column), row};
    }
    return {-1, -1};
}

}  // namespace yal::workbench::testing
