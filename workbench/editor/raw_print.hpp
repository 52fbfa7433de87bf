#pragma once

#include <functional>
#include <string_view>

namespace yal::workbench {

// Which step of the editor's raw printing failed: opening the destination, or writing to it,
// closing it and finishing the print job.
enum class RawPrintFailure { None, Create, Write };

// Sends the bytes unchanged (no driver, no page layout) to a printer port name or a file,
// through the machine's printer ports, opened for this one step, as one print job.
// whileWriting runs once the destination is open, before the bytes go out.
RawPrintFailure SendRaw(std::string_view destination, std::string_view bytes,
                        const std::function<void()>& whileWriting = {});

}  // namespace yal::workbench
