/*
 * Shows the calculator's German help text in a scrollable window of its own. The lines are
 * converted and padded once, then shared by the view, which takes its scroll limits from them and
 * draws the part selected by the scroll offset. The window supplies frame, scroll bars and view.
 * ShowCalculatorHelp is the way in and reuses a window that is already on the desktop.
 */
#include "workbench/tools/calculator_help.hpp"

#include <memory>

#include "platform/cp437.hpp"
#include "tui/desktop.hpp"
#include "tui/draw_buffer.hpp"

namespace yal::workbench {
namespace {

const tui::Rect kHelpBounds(2, 12, 78, 23);
constexpr std::size_t kLineWidth = 75;
constexpr int kLeftMargin = 2;

const char* const kHelpText[] = {
        "[%]: y% von x = x*y%, x * 100/y = x/y%, x+y%, x-y%",
        "[±]: + u. - mit Shift -,  [K]: Kehrwert,  = ist \"=\" oder Eingabetaste",
        "[Pi]: x+(-*/)Pi, die Zahl Pi erzeugen: 0+[Pi] oder 1*[Pi]",
        "[Rad]: Grad in Rad, [Grad]: Rad in Grad, r = Radiant",
        "[x^y]: für x hoch y eingeben x=y(Taste [x^y])",
        "[In M] : Ergebnis speichern mit =[In M]",
        "[Out M]: gespeicherte Zahl verwenden mit +(-*/)[Out M]",
        "Eingabe für K,SIN etc.: x=Taste(oder 1.Buchstabe)",
        "[Del] löscht auch [M], Backspace oder ESC nur das Display",
        "Beispiele:",
        "                1",
        "Ergebnis = ───────────       Eingabe: 2*[Pi]*1234=[K]",
        "f = 1234    2 * Pi * f       oder so: 2*p*1234=k",
        "--------------------------------------------------------------------------",
        "       1        y     x = 20    y = 96   z = 12   F = 33",
        "Erg = ─── + ───────   Eingabe: 33=[Wurz]*12=[In M] [ESC] 96/[Out M]=[In M]",
        "       x    z * ²√F            [ESC] 20=[K]+[Out M]",
        "                      oder so: 33=w*12=i[ESC]96/o=i[ESC]20=k+o",
        "Erg = 1.4426212477",
        "--------------------------------------------------------------------------",
        "Fenstergröße umschalten mit F5, Zwischen Hilfe und Rechner wechseln mit F6",
};

}  // namespace

const std::vector<std::string>& CalculatorHelpLines() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> padded;
        for (const char* line : kHelpText) {
            // Converted before padding, because resize counts bytes: a character such as ─ must be
            // down to its single CP437 byte for 75 bytes to mean 75 columns. A longer line would
            // be cut off here.
            std::string text = Cp437(line);
            text.resize(kLineWidth, ' ');
            padded.push_back(std::move(text));
        }
        return padded;
    }();
    return lines;
}

CalculatorHelpView::CalculatorHelpView(const tui::Rect& bounds, tui::ScrollBar* horizontal, tui::ScrollBar* vertical)
    : tui::Scroller(bounds, horizontal, vertical) {
    growMode = tui::gfGrowHiX | tui::gfGrowHiY;
    options |= tui::ofSelectable;
    // The scrolling range is 2 + 75 = 77 columns by the number of lines, so the left margin
    // scrolls away with the text.
    SetLimit(kLeftMargin + static_cast<int>(kLineWidth), static_cast<int>(CalculatorHelpLines().size()));
}

void CalculatorHelpView::Draw() {
    const std::vector<std::string>& lines = CalculatorHelpLines();
    tui::DrawBuffer buffer(size_.x);
    for (int row = 0; row < size_.y; ++row) {
        std::size_t index = static_cast<std::size_t>(delta.y + row);
        std::uint8_t colour = GetColor(index + 1 == lines.size() ? 2 : 1);
        // The one buffer serves every row, so it has to be blanked first; otherwise the previous
        // row would show through, also below the last line.
        buffer.MoveChar(0, ' ', colour, size_.x);
        // Scrolled 5 columns to the right, the text starts at 2 - 5 = -3, left of the view.
        if (index < lines.size()) buffer.MoveStr(kLeftMargin - delta.x, lines[index], colour);
        WriteLine(0, row, size_.x, 1, buffer);
    }
}

CalculatorHelpWindow::CalculatorHelpWindow()
    : tui::Window(kHelpBounds, Cp437("Hilfe zum Rechner ══ alles zeigen mit F5"), tui::wnNoNumber) {
    palette = tui::WindowPalette::Cyan;
    helpCtx = kCalculatorHelp;
    // The bars are created before the view because its constructor takes pointers to them.
    tui::ScrollBar* horizontal = StandardScrollBar(tui::sbHorizontal | tui::sbHandleKeyboard);
    tui::ScrollBar* vertical = StandardScrollBar(tui::sbVertical | tui::sbHandleKeyboard);
    tui::Rect inner = GetExtent();
    // One cell less on each side keeps the view off the window's frame.
    inner.Grow(-1, -1);
    Insert(std::make_unique<CalculatorHelpView>(inner, horizontal, vertical));
}

void ShowCalculatorHelp(tui::Desktop& desktop) {
    for (tui::View* view : desktop.SubviewList())
        if (auto* help = dynamic_cast<CalculatorHelpWindow*>(view)) {
            help->Select();
            return;
        }
    desktop.Insert(std::make_unique<CalculatorHelpWindow>());
}

}  // namespace yal::workbench
