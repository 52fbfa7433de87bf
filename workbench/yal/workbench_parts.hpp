#pragma once

namespace yal::workbench {

class YalApplication;

// The one place where the workbench's parts join the shell: each registers the actions of
// its commands with the dispatch, its start-up steps and the hooks the shell asks of it.
void InstallWorkbenchParts(YalApplication& application);

}  // namespace yal::workbench
