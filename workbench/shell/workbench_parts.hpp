#pragma once

namespace yal::workbench {

class YalApplication;

// The one place where the workbench's parts hook into the application: each registers
// the actions of its commands with the dispatch and its start-up steps.
void InstallWorkbenchParts(YalApplication& application);

}  // namespace yal::workbench
