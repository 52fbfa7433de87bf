#include "common/video.hpp"

#include <chrono>

#include "platform/machine.hpp"

namespace yal {
namespace {

std::uint8_t gTextAttribute = 0x07;
bool gScreenInUse = false;
std::chrono::steady_clock::time_point gLastPresent;

constexpr auto kPresentInterval = std::chrono::milliseconds(30);

}  // namespace

std::uint8_t TextAttribute() { return gTextAttribute; }
void SetTextAttribute(std::uint8_t attribute) { gTextAttribute = attribute; }

void WriteAt(int column, int row, std::string_view cp437) {
    platform::CellScreen& screen = *platform::CurrentMachine().screen;
    long cells = static_cast<long>(screen.width()) * screen.height();
    long offset = static_cast<long>(row - 1) * screen.width() + (column - 1);
    for (unsigned char c : cp437) {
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
    if (!force && now - gLastPresent < kPresentInterval) return;
    gLastPresent = now;
    platform::Machine& machine = platform::CurrentMachine();
    machine.terminal->Present(*machine.screen);
}

}  // namespace yal
