#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/fixed_clock.hpp"
#include "platform/clock.hpp"
#include "platform/testing/program_run.hpp"
#include "workbench/shell/tests/scripted_terminal.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench::testing {

// The real workbench on a headless 80 × 25 screen, in a fresh program directory that is
// also drive C: and the current directory.
class WorkbenchTest : public ::testing::Test {
protected:
    WorkbenchTest();
    ~WorkbenchTest() override;

    // A fresh application on the scripted terminal, with the parts under test installed.
    void MakeApplication();
    // Start-up with the given title switch and command line; the script runs from here.
    void Start(const std::string& titleSwitch = "titel aus", const std::vector<std::string>& arguments = {});
    // The same start-up of the application made already.
    void StartMade(const std::string& titleSwitch = "titel aus", const std::vector<std::string>& arguments = {});
    // Runs the event loop until the script is used up or the user quits.
    std::uint16_t Run();

    // Screen text in UTF-8 and attributes.
    std::string Text(int row, int column, int length) const;
    std::string Row(int row) const { return terminal.RowUtf8(row); }
    std::uint8_t Attr(int column, int row) const { return terminal.picture().at(column, row).attribute; }
    // Where a text first appears on the screen (column, row), or {-1, -1}.
    tui::Point FindText(const std::string& utf8) const;
    // The state an installed part keeps, the one its commands were handed.
    template <class State>
    State& PartStateOf() const {
        for (const auto& state : app->partStates())
            if (auto* found = dynamic_cast<State*>(state.get())) return *found;
        throw std::logic_error("the part of that state is not installed");
    }

    yal::testing::TemporaryDirectory home;
    yal::testing::EnvironmentVariable yalHome;
    yal::testing::EnvironmentVariable driveC;
    yal::testing::WorkingDirectory workingDirectory;
    ScriptedTerminal terminal;
    platform::FixedClock clock;
    std::unique_ptr<YalApplication> app;
};

}  // namespace yal::workbench::testing
