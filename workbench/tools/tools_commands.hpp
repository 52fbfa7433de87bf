#pragma once

namespace yal::workbench {

class YalApplication;

// The calculator and ASCII table part of the workbench: cmCalculator and cmAsciiTable, each
// opening a further window on the desktop.
void InstallTools(YalApplication& application);

}  // namespace yal::workbench
