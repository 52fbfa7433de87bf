/*
 * Shows a centred modal box with the key hints for the manager's three lists.
 */
#include "workbench/files/manager_help_box.hpp"

#include <memory>
#include <string>

#include "platform/cp437.hpp"
#include "tui/dialog.hpp"
#include "tui/static_text.hpp"
#include "tui/view_host.hpp"

namespace yal::workbench {
namespace {

// Filled to one width, so that the centred lines start in one column.
constexpr std::size_t kHelpLineWidth = 59;

std::string CentredLine(std::string_view utf8, bool filled) {
    // Converting comes before filling, so that the width is counted in code page 437 characters,
    // one to a column, and not in UTF-8 bytes. A line longer than the fill width keeps its length.
    std::string line = Cp437(utf8);
    if (filled) line.resize(std::max(line.size(), kHelpLineWidth), ' ');
    return "\r\x03" + line;
}

}  // namespace

void ShowManagerHelp(tui::ViewHost& host) {
    tui::Dialog box(tui::Rect(0, 0, 70, 9), "Hilfe zum Verzeichnis-Manager");
    box.options |= tui::ofCentered;
    // The closing line of stars is not filled, so it is centred by its own width.
    std::string text = CentredLine("Im Feld Disk: <LEERTASTE> schaltet auf das Laufwerk", true) +
                       CentredLine("Im Feld Verzeichnisbaum: <LEERTASTE> zeigt die Dateiliste", true) +
                       CentredLine("Im Feld Dateiliste: <LEERTASTE> läd die Datei", true) +
                       CentredLine("Maus-Doppelklick entspricht <LEERTASTE>", true) + CentredLine("* * *", false);
    box.Insert(std::make_unique<tui::StaticText>(tui::Rect(1, 1, 69, 8), text));
    host.ExecuteDialog(box);
}

}  // namespace yal::workbench
