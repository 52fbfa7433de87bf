// Bit images (ESC K, L, Y, Z, *, ^): a logo or a line sent as dot columns is drawn where the
// head printed it, and the head moves on by its width.

#include <algorithm>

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

// The high-speed modes run the head faster than a 9-pin wire can fire twice in a row.
bool IsHighDensityMode(int mode) { return mode == 2 || mode == 3; }

int CountBits(std::uint8_t byte) {
    int count = 0;
    for (; byte; byte &= static_cast<std::uint8_t>(byte - 1)) ++count;
    return count;
}

}  // namespace

// The furthest the head prints: the right margin, or the paper's edge where that comes first.
PaperLength Interpreter::RightEdge() const { return std::min(state_.rightMargin, settings_.paperWidth); }

// A pin that fired in one column rests in the next: its dot there is not printed, and the
// column after that may fire again.
void Interpreter::DropAdjacentDots(std::string& data, int bytesPerColumn) {
    const std::size_t step = static_cast<std::size_t>(bytesPerColumn);
    for (std::size_t at = step; at < data.size(); ++at) {
        auto fired = static_cast<std::uint8_t>(data[at - step]);
        auto wanted = static_cast<std::uint8_t>(data[at]);
        auto kept = static_cast<std::uint8_t>(wanted & ~fired);
        paper_.report.droppedAdjacentDots += static_cast<std::size_t>(CountBits(wanted) - CountBits(kept));
        data[at] = static_cast<char>(kept);
    }
}

bool Interpreter::BitImage(const ImageDensity& density) {
    int columns = 0;
    std::string_view data;
    if (!cursor_.TakeWord(columns) || !cursor_.Take(static_cast<std::size_t>(columns) * density.bytesPerColumn, data)) return false;
    // Columns beyond the right margin are not printed, and the head stops there.
    const PaperLength room = std::max(RightEdge() - x_, 0);
    const int kept = std::min(columns, room / density.columnWidth);
    paper_.report.droppedColumns += static_cast<std::size_t>(columns - kept);
    if (kept > 0) {
        std::string dots(data.substr(0, static_cast<std::size_t>(kept) * density.bytesPerColumn));
        if (!density.adjacentDots) DropAdjacentDots(dots, density.bytesPerColumn);
        paper_.pages.back().images.push_back(
            PrintedImage{x_, y_, density.columnWidth, density.dotPitch, density.bytesPerColumn, density.dotsPerColumn, std::move(dots)});
    }
    x_ = std::max(x_, std::min(x_ + columns * density.columnWidth, state_.rightMargin));
    return true;
}

// Eight dots a column: on 9 pins the upper eight pins, on 24 pins every third pin.
bool Interpreter::EightDotImage(PaperLength columnWidth, bool highDensity) {
    const bool ninePins = settings_.pins == PinCount::Nine;
    PaperLength pitch = ninePins ? InchFraction(1, 72) : InchFraction(1, 60);
    return BitImage(ImageDensity{1, 8, pitch, columnWidth, !(highDensity && ninePins)});
}

bool Interpreter::SelectBitImage() {
    std::uint8_t mode = 0;
    if (!cursor_.TakeByte(mode)) return false;
    for (const ModeDensity& density : kSelectableDensities) {
        if (density.mode != mode) continue;
        if (density.bytesPerColumn == 1) return EightDotImage(density.columnWidth, IsHighDensityMode(mode));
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
