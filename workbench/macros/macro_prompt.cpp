#include "workbench/macros/macro_prompt.hpp"

#include <memory>

#include "platform/cp437.hpp"
#include "tui/desktop.hpp"
#include "tui/dialog.hpp"
#include "tui/program.hpp"
#include "tui/static_text.hpp"

namespace yal::workbench {
namespace {

constexpr char kCentre = '\x03';
constexpr int kWidth = 46;
constexpr int kHeight = 10;

std::string CharacterRange(char first, char last) {
    std::string range;
    for (char c = first; c <= last; ++c) range += c;
    return range;
}

std::string CentredLine(std::string_view text) { return kCentre + std::string(text) + "\r"; }

tui::Rect CentredIn(const tui::Rect& area) {
    int left = (area.Width() - kWidth) / 2;
    int top = (area.Height() - kHeight) / 2;
    return tui::Rect(left, top, left + kWidth, top + kHeight);
}

std::string MacroPromptText(std::string_view macroFileName) {
    // The padding keeps the three key lines centred as one block.
    return CentredLine("Erwarte eine Makrotaste....") + CentredLine("Geben Sie eines der folgenden Zeichen ein:") +
           CentredLine("") + CentredLine("<Leer>" + CharacterRange('!', '@')) +
           CentredLine("  " + CharacterRange('A', '`') + std::string(8, ' ')) +
           CentredLine("  " + CharacterRange('a', '~') + std::string(10, ' ')) + CentredLine("") + kCentre +
           Cp437("Sie wählten die Makrodatei: ") + std::string(macroFileName);
}

}  // namespace

std::uint16_t WaitForMacroKey(tui::Program& program, std::string_view macroFileName) {
    tui::Group* owner = program.desktop() != nullptr ? static_cast<tui::Group*>(program.desktop()) : &program;
    auto box = std::make_unique<tui::Dialog>(CentredIn(owner->GetExtent()), "");
    box->flags = 0;  // only a key answers it: no close icon, nothing to move
    tui::Rect inside = box->GetExtent();
    inside.Grow(-1, -1);
    box->Insert(std::make_unique<tui::StaticText>(inside, MacroPromptText(macroFileName)));
    tui::View* before = owner->current();
    tui::View* shown = owner->Insert(std::move(box));
    std::uint16_t key = program.WaitForKey();
    // Removed at once: the caller's boxes follow, and the box must not be seen behind them.
    // The window it came in front of gets the focus back, for the text to go there.
    owner->Remove(shown);
    if (before != nullptr) before->Select();
    program.Invalidate();
    return key;
}

}  // namespace yal::workbench
