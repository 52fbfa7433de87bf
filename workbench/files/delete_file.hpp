#pragma once

#include <string>

namespace yal::tui {
class Program;
}

namespace yal::workbench {

// Deletes a file after "wirklich löschen ?"; a protected file (read-only, hidden or system)
// is asked about a second time and loses its read-only attribute only for the delete. A
// symbolic link is deleted itself, never its target changed. When the system refuses the
// delete, a box says so and the file keeps its protection.
void DeleteSelectedFile(tui::Program& program, const std::string& file);

}  // namespace yal::workbench
