#include "workbench/shell/tests/parts_under_test.hpp"
#include "workbench/yal/workbench_parts.hpp"

namespace yal::workbench::testing {

// The program directory is reached by every part that keeps a file there: the whole
// workbench, as yal installs it.
void InstallPartsUnderTest(YalApplication& application) { InstallWorkbenchParts(application); }

}  // namespace yal::workbench::testing
