#pragma once

#include <string>
#include <string_view>

#include "font/mask_conversion.hpp"
#include "platform/result.hpp"

namespace yal::font {

// The font workshop's two files on disk. Each replaces the file under its name only once
// the new content is complete, so that a failed or interrupted write leaves the old one.

// Writes a fresh mask of the printer type and style for the character.
Status WriteNewMask(std::string_view maskName, bool pins24, char styleLetter, std::string_view charCode);

struct MaskFileConversion {
    enum class Outcome {
        Written,
        ReadFailed,    // reason: the mask file could not be read
        NotConverted,  // fault: the mask breaks a rule; no data file was written
        WriteFailed,   // reason: the data file could not be written
    };
    Outcome outcome = Outcome::Written;
    MaskFault fault;
    std::string reason;
};

// Reads the mask, converts it (see ConvertMask) and writes its font data file.
MaskFileConversion ConvertMaskFile(std::string_view maskName, std::string_view dataName, char styleLetter,
                                   std::string_view charCode, PrintHead head);

}  // namespace yal::font
