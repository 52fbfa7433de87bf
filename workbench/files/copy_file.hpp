#pragma once

#include <string>
#include <string_view>

namespace yal::workbench {

class YalApplication;

// The file a copy target names: a target without a name of its own (empty, a drive such
// as "D:", or ending in "\") gets the source's name and extension appended. Relative
// targets count from the current directory, as on DOS.
std::string CopyTargetName(std::string_view typed, std::string_view source);

// The copy dialog "Kopiere  S  nach" and the copy: never onto the source itself, an
// existing target only after the question, the copy written beside the target and put in
// place when complete, every failure in a box. The dialog offers the state's CopyTarget,
// the target last typed, which lives for the run.
void CopySelectedFile(YalApplication& application, const std::string& source);

}  // namespace yal::workbench
