/*
 * Equips the application under test with the calculator and ASCII table commands.
 */
#include "workbench/shell/tests/parts_under_test.hpp"

#include "workbench/tools/tools_commands.hpp"

namespace yal::workbench::testing {

void InstallPartsUnderTest(YalApplication& application) {
    InstallTools(application);
}

}  // namespace yal::workbench::testing
