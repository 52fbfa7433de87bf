#pragma once

#include <vector>

#include "utilities/punktor/page_model.hpp"

namespace yal::punktor {

enum class Pitch { Pica, Elite, Fifteen };

// The settings ESC @ gives back: pitch, print attributes, spacing, margins, tab stops.
struct PrinterState {
    Pitch pitch = Pitch::Pica;
    bool condensed = false;
    bool doubleWidth = false;
    bool doubleWidthLine = false;  // SO: double width until the line ends
    bool letterQuality = false;
    bool proportional = false;
    bool doubleHeight = false;
    std::uint8_t script = 0;  // kSuperscript, kSubscript or none
    bool userDefinedSet = false;
    std::uint8_t style = 0;  // StyleBit
    NationalSet nationalSet = NationalSet::Usa;
    int extraSpaceDots = 0;  // ESC SP
    PaperLength lineSpacing = InchFraction(1, 6);
    PaperLength unit = 0;  // ESC ( U: the step of positions and feeds in 1/3600 inch; 0 until set
    PaperLength leftMargin = 0;
    PaperLength rightMargin = 0;
    std::vector<PaperLength> tabStops;      // from the left margin
    std::vector<PaperLength> verticalTabs;  // from the top of form
};

// The state after ESC @ on a carriage of the given width: tab stops every 8 pica columns.
PrinterState InitialState(PaperLength carriageWidth);

PaperLength PitchWidth(Pitch pitch);
// The width of a character cell in the current pitch, condensed and double width, without
// the extra space of ESC SP.
PaperLength CellWidth(const PrinterState& state);
// The width a built-in character takes: the cell, or in proportional spacing the letter's
// own width, condensed and doubled as the cell is.
PaperLength CharacterWidth(const PrinterState& state, std::uint8_t code);
// The print attributes of a character printed now.
std::uint8_t PrintedStyle(const PrinterState& state);
// The extra space ESC SP adds to every character: 1/120 inch per dot, 1/180 in letter
// quality on 24 pins; doubled with the character.
PaperLength ExtraSpace(const PrinterState& state, PinCount pins);

}  // namespace yal::punktor
