// Commands the preview passes over by their length: extended commands, raster graphics (the
// head moves on by their width, so the text after them stays in place), and settings that
// change nothing a preview shows.

#include "utilities/punktor/interpreter.hpp"

namespace yal::punktor {
namespace {

constexpr std::string_view kWithoutParameter = "#<=>6789OT";
constexpr std::string_view kWithOneParameter = "/INSUakmpqrstw\x19ijh";
constexpr std::string_view kWithTwoParameters = "?efc";

bool Contains(std::string_view set, std::uint8_t command) { return set.find(static_cast<char>(command)) != std::string_view::npos; }

}  // namespace

bool Interpreter::SkippedEscape(std::uint8_t command, bool& known) {
    std::string_view parameters;
    if (Contains(kWithoutParameter, command)) return true;
    if (Contains(kWithOneParameter, command)) return cursor_.Take(1, parameters);
    if (Contains(kWithTwoParameters, command)) return cursor_.Take(2, parameters);
    switch (command) {
        case 'K': return EightDotImage(InchFraction(1, 60));
        case 'L': return EightDotImage(InchFraction(1, 120));
        case 'Y': return EightDotImage(InchFraction(1, 120), true);
        case 'Z': return EightDotImage(InchFraction(1, 240), true);
        case '*': return SelectBitImage();
        case '^': return NinePinGraphics();
        case '(': return ExtendedCommand();
        case '.': return RasterGraphics();
        case 'X': return cursor_.Take(3, parameters);
        case 'b': return cursor_.Take(1, parameters) && SkipParameterList(16);
        default: known = false; return true;
    }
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
