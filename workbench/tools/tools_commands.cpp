/*
 * Registers one handler per command with the application's dispatcher. The handlers capture
 * nothing: each builds its window when called and moves ownership into the application passed to
 * it.
 */
#include "workbench/tools/tools_commands.hpp"

#include <memory>

#include "workbench/shell/commands.hpp"
#include "workbench/shell/yal_application.hpp"
#include "workbench/tools/ascii_table.hpp"
#include "workbench/tools/calculator_window.hpp"

namespace yal::workbench {

void InstallTools(YalApplication& application) {
    application.dispatch().Register(
        cmCalculator, [](YalApplication& app) { app.InsertWindow(std::make_unique<CalculatorWindow>()); });
    application.dispatch().Register(
        cmAsciiTable, [](YalApplication& app) { app.InsertWindow(std::make_unique<AsciiTableWindow>()); });
}

}  // namespace yal::workbench
