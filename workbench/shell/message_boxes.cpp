#include "workbench/shell/message_boxes.hpp"

#include <string>

#include "platform/host_error.hpp"

namespace yal::workbench {
namespace {

constexpr const char* kAccessDenied = "PLATTEN-/DISKETTENZUGRIFF VERWEIGERT !";

}  // namespace

void ShowNotice(tui::ViewHost& host, std::string_view text) {
    std::string centred(1, '\x03');
    centred.append(text);
    MessageBox(host, centred, mfInformation | mfOKButton);
}

void ShowAccessDenied(tui::ViewHost& host) { ShowNotice(host, kAccessDenied); }

void ShowAccessDenied(tui::ViewHost& host, const Error& why) {
    // A refusal with a reason of its own (another user's link, a device under the name)
    // says which; a plain DOS error adds nothing to the notice.
    if (!platform::NamesItsReason(why)) return ShowAccessDenied(host);
    ShowNotice(host, std::string(kAccessDenied) + "\r\x03" + why.message);
}

}  // namespace yal::workbench
