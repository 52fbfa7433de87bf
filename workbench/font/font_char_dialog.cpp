/*
 * Builds the dialog that asks for a character, the pins and the style, and carries the values
 * between its fields and a request that the caller keeps. The input rows come from one table,
 * while filling and reading back address them by index. Running the dialog fills it first, and
 * unless it is cancelled the fields are stored and the pin option is derived from them.
 */
#include "workbench/font/font_char_dialog.hpp"

#include <memory>

#include "platform/cp437.hpp"
#include "tui/button.hpp"
#include "tui/history.hpp"
#include "tui/static_text.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/menu_path.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {

namespace {

// The length of a row is both the limit given to its input line and the base of that line's width.
struct RequestLine {
    std::string_view caption;
    int row;
    int length;
    std::uint16_t historyId;
};

// A caption draws one blank before its text; the input line follows it on its row.
constexpr int kInputColumn = 27;
// The order is fixed: Fill and ReadInto take row 0 as the character code, 1 as the pins and 2 as
// the style. Another row would also need a larger inputs_ array.
constexpr std::array<RequestLine, 3> kRequestLines = {{
    {"~Z~eichen (#32...#127) :", 3, 4, 15},
    {"~N~adeln  (9 oder 24)  :", 6, 2, 16},
    {"\"~D~\"raft/\"E\"lite/\"P\"ica", 9, 1, 17},
}};

}  // namespace

FontCharDialog::FontCharDialog(std::string title) : tui::Dialog(tui::Rect(0, 0, 40, 16), std::move(title)) {
    options |= tui::ofCentered;
    helpCtx = kFontMaskHelpContext;
    for (std::size_t i = 0; i < kRequestLines.size(); ++i) {
        const RequestLine& line = kRequestLines[i];
        // The field is three columns wider than its text: the 4-character code runs from column 27
        // up to 34, where its history button begins.
        tui::Rect bounds(kInputColumn, line.row, kInputColumn + line.length + 3, line.row + 1);
        // The input line is inserted first because the label and the history button both need the
        // pointer to it.
        inputs_[i] = Insert(std::make_unique<tui::InputLine>(bounds, line.length));
        Insert(std::make_unique<tui::Label>(tui::Rect(2, line.row, kInputColumn, line.row + 1),
                                            std::string(line.caption), inputs_[i]));
        Insert(std::make_unique<tui::History>(tui::Rect(bounds.b.x, line.row, bounds.b.x + 3, line.row + 1),
                                              inputs_[i], line.historyId));
    }
    Insert(std::make_unique<tui::Button>(tui::Rect(7, 12, 18, 14), "~O~k", cmOK, tui::bfDefault));
    Insert(std::make_unique<tui::Button>(tui::Rect(21, 12, 32, 14), "Abbruch", cmCancel, tui::bfNormal));
    inputs_[0]->Select();
}

void FontCharDialog::Fill(const FontCharRequest& request) {
    inputs_[0]->SetText(request.CharCode);
    inputs_[1]->SetText(request.PinText);
    inputs_[2]->SetText(request.StyleLetter);
}

void FontCharDialog::ReadInto(FontCharRequest& request) const {
    request.CharCode = inputs_[0]->text();
    request.PinText = inputs_[1]->text();
    request.StyleLetter = inputs_[2]->text();
}

bool RunFontCharDialog(YalApplication& application, FontCharRequest& request, std::string_view title) {
    FontCharDialog dialog{std::string(title)};
    dialog.Fill(request);
    // Cancelling leaves both the request and the pin option as they were.
    if (application.ExecuteDialog(dialog) == cmCancel) return false;
    dialog.ReadInto(request);
    // Only the exact text "9" clears the option, so an empty pin field sets it just as "24" does.
    SetOption(application, cmTogglePins, request.PinText != "9");
    return true;
}

}  // namespace yal::workbench
