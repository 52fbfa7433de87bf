#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "utilities/punktor/national_sets.hpp"
#include "utilities/punktor/paper_units.hpp"

namespace yal::punktor {

// The print attributes a character was printed with, as bits.
enum StyleBit : std::uint8_t {
    kBold = 1,
    kDoubleStrike = 2,
    kItalic = 4,
    kUnderline = 8,
    kLetterQuality = 16,
    kDoubleHeight = 32,
    kSuperscript = 64,
    kSubscript = 128,
};

inline constexpr std::int32_t kBuiltInCharacter = -1;

// One character where the head put it. x is from the paper's left edge, y from the top of
// its page to the head's top pin; width is how far the head moved on.
struct PrintedCharacter {
    PaperLength x = 0;
    PaperLength y = 0;
    PaperLength width = 0;
    std::uint8_t code = 0;
    std::uint8_t style = 0;
    // An index into PrintedPaper::downloads, or kBuiltInCharacter.
    std::int32_t download = kBuiltInCharacter;
    // The set a built-in character was printed in.
    NationalSet nationalSet = NationalSet::Usa;
};

// A character as it was downloaded: one pin mask per dot column (bit 23 is the head's top
// pin, bit 22 the one below, and so on; a 9-pin character that uses the lower eight pins
// starts at bit 22), spread over totalColumns columns of which the first leftSpace stay
// empty.
struct DownloadedCharacter {
    std::uint8_t code = 0;
    PinCount pins = PinCount::Nine;
    int leftSpace = 0;
    int totalColumns = 0;
    std::vector<std::uint32_t> columns;
};

// A bit image where the head printed it: columns columnWidth apart from x on, each of
// bytesPerColumn bytes whose bits, the most significant first, are the dots from the head's
// top pin down, dotPitch apart; the first dotsPerColumn bits count.
struct PrintedImage {
    PaperLength x = 0;
    PaperLength y = 0;
    PaperLength columnWidth = 0;
    PaperLength dotPitch = 0;
    int bytesPerColumn = 1;
    int dotsPerColumn = 8;
    std::string data;
};

// One sheet between two tops of form. reached is the lowest head position on it.
struct Page {
    PaperLength length = 0;
    PaperLength reached = 0;
    std::vector<PrintedCharacter> characters;
    std::vector<PrintedImage> images;
};

// What could not be read: bytes that are no command and no character, the bytes of a
// command the stream ended in, and whatever followed when the page limit was reached; and
// what the stream asked for that the printer does not put on paper: bit image columns
// beyond the right margin, and the dots a high-density mode drops beside one it fired.
struct ReadReport {
    std::size_t unknownBytes = 0;
    std::size_t cutBytes = 0;
    std::size_t bytesAfterPageLimit = 0;
    std::size_t droppedColumns = 0;
    std::size_t droppedAdjacentDots = 0;
    // Known commands the preview has nothing to draw for; no fault of the stream.
    std::size_t passedOverBytes = 0;
    bool Clean() const {
        return unknownBytes == 0 && cutBytes == 0 && bytesAfterPageLimit == 0 && droppedColumns == 0 && droppedAdjacentDots == 0;
    }
};

// The paper as it comes out of the printer: at least one page.
struct PrintedPaper {
    PinCount pins = PinCount::Nine;
    std::vector<Page> pages;
    std::vector<DownloadedCharacter> downloads;
    ReadReport report;
};

// Whether anything was printed on the page.
bool HasInk(const Page& page);
// The pages worth showing: all up to the last one with ink (the empty pages a run's last
// feeds eject are left out), and at least the first.
std::size_t PagesToShow(const PrintedPaper& paper);

// The height of the head's reach below a print position: the span of its pins.
constexpr PaperLength HeadSpan(PinCount pins) { return PinsOf(pins) * PinPitch(pins); }

}  // namespace yal::punktor
