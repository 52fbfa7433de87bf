#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace yal {

// True when the port's printer status is exactly 90h (not busy, selected, nothing else);
// a name that is not a port ("OUT.TXT") is a file and is ready without asking.
bool PrinterReady(std::string_view portName);
// Why the port's printer is not ready, in one line (CP437), or empty when nothing more is
// known.
std::string PrinterNotReadyReason(std::string_view portName);
// Opens the port or file, writes ESC @ and closes it again, as a print job of its own.
Status ResetPrinter(std::string_view portName);
// True when a directory search with every attribute finds the name: a file, a directory
// or anything that matches a wildcard pattern.
bool FileExists(std::string_view name);
// FileExists for a name to be read: it must also lead to a file or a directory (which then
// fails to read with its own error), never to a FIFO or a device, whose reading could wait
// for ever.
bool InputFileExists(std::string_view name);
// The alarm: 440 Hz, 220 Hz and 880 Hz for 30 ms each, then silence.
void Beep3();
// The low 16 bits of the BIOS tick count since midnight.
std::uint16_t ClockTicks();

}  // namespace yal
