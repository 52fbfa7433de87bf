#pragma once

namespace yal::workbench {

class YalApplication;

namespace testing {

// The parts of the workbench a test program puts on the shell once the application is made.
// Every test program that starts the workbench defines it in a file of its own, so that it
// links the parts it tests and no others.
void InstallPartsUnderTest(YalApplication& application);

}  // namespace testing
}  // namespace yal::workbench
