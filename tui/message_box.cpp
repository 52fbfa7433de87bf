/*
 * Builds a modal dialog from a text and a row of buttons and returns the command it ended with.
 * The options word carries the title in its two lowest bits, the buttons as single flags, and one
 * flag that moves the default to Nein. Both MessageBox overloads end in the same centred
 * rectangle, the one with arguments after FormatMessage has expanded them, and MessageBoxRect then
 * fills the dialog and hands it to the host.
 */
#include "tui/message_box.hpp"

#include <memory>

#include "platform/cp437.hpp"
#include "tui/button.hpp"
#include "tui/desktop.hpp"
#include "tui/dialog.hpp"
#include "tui/static_text.hpp"
#include "tui/view_host.hpp"

namespace yal::tui {

namespace {
constexpr int kButtonWidth = 10;
constexpr int kButtonGap = 2;

std::string TitleFor(std::uint16_t options) {
    switch (options & 0x0003) {
        case mfError: return "FEHLER";
        case mfInformation: return "INFORMATION";
        case mfConfirmation: return Cp437("Bestätigen");
        default: return "ACHTUNG";
    }
}
}  // namespace

std::string FormatMessage(std::string_view format, const std::vector<MessageArg>& args) {
    std::string out;
    std::size_t next = 0;
    // A single pass over the format: a percent sign inside an inserted argument is not expanded
    // again. The type held by the argument decides how it is printed, not the letter, so %s with
    // the number 7 gives 7.
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        char conversion = format[i + 1];
        if (conversion == '%') {
            out += '%';
            ++i;
        } else if ((conversion == 's' || conversion == 'd') && next < args.size()) {
            const MessageArg& arg = args[next++];
            if (const auto* text = std::get_if<std::string>(&arg))
                out += *text;
            else
                out += std::to_string(std::get<long>(arg));
            ++i;
        } else {
            // Copies just the percent sign; the next round copies the letter. With 3 as the sole
            // argument, "%d von %s" becomes "3 von %s".
            out += c;
        }
    }
    return out;
}

std::uint16_t MessageBoxRect(ViewHost& host, const Rect& bounds, std::string_view text, std::uint16_t options) {
    Dialog dialog(bounds, TitleFor(options));
    int w = bounds.Width();
    int h = bounds.Height();
    dialog.Insert(std::make_unique<StaticText>(Rect(3, 2, w - 2, h - 3), std::string(text)));
    struct Choice {
        std::uint16_t flag;
        const char* title;
        std::uint16_t command;
    };
    const Choice choices[] = {{mfYesButton, "~J~a", cmYes},
                              {mfNoButton, "~N~ein", cmNo},
                              {mfOKButton, "O~K~", cmOK},
                              {mfCancelButton, "Abbruch", cmCancel}};
    std::vector<const Choice*> wanted;
    for (const Choice& choice : choices)
        if (options & choice.flag) wanted.push_back(&choice);
    int n = static_cast<int>(wanted.size());
    // Three buttons take 3 * 10 + 2 * 2 = 34 columns, so in a box 60 wide the row starts at x =
    // 13.
    int total = n * kButtonWidth + std::max(0, n - 1) * kButtonGap;
    int x = (w - total) / 2;
    // If mfDefaultNo is set but no Nein button is wanted, the default stays on the first button.
    std::size_t defaultAt = 0;
    for (std::size_t i = 0; (options & mfDefaultNo) && i < wanted.size(); ++i)
        if (wanted[i]->flag == mfNoButton) defaultAt = i;
    View* defaultButton = nullptr;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        View* button = dialog.Insert(std::make_unique<Button>(Rect(x, h - 3, x + kButtonWidth, h - 1), wanted[i]->title,
                                                              wanted[i]->command, i == defaultAt ? bfDefault : bfNormal));
        if (i == defaultAt) defaultButton = button;
        x += kButtonWidth + kButtonGap;
    }
    if (defaultButton != nullptr && defaultAt != 0) defaultButton->Select();
    return host.ExecuteDialog(dialog);
}

std::uint16_t MessageBox(ViewHost& host, std::string_view text, std::uint16_t options) {
    Rect area = host.desktop() != nullptr ? host.desktop()->GetExtent() : host.ScreenGroup().GetExtent();
    // An area of 80 by 23 gives left 10 and top 7.
    int left = (area.Width() - 60) / 2;
    int top = (area.Height() - 9) / 2;
    return MessageBoxRect(host, Rect(left, top, left + 60, top + 9), text, options);
}

std::uint16_t MessageBox(ViewHost& host, std::string_view format, const std::vector<MessageArg>& args,
                         std::uint16_t options) {
    return MessageBox(host, FormatMessage(format, args), options);
}

}  // namespace yal::tui
