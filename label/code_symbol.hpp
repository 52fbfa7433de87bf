#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "label/code_line.hpp"
#include "platform/result.hpp"

namespace yal::label {

// A symbol as modules, its quiet zones included: one row for a bar code (every bar runs the
// whole height), rows of square modules for a 2D code.
struct ModuleMatrix {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> dark;  // width * height, row after row; 1 is a dark module

    bool Dark(int column, int row) const { return dark[static_cast<std::size_t>(row * width + column)] != 0; }
};

// The modules of content (code page 437) in the symbology; content the symbology cannot
// carry is an error that names the reason.
Result<ModuleMatrix> EncodeSymbol(CodeType type, std::string_view content);

}  // namespace yal::label
