#include "workbench/shell/tests/parts_under_test.hpp"

namespace yal::workbench::testing {

// The shell's tests put no part on it: a test that needs a part's step stubs it.
void InstallPartsUnderTest(YalApplication&) {}

}  // namespace yal::workbench::testing
