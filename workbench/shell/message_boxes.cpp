/*
 * Puts character 3 in front of a notice's text before showing it, so callers pass the text without
 * control characters.
 */
#include "workbench/shell/message_boxes.hpp"

#include <string>

namespace yal::workbench {

void ShowNotice(std::string_view text) {
    std::string centred(1, '\x03');
    centred.append(text);
    MessageBox(centred, mfInformation | mfOKButton);
}

void ShowAccessDenied() { ShowNotice("PLATTEN-/DISKETTENZUGRIFF VERWEIGERT !"); }

}  // namespace yal::workbench
