// Commands the preview passes over by their length: graphics (the head moves on by their
// width, so the text after them stays in place), and settings that change nothing a preview
// shows.

#include "utilities/punktor/interpreter.hpp"

namespace yal::punktor {
namespace {

struct BitImageDensity {
    int mode;
    int bytesPerColumn;
    PaperLength columnWidth;
};

constexpr BitImageDensity kBitImageDensities[] = {
    {0, 1, InchFraction(1, 60)},   {1, 1, InchFraction(1, 120)}, {2, 1, InchFraction(1, 120)}, {3, 1, InchFraction(1, 240)},
    {4, 1, InchFraction(1, 80)},   {5, 1, InchFraction(1, 72)},  {6, 1, InchFraction(1, 90)},  {7, 1, InchFraction(1, 144)},
    {32, 3, InchFraction(1, 60)},  {33, 3, InchFraction(1, 120)}, {38, 3, InchFraction(1, 90)}, {39, 3, InchFraction(1, 180)},
    {40, 3, InchFraction(1, 360)}, {71, 6, InchFraction(1, 180)}, {72, 6, InchFraction(1, 360)}, {73, 6, InchFraction(1, 360)},
};

constexpr std::string_view kWithoutParameter = "#<=>6789OT";
constexpr std::string_view kWithOneParameter = "/INRSUakmpqrstw\x19ijh";
constexpr std::string_view kWithTwoParameters = "?efc";

bool Contains(std::string_view set, std::uint8_t command) { return set.find(static_cast<char>(command)) != std::string_view::npos; }

}  // namespace

bool Interpreter::SkippedEscape(std::uint8_t command, bool& known) {
    std::string_view parameters;
    if (Contains(kWithoutParameter, command)) return true;
    if (Contains(kWithOneParameter, command)) return cursor_.Take(1, parameters);
    if (Contains(kWithTwoParameters, command)) return cursor_.Take(2, parameters);
    switch (command) {
        case 'K': return BitImage(1, InchFraction(1, 60));
        case 'L':
        case 'Y': return BitImage(1, InchFraction(1, 120));
        case 'Z': return BitImage(1, InchFraction(1, 240));
        case '*': return SelectBitImage();
        case '^': return NinePinGraphics();
        case '(': return ExtendedCommand();
        case '.': return RasterGraphics();
        case 'X': return cursor_.Take(3, parameters);
        case 'b': return cursor_.Take(1, parameters) && SkipParameterList(16);
        default: known = false; return true;
    }
}

bool Interpreter::BitImage(int bytesPerColumn, PaperLength columnWidth) {
    int columns = 0;
    std::string_view data;
    if (!cursor_.TakeWord(columns) || !cursor_.Take(static_cast<std::size_t>(columns) * bytesPerColumn, data)) return false;
    MoveTo(x_ + columns * columnWidth);
    return true;
}

bool Interpreter::SelectBitImage() {
    std::uint8_t mode = 0;
    if (!cursor_.TakeByte(mode)) return false;
    for (const BitImageDensity& density : kBitImageDensities)
        if (density.mode == mode) return BitImage(density.bytesPerColumn, density.columnWidth);
    // Without a known density the length of the data is unknown: the command and its
    // count are what could not be read.
    int columns = 0;
    if (!cursor_.TakeWord(columns)) return false;
    Unknown(5);
    return true;
}

bool Interpreter::NinePinGraphics() {
    std::uint8_t mode = 0;
    if (!cursor_.TakeByte(mode)) return false;
    return BitImage(2, mode == 0 ? InchFraction(1, 60) : InchFraction(1, 120));
}

bool Interpreter::ExtendedCommand() {
    std::string_view letter;
    int length = 0;
    std::string_view data;
    return cursor_.Take(1, letter) && cursor_.TakeWord(length) && cursor_.Take(static_cast<std::size_t>(length), data);
}

bool Interpreter::RasterGraphics() {
    std::string_view header;
    int columns = 0;
    if (!cursor_.Take(4, header) || !cursor_.TakeWord(columns)) return false;
    int compression = ByteAt(header, 0);
    int horizontalDensity = ByteAt(header, 2);  // in 1/3600 inch
    std::size_t bytes = static_cast<std::size_t>(ByteAt(header, 3)) * ((static_cast<std::size_t>(columns) + 7) / 8);
    if (compression == 0) {
        std::string_view data;
        if (!cursor_.Take(bytes, data)) return false;
    } else if (compression == 1) {
        // Run lengths: a counter below 128 brings that many bytes plus one, a higher one one
        // byte repeated 257 minus the counter times.
        std::size_t decoded = 0;
        while (decoded < bytes) {
            std::uint8_t counter = 0;
            std::string_view data;
            if (!cursor_.TakeByte(counter)) return false;
            std::size_t count = counter < 128 ? counter + 1u : 257u - counter;
            if (!cursor_.Take(counter < 128 ? count : 1, data)) return false;
            decoded += count;
        }
    } else {
        Unknown(8);
        return true;
    }
    MoveTo(x_ + static_cast<PaperLength>(static_cast<std::int64_t>(columns) * horizontalDensity * kUnitsPerInch / 3600));
    return true;
}

bool Interpreter::SkipParameterList(std::size_t limit) {
    for (std::size_t i = 0; i <= limit; ++i) {
        std::uint8_t value = 0;
        if (!cursor_.TakeByte(value)) return false;
        if (value == 0) return true;
    }
    return true;
}

}  // namespace yal::punktor
