#pragma once

#include <string>
#include <string_view>

namespace yal::font {

// Why a mask does not convert. Rows and columns count from 1.
struct MaskFault {
    enum class Kind {
        None,
        NotAMask,         // another printer type, no header, or a header for another character
        WrongStyle,       // the header's (or the asked) style letter is none of D, E, P
        MissingColon,     // row: character 7 of its line is not ":"
        WrongWidth,       // row: the cells are not as many as the style's columns; length found
        AdjacentDots,     // row, column: a pin would fire in this column and the one before
        DotsAcrossEdge,   // row, column (the last): the last and the first column both fire
    };
    Kind kind = Kind::None;
    int row = 0;
    int column = 0;
    int length = 0;
};

struct ConvertedMask {
    MaskFault fault;
    std::string data;  // the font data file ("#" lines, CR LF) when there was no fault
};

// The printer type and, for 9 pins, which eight pins the character uses.
struct PrintHead {
    bool pins24 = true;
    bool upperEight = true;
};

// Checks a mask against the print head's pin rule and turns it into the font data file
// that downloads the character: ESC & 0, the character code twice, the spacing (24 pins)
// or attribute byte (9 pins), then the columns, top row in bit 7 of each group of eight.
// styleLetter and charCode are what the user asked for (the file's name); the header must
// name the same character. Only the header, the ruler and the row lines are read.
ConvertedMask ConvertMask(std::string_view maskBytes, char styleLetter, std::string_view charCode, PrintHead head);

}  // namespace yal::font
