#pragma once

#include <string>
#include <string_view>

namespace yal::workbench {

// The copy target last typed in the copy dialog, offered again at the next copy; it lives
// for the run.
extern std::string CopyTarget;

// The file a copy target names: a target without a name of its own (empty, a drive such
// as "D:", or ending in "\") gets the source's name and extension appended. Relative
// targets count from the current directory, as on DOS.
std::string CopyTargetName(std::string_view typed, std::string_view source);

// The copy dialog "Kopiere  S  nach" and the copy: never onto the source itself, an
// existing target only after the question, the copy written beside the target and put in
// place when complete, every failure in a box.
void CopySelectedFile(const std::string& source);

}  // namespace yal::workbench
