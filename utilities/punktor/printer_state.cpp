/*
 * Derives the measures of a printed character from the printer's settings: cell width,
 * proportional width, extra space and style bits. The functions keep nothing themselves; they read
 * the PrinterState they are given, which InitialState sets up.
 */
#include "utilities/punktor/printer_state.hpp"

#include "utilities/punktor/proportional_widths.hpp"

namespace yal::punktor {

PrinterState InitialState(PaperLength carriageWidth) {
    PrinterState state;
    state.rightMargin = carriageWidth;
    // A stop on the right edge itself is left out: a carriage of 8 inches gets nine stops, from
    // 0.8 to 7.2 inches. There are at most 32.
    for (PaperLength stop = 8 * PitchWidth(Pitch::Pica); stop < carriageWidth && state.tabStops.size() < 32;
         stop += 8 * PitchWidth(Pitch::Pica))
        state.tabStops.push_back(stop);
    return state;
}

PaperLength PitchWidth(Pitch pitch) {
    switch (pitch) {
        case Pitch::Pica: return InchFraction(1, 10);
        case Pitch::Elite: return InchFraction(1, 12);
        case Pitch::Fifteen: return InchFraction(1, 15);
    }
    return InchFraction(1, 10);
}

namespace {

// Both settings together still double only once.
bool DoubleWide(const PrinterState& state) { return state.doubleWidth || state.doubleWidthLine; }

}  // namespace

PaperLength CellWidth(const PrinterState& state) {
    PaperLength width = PitchWidth(state.pitch);
    // Condensed pica is 17.14 characters per inch, condensed elite 20; 15 pitch has no
    // condensed form.
    if (state.condensed && state.pitch == Pitch::Pica) width = InchFraction(7, 120);
    if (state.condensed && state.pitch == Pitch::Elite) width = InchFraction(1, 20);
    return DoubleWide(state) ? 2 * width : width;
}

PaperLength CharacterWidth(const PrinterState& state, std::uint8_t code) {
    if (!state.proportional) return CellWidth(state);
    // The pitch plays no part here. An M of 27/180 inch becomes 0.0875 inch condensed, and 0.175
    // inch when also double width.
    PaperLength width = ProportionalWidth(code);
    // Condensed narrows a letter as it narrows pica to 17.14 characters per inch.
    if (state.condensed) width = width * 7 / 12;
    return DoubleWide(state) ? 2 * width : width;
}

std::uint8_t PrintedStyle(const PrinterState& state) {
    return static_cast<std::uint8_t>(state.style | (state.letterQuality ? kLetterQuality : 0) | (state.doubleHeight ? kDoubleHeight : 0) |
                                     state.script);
}

PaperLength ExtraSpace(const PrinterState& state, PinCount pins) {
    // Three dots give 1/40 inch, or 1/60 inch in letter quality on 24 pins.
    PaperLength dot = pins == PinCount::TwentyFour && state.letterQuality ? InchFraction(1, 180) : InchFraction(1, 120);
    return state.extraSpaceDots * dot * (DoubleWide(state) ? 2 : 1);
}

}  // namespace yal::punktor
