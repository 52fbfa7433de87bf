#pragma once

#include <string_view>

namespace yal::workbench {

// Which step of the editor's raw printing failed: opening the destination, or writing to it
// and closing it.
enum class RawPrintFailure { None, Create, Write };

// Sends the bytes unchanged (no driver, no page layout) to a printer port name or a file,
// through the machine's printer ports, opened for this one step.
RawPrintFailure SendRaw(std::string_view destination, std::string_view bytes);

}  // namespace yal::workbench
