#pragma once

namespace yal::tui {
class ViewHost;
}

namespace yal::workbench {

// "Hilfe zum Verzeichnis-Manager": what Space and a double click do in the three lists.
// Closed with Esc or the close box.
void ShowManagerHelp(tui::ViewHost& host);

}  // namespace yal::workbench
