/*
 * Translates keys into the events that end a modal dialog. Esc and Enter are not acted on directly
 * but put back as cmCancel and as the broadcast cmDefault; cmCancel then returns through
 * HandleEvent and ends the dialog like a pressed button.
 */
#include "tui/dialog.hpp"

#include "platform/terminal/input_event.hpp"

namespace yal::tui {

namespace {
constexpr char kDialogPalette[] =
    "\x20\x21\x22\x23\x24\x25\x26\x27\x28\x29\x2A\x2B\x2C\x2D\x2E\x2F"
    "\x30\x31\x32\x33\x34\x35\x36\x37\x38\x39\x3A\x3B\x3C\x3D\x3E\x3F";
}

Dialog::Dialog(const Rect& bounds, std::string title_) : Window(bounds, std::move(title_), wnNoNumber) {
    growMode = 0;
    flags = wfMove | wfClose;
    options &= static_cast<std::uint16_t>(~ofTileable);
    palette = WindowPalette::Gray;
}

std::string_view Dialog::GetPalette() const { return std::string_view(kDialogPalette, 32); }

void Dialog::HandleEvent(Event& event) {
    // The controls come first: one that clears Enter or Esc keeps it from the dialog.
    Window::HandleEvent(event);
    if (event.what == evKeyDown) {
        if (event.keyCode == platform::key::Esc) {
            ClearEvent(event);
            PutEvent(Event::Command(cmCancel));
        } else if (event.keyCode == platform::key::Enter) {
            ClearEvent(event);
            PutEvent(Event::Broadcast(cmDefault));
        }
    } else if (event.what == evCommand) {
        switch (event.command) {
            case cmOK:
            case cmCancel:
            case cmYes:
            case cmNo:
                // When not modal, the event stays uncleared. Otherwise input lines' histories are
                // told to record before EndModal, but not on cancel.
                if (GetState(sfModal)) {
                    if (event.command != cmCancel) Message(this, evBroadcast, cmRecordHistory, nullptr);
                    EndModal(event.command);
                    ClearEvent(event);
                }
                break;
            default: break;
        }
    }
}

bool Dialog::Valid(std::uint16_t command) { return command == cmCancel || Window::Valid(command); }

}  // namespace yal::tui
