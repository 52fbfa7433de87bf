#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tui/dialog.hpp"
#include "tui/input_line.hpp"
#include "workbench/shell/part_state.hpp"

namespace yal::workbench {

class YalApplication;

// The character the user designs, kept between uses of the dialog for the whole run.
struct FontCharRequest {
    std::string CharCode = "?";    // #127, $7F or 'A, up to 4 characters
    std::string PinText = "24";    // "9" or "24"
    std::string StyleLetter = "P"; // D draft, E elite, P pica
};

// What the font workshop keeps for the run, handed to its mask command.
struct FontCharState : PartState {
    FontCharRequest FontChar;
};

inline constexpr std::uint16_t kFontMaskHelpContext = 15;

// "Eingabe", 40 × 16, centred: the character code, the pins and the style, each with its
// history list (15, 16, 17), and the buttons Ok and Abbruch.
class FontCharDialog : public tui::Dialog {
public:
    explicit FontCharDialog(std::string title);

    void Fill(const FontCharRequest& request);
    void ReadInto(FontCharRequest& request) const;

private:
    std::array<tui::InputLine*, 3> inputs_{};
};

// Shows the dialog with the request; Ok stores the fields back and sets the printer type
// from the pins (24 for anything but "9"), the menu's right-hand text following.
bool RunFontCharDialog(YalApplication& application, FontCharRequest& request, std::string_view title);

}  // namespace yal::workbench
