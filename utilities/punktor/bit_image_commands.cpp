// Bit images (ESC K, L, Y, Z, *, ^) and raster graphics (ESC .): a logo or a line sent as dot
// columns or dot rows is drawn where the head printed it, and the head moves on by its width.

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

bool Interpreter::ImageEscape(std::uint8_t command, bool& known) {
    switch (command) {
        case 'K': return EightDotImage(InchFraction(1, 60));
        case 'L': return EightDotImage(InchFraction(1, 120));
        case 'Y': return EightDotImage(InchFraction(1, 120), true);
        case 'Z': return EightDotImage(InchFraction(1, 240), true);
        case '*': return SelectBitImage();
        case '^': return NinePinGraphics();
        case '.': return RasterGraphics();
        default: known = false; return true;
    }
}

// Columns beyond the right margin are not printed, and the head stops there.
void Interpreter::PrintColumns(const ImageDensity& density, int columns, std::string dots) {
    const PaperLength room = std::max(RightEdge() - x_, 0);
    const int kept = density.columnWidth > 0 ? std::min(columns, room / density.columnWidth) : columns;
    paper_.report.droppedColumns += static_cast<std::size_t>(columns - kept);
    if (kept > 0) {
        dots.resize(static_cast<std::size_t>(kept) * density.bytesPerColumn);
        if (!density.adjacentDots) DropAdjacentDots(dots, density.bytesPerColumn);
        paper_.pages.back().images.push_back(
            PrintedImage{x_, y_, density.columnWidth, density.dotPitch, density.bytesPerColumn, density.dotsPerColumn, std::move(dots)});
    }
    x_ = std::max(x_, std::min(x_ + columns * density.columnWidth, state_.rightMargin));
}

bool Interpreter::BitImage(const ImageDensity& density) {
    int columns = 0;
    std::string_view data;
    if (!cursor_.TakeWord(columns) || !cursor_.Take(static_cast<std::size_t>(columns) * density.bytesPerColumn, data)) return false;
    PrintColumns(density, columns, std::string(data));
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

namespace {

// Run lengths: a counter below 128 brings that many bytes plus one, a higher one one byte
// repeated 257 minus the counter times. False when the stream ends first.
bool DecodeRunLengths(ByteCursor& cursor, std::size_t bytes, std::string& rows) {
    rows.reserve(bytes);
    while (rows.size() < bytes) {
        std::uint8_t counter = 0;
        std::string_view data;
        if (!cursor.TakeByte(counter)) return false;
        if (counter < 128) {
            if (!cursor.Take(counter + 1u, data)) return false;
            rows.append(data);
        } else {
            if (!cursor.Take(1, data)) return false;
            rows.append(257u - counter, data[0]);
        }
    }
    // A run that reaches past the last row gives no dots beyond it.
    rows.resize(bytes);
    return true;
}

// Dot rows (the leftmost dot in the most significant bit) turned into the dot columns every
// image is kept in.
std::string RowsToColumns(const std::string& rows, int rowCount, int columns) {
    const std::size_t rowBytes = (static_cast<std::size_t>(columns) + 7) / 8;
    const std::size_t columnBytes = (static_cast<std::size_t>(rowCount) + 7) / 8;
    std::string dots(columnBytes * static_cast<std::size_t>(columns), '\0');
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columns; ++column) {
            auto byte = static_cast<std::uint8_t>(rows[static_cast<std::size_t>(row) * rowBytes + static_cast<std::size_t>(column / 8)]);
            if (!(byte >> (7 - column % 8) & 1)) continue;
            char& target = dots[static_cast<std::size_t>(column) * columnBytes + static_cast<std::size_t>(row / 8)];
            target = static_cast<char>(target | 0x80 >> (row % 8));
        }
    return dots;
}

}  // namespace

// ESC . c v h m n: m rows of n dots, v/3600 inch apart down and h/3600 across, raw (c = 0)
// or run-length compressed (c = 1).
bool Interpreter::RasterGraphics() {
    std::string_view header;
    if (!cursor_.Take(4, header)) return false;
    const int compression = ByteAt(header, 0);
    const int rowCount = ByteAt(header, 3);
    const PaperLength across = ByteAt(header, 2) * kUnitsPerInch / 3600;
    const PaperLength down = ByteAt(header, 1) * kUnitsPerInch / 3600;
    int columns = 0;
    if (!cursor_.TakeWord(columns)) return false;
    const std::size_t bytes = static_cast<std::size_t>(rowCount) * ((static_cast<std::size_t>(columns) + 7) / 8);
    std::string rows;
    if (compression == 0) {
        std::string_view data;
        if (!cursor_.Take(bytes, data)) return false;
        rows = data;
    } else if (compression == 1) {
        if (!DecodeRunLengths(cursor_, bytes, rows)) return false;
    } else {
        // Another compression: its length is unknown.
        Unknown(8);
        return true;
    }
    if (rowCount == 0 || columns == 0 || across == 0 || down == 0) return true;
    const int columnBytes = (rowCount + 7) / 8;
    PrintColumns(ImageDensity{columnBytes, rowCount, down, across}, columns, RowsToColumns(rows, rowCount, columns));
    return true;
}

}  // namespace yal::punktor
