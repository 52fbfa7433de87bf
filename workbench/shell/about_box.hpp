#pragma once

#include <memory>

#include "tui/dialog.hpp"

namespace yal::workbench {

class YalApplication;

// The box that names the workbench, its version and who made it.
std::unique_ptr<tui::Dialog> MakeAboutBox();
// Shows it modally on the desktop.
void ShowAboutBox(YalApplication& application);

}  // namespace yal::workbench
