#pragma once

#include <cstdint>
#include <string>

namespace yal::fat {

// A decimal number right-aligned in a field of the given width; a wider number keeps all
// its digits.
inline std::string RightAligned(std::int64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

}  // namespace yal::fat
