#pragma once

#include <string>

namespace yal::tui {
class ViewHost;
}

namespace yal::workbench {

// Before a serial print from the LABEL menu: a run of the label file that was interrupted
// may have put labels on paper whose numbers were never stored. The box asks whether they
// were printed: Ja stores the end of their range in the label file, Nein keeps the stored
// number, Abbruch starts nothing. Returns whether the serial print may start. A journal
// the box cannot read is left to the label printer, which names it and stops. The boxes run
// in the program given (host).
bool AskAboutInterruptedRun(tui::ViewHost& host, const std::string& labelFile);

}  // namespace yal::workbench
