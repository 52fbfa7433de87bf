/*
 * Lays out the scan's screen by moving the console's one window about and clearing it in the
 * colour of each area, while the fixed rows are put in place by DirectWrite. The window and
 * attribute that a method leaves behind are the ones later console output uses. So Open comes
 * first, then OpenSearch, which leaves the window on the area for the hits; ShowFreeMemory has to
 * follow OpenSearch, which rewrites the whole foot row.
 */
#include "disk/clustrax/scan_screen.hpp"

#include "common/video.hpp"

namespace yal::clustrax {
namespace {

constexpr std::uint8_t kScreenAttribute = 0x30;
constexpr std::uint8_t kWindowAttribute = 0x17;
constexpr std::uint8_t kFootAttribute = 0x3F;
constexpr std::uint8_t kSearchTextAttribute = 0x3E;
constexpr std::uint8_t kStatusBarAttribute = 0x70;
constexpr std::uint8_t kEndPromptAttribute = 0x4E;
constexpr std::uint8_t kNormalAttribute = 0x07;

}  // namespace

void ScanScreen::DirectWrite(int column, int row, std::uint8_t attribute, std::string_view text) {
    if (console_.Plain()) return;
    // The text attribute is shared with the console's own output; without putting it back, the
    // next hit would appear in the colour of the foot row.
    std::uint8_t saved = TextAttribute();
    SetTextAttribute(attribute);
    WriteAt(column, row, text);
    SetTextAttribute(saved);
}

void ScanScreen::Open(std::string_view title) {
    console_.SetWindow(1, 1, 80, 25);
    console_.SetAttribute(kScreenAttribute);
    console_.ClearWindow();
    console_.SetWindow(1, 1, 80, 1);
    console_.Write(title);
    console_.SetAttribute(kWindowAttribute);
    console_.SetWindow(1, 2, 80, 24);
    console_.ClearWindow();
    // Narrowed only after clearing, so column 1 has the window's colour but stays empty as a
    // margin.
    console_.SetWindow(2, 2, 80, 24);
    console_.WriteLine();
}

void ScanScreen::OpenSearch(std::string_view searchText) {
    console_.SetAttribute(kWindowAttribute);
    console_.SetWindow(1, 9, 80, 24);
    console_.ClearWindow();
    if (console_.Plain()) {
        console_.WriteLine("  Suche : " + std::string(searchText));
    } else {
        // The whole row is filled first, so nothing is left beside a short text. The text starts
        // in column 11, and the cut to 70 characters ends it in column 80 instead of letting it
        // run on.
        DirectWrite(1, 9, kFootAttribute, std::string(80, ' '));
        DirectWrite(1, 9, kFootAttribute, "  Suche : ");
        DirectWrite(11, 9, kSearchTextAttribute, searchText.substr(0, 70));
    }
    console_.SetWindow(2, 10, 80, 23);
    console_.ClearWindow();
    DirectWrite(1, 25, kFootAttribute, std::string(59, ' ') + "Abbrechen mit <ESC>  ");
}

void ScanScreen::ShowFreeMemory(std::uint64_t bytes) {
    if (console_.Plain()) return;
    // The blanks at the end cover the last digits of a longer number shown before.
    DirectWrite(2, 25, kFootAttribute, " RAM: " + std::to_string(bytes) + " Bytes frei    ");
}

void ScanScreen::ShowStatusBar(const std::string& line) { DirectWrite(1, 24, kStatusBarAttribute, line); }

void ScanScreen::ClearBelowTitle() {
    console_.SetWindow(1, 2, 80, 25);
    console_.SetAttribute(kNormalAttribute);
    console_.ClearWindow();
}

void ScanScreen::ShowEndPrompt(bool drawPrompt) {
    console_.SetWindow(1, 2, 80, 25);
    // The position counts from the window's corner: the window begins in row 2, so its row 24 is
    // row 25 of the screen.
    console_.GoTo(75, 24);
    if (drawPrompt) DirectWrite(50, 25, kEndPromptAttribute, " Programm beenden mit <RETURN> ");
}

void ScanScreen::ClearAll() {
    console_.SetWindow(1, 1, 80, 25);
    console_.SetAttribute(kNormalAttribute);
    console_.ClearWindow();
}

}  // namespace yal::clustrax
