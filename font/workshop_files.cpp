/*
 * Connects mask making and mask conversion to files on disk. Both writers hand complete content to
 * ReplaceFileSafely, and a conversion reads, converts and writes in that order, ending at the
 * first step that fails.
 */
#include "font/workshop_files.hpp"

#include "font/mask_file.hpp"
#include "platform/files/host_file.hpp"

namespace yal::font {

using Outcome = MaskFileConversion::Outcome;

Status WriteNewMask(std::string_view maskName, bool pins24, char styleLetter, std::string_view charCode) {
    return platform::ReplaceFileSafely(maskName, NewMaskBytes(pins24, styleLetter, charCode));
}

MaskFileConversion ConvertMaskFile(std::string_view maskName, std::string_view dataName, char styleLetter,
                                   std::string_view charCode, PrintHead head) {
    auto mask = platform::ReadFileBytes(maskName);
    if (!mask) return {Outcome::ReadFailed, {}, mask.error().message};
    ConvertedMask converted = ConvertMask(*mask, styleLetter, charCode, head);
    // Returns before the write, so a faulty mask leaves an earlier data file untouched.
    if (converted.fault.kind != MaskFault::Kind::None) return {Outcome::NotConverted, converted.fault, {}};
    if (auto written = platform::ReplaceFileSafely(dataName, converted.data); !written)
        return {Outcome::WriteFailed, {}, written.error().message};
    // A default result already means Written, with no fault and no reason.
    return {};
}

}  // namespace yal::font
