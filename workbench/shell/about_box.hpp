#pragma once

namespace yal::workbench {

class YalApplication;

// The box that names the workbench, its version and who made it, shown modally on the
// desktop.
void ShowAboutBox(YalApplication& application);

}  // namespace yal::workbench
