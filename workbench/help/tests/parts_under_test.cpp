#include "workbench/shell/tests/parts_under_test.hpp"

#include "workbench/yal/workbench_parts.hpp"

namespace yal::workbench::testing {

// The help of every menu item and dialog: every part is on the workbench, as in yal.
void InstallPartsUnderTest(YalApplication& application) { InstallWorkbenchParts(application); }

}  // namespace yal::workbench::testing
