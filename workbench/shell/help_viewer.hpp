#pragma once

namespace yal::workbench {

class YalApplication;

// Installs the framework's help viewer as the application's: the help file is opened for
// reading and the help window shown on it modally. A file that cannot be read makes the
// caller report that the help file was not found.
void InstallHelpViewer(YalApplication& application);

}  // namespace yal::workbench
