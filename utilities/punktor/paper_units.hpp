#pragma once

#include <cstdint>

namespace yal::punktor {

// Positions and distances on the paper in 1/2160 inch: the smallest unit in which every
// step the printer makes is a whole number (1/216, 1/180, 1/120, 1/360 inch, and the
// character widths of 10, 12, 15, 17.14 and 20 characters per inch).
using PaperLength = std::int32_t;
inline constexpr PaperLength kUnitsPerInch = 2160;

constexpr PaperLength InchFraction(int numerator, int denominator) { return numerator * kUnitsPerInch / denominator; }
constexpr double Millimetres(PaperLength length) { return length * 25.4 / kUnitsPerInch; }
constexpr PaperLength FromMillimetres(double millimetres) {
    return static_cast<PaperLength>(millimetres * kUnitsPerInch / 25.4 + 0.5);
}

// The print head decides the units of feeds and line spacing and the layout of downloaded
// characters.
enum class PinCount { Nine, TwentyFour };

// The printer's vertical step: 1/216 inch on 9 pins, 1/180 inch on 24 pins.
constexpr PaperLength FeedUnit(PinCount pins) { return pins == PinCount::Nine ? InchFraction(1, 216) : InchFraction(1, 180); }
// The distance between two pins of the head.
constexpr PaperLength PinPitch(PinCount pins) { return pins == PinCount::Nine ? InchFraction(1, 72) : InchFraction(1, 180); }
constexpr int PinsOf(PinCount pins) { return pins == PinCount::Nine ? 9 : 24; }

}  // namespace yal::punktor
