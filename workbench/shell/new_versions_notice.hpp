#pragma once

namespace yal::tui {
class ViewHost;
}

namespace yal::workbench {

// Says once, after an upgrade, which shipped files came as NAME.NEU beside the user's own
// changed versions in the program directory; nothing when there are none.
void ShowNewVersionsNotice(tui::ViewHost& host);

}  // namespace yal::workbench
