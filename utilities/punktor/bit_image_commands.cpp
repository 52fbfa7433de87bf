// Bit images (ESC K, L, Y, Z, *, ^): a logo or a line sent as dot columns is drawn where the
// head printed it, and the head moves on by its width.

#include "utilities/punktor/interpreter.hpp"

namespace yal::punktor {
namespace {

struct ModeDensity {
    int mode;
    int bytesPerColumn;
    PaperLength columnWidth;
};

// ESC * m: 8 dots in one byte, 24 in three, 48 in six, at these column densities.
constexpr ModeDensity kSelectableDensities[] = {
    {0, 1, InchFraction(1, 60)},   {1, 1, InchFraction(1, 120)}, {2, 1, InchFraction(1, 120)}, {3, 1, InchFraction(1, 240)},
    {4, 1, InchFraction(1, 80)},   {5, 1, InchFraction(1, 72)},  {6, 1, InchFraction(1, 90)},  {7, 1, InchFraction(1, 144)},
    {32, 3, InchFraction(1, 60)},  {33, 3, InchFraction(1, 120)}, {38, 3, InchFraction(1, 90)}, {39, 3, InchFraction(1, 180)},
    {40, 3, InchFraction(1, 360)}, {71, 6, InchFraction(1, 180)}, {72, 6, InchFraction(1, 360)}, {73, 6, InchFraction(1, 360)},
};

}  // namespace

bool Interpreter::BitImage(const ImageDensity& density) {
    int columns = 0;
    std::string_view data;
    if (!cursor_.TakeWord(columns) || !cursor_.Take(static_cast<std::size_t>(columns) * density.bytesPerColumn, data)) return false;
    if (columns > 0)
        paper_.pages.back().images.push_back(PrintedImage{x_, y_, density.columnWidth, density.dotPitch, density.bytesPerColumn,
                                                          density.dotsPerColumn, std::string(data)});
    MoveTo(x_ + columns * density.columnWidth);
    return true;
}

// Eight dots a column: on 9 pins the upper eight pins, on 24 pins every third pin.
bool Interpreter::EightDotImage(PaperLength columnWidth) {
    PaperLength pitch = settings_.pins == PinCount::Nine ? InchFraction(1, 72) : InchFraction(1, 60);
    return BitImage(ImageDensity{1, 8, pitch, columnWidth});
}

bool Interpreter::SelectBitImage() {
    std::uint8_t mode = 0;
    if (!cursor_.TakeByte(mode)) return false;
    for (const ModeDensity& density : kSelectableDensities) {
        if (density.mode != mode) continue;
        if (density.bytesPerColumn == 1) return EightDotImage(density.columnWidth);
        PaperLength pitch = density.bytesPerColumn == 3 ? InchFraction(1, 180) : InchFraction(1, 360);
        return BitImage(ImageDensity{density.bytesPerColumn, 8 * density.bytesPerColumn, pitch, density.columnWidth});
    }
    // Without a known density the length of the data is unknown: the command and its
    // count are what could not be read.
    int columns = 0;
    if (!cursor_.TakeWord(columns)) return false;
    Unknown(5);
    return true;
}

// ESC ^: nine dots a column in two bytes, the ninth pin in bit 7 of the second.
bool Interpreter::NinePinGraphics() {
    std::uint8_t mode = 0;
    if (!cursor_.TakeByte(mode)) return false;
    return BitImage(ImageDensity{2, 9, InchFraction(1, 72), mode == 0 ? InchFraction(1, 60) : InchFraction(1, 120)});
}

}  // namespace yal::punktor
