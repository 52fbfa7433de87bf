/*
 * Keeps one text attribute for the whole program and puts characters with it into the current
 * machine's cell screen. WriteAt changes the cells first and then calls PresentScreen, which sends
 * them to the terminal only while the screen is marked as in use.
 */
#include "common/video.hpp"

#include <array>
#include <chrono>
#include <cstdlib>

#include "platform/machine.hpp"

namespace yal {
namespace {

std::uint8_t gTextAttribute = 0x07;
bool gScreenInUse = false;
std::chrono::steady_clock::time_point gLastPresent;

constexpr auto kPresentInterval = std::chrono::milliseconds(30);

// How light each of the 16 colours looks, to tell light text on a dark ground from dark
// text on a light one.
constexpr std::array<int, 16> kLightness = {0, 1, 4, 5, 2, 3, 4, 6, 3, 5, 7, 8, 6, 7, 9, 10};

bool ColoursRefused() {
    const char* noColor = std::getenv("NO_COLOR");
    return noColor && *noColor;
}

}  // namespace

std::uint8_t BlackAndWhiteAttribute(std::uint8_t attribute) {
    int foreground = attribute & 0x0F;
    int background = (attribute >> 4) & 0x0F;
    // Both halves run from 0 to 15. For 1Eh, foreground 14 has lightness 9 and background 1 has
    // lightness 1, so the text is light, and 14 > 8 gives 0Fh.
    if (kLightness[foreground] == kLightness[background]) return 0x00;
    if (kLightness[foreground] < kLightness[background]) return 0x70;
    return foreground > 8 ? 0x0F : 0x07;
}

std::uint8_t TextAttribute() { return gTextAttribute; }
void SetTextAttribute(std::uint8_t attribute) {
    gTextAttribute = ColoursRefused() ? BlackAndWhiteAttribute(attribute) : attribute;
}

void WriteAt(int column, int row, std::string_view cp437) {
    platform::CellScreen& screen = *platform::CurrentMachine().screen;
    long cells = static_cast<long>(screen.width()) * screen.height();
    long offset = static_cast<long>(row - 1) * screen.width() + (column - 1);
    for (unsigned char c : cp437) {
        // Characters before the first cell are passed over but still move the offset on. Column 81
        // of row 1 on an 80-column screen is offset 80, the first cell of row 2.
        if (offset >= 0 && offset < cells)
            screen.at(static_cast<int>(offset % screen.width()), static_cast<int>(offset / screen.width())) =
                platform::Cell{c, gTextAttribute};
        ++offset;
    }
    PresentScreen();
}

void SetScreenInUse(bool inUse) { gScreenInUse = inUse; }

void PresentScreen(bool force) {
    if (!gScreenInUse) return;
    auto now = std::chrono::steady_clock::now();
    // A picture held back here is not sent later by itself; the cells wait for the next call, so a
    // last state that must show needs force.
    if (!force && now - gLastPresent < kPresentInterval) return;
    gLastPresent = now;
    platform::Machine& machine = platform::CurrentMachine();
    machine.terminal->Present(*machine.screen);
}

}  // namespace yal
