#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace yal::workbench {

// An application palette: the framework's 63 colours followed by the help window's 8, each
// a text attribute (background in the high nibble, foreground in the low one).
inline constexpr std::size_t kPaletteLength = 71;
using PaletteBytes = std::array<std::uint8_t, kPaletteLength>;

enum class DisplayKind { Colour, BlackWhite, Monochrome };

// The four built-in sets ("1".."4"); black-and-white and monochrome are the same in all.
const PaletteBytes& BuiltInColourSet(int setNumber);
const PaletteBytes& BuiltInBlackWhite();
const PaletteBytes& BuiltInMonochrome();

// The set a PaletteNumber text selects: "1".."4", anything else the default set 3.
int PaletteSetNumber(std::string_view paletteNumber);

// The display kind of a terminal: NO_COLOR asks for black and white; terminal types without
// colour (vt100, vt220, dumb, "-m" and "-mono" variants) get the monochrome palette.
DisplayKind DisplayKindFor(const char* term, const char* noColor);
DisplayKind CurrentDisplayKind();

// The palettes of one run: a slot per set and display kind, filled from the built-in
// tables at start and changed by choosing a colour set.
class PaletteSlots {
public:
    PaletteSlots();
    const PaletteBytes& Get(int setNumber, DisplayKind kind) const;

    // Choosing colour set `chosen` while `current` is shown: its colour table goes into
    // the slot now shown and then into its own slot for this display kind, so the slot of
    // the previously shown set keeps the chosen colours until the end of the run.
    void ChooseColourSet(int chosen, int current, DisplayKind kind);

private:
    PaletteBytes& Slot(int setNumber, DisplayKind kind);
    std::array<std::array<PaletteBytes, 3>, 4> slots_;
};

}  // namespace yal::workbench
