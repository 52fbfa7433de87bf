#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace yal::label {

// A window on a label file that was open while a serial print stored a new last number
// still shows the old one; saving it would set the serial number back, and the next run
// would print the same numbers again. So a save over a label file that changed on disk
// keeps the number on disk when it is higher and the text's serial number is still the one
// the window read (asRead); a number the user typed is saved as typed. text is the window's
// text, changed in place: only the value of its serial number lines (characters 30 to 49)
// is replaced, every other byte and line end stays. Returns the number kept, or none when
// the text stays as it is (no label file, a number typed, none higher on disk).
std::optional<std::int32_t> KeepStoredSerialNumber(std::string_view asRead, std::string_view onDisk, std::string& text);

}  // namespace yal::label
