/*
 * Shows a text file in a scrollable window on the desktop. TextViewer settles the name, reads the
 * whole file, brings it to CP437 and splits it into lines, which then move through the window into
 * its lines view. After opening, the view works from these lines alone and does not go back to the
 * file. The window creates the scroll bars and hands them to the view, whose scroll offset decides
 * which part of the lines is drawn.
 */
#include "workbench/shell/text_viewer.hpp"

#include <algorithm>
#include <memory>
#include <optional>

#include "common/text_lines.hpp"
#include "platform/cp437.hpp"
#include "platform/files/host_file.hpp"
#include "tui/desktop.hpp"
#include "tui/message_box.hpp"
#include "tui/scroll_bar.hpp"
#include "workbench/shell/program_start.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

// The desktop row the viewer's bottom edge stays above.
constexpr int kViewerBottom = 23;
constexpr int kViewerWidth = 80;
constexpr std::uint16_t kViewerHistory = 100;

// Counts bytes, which are columns in CP437 text. No lines give 0.
int LongestLine(const std::vector<std::string>& lines) {
    std::size_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, line.size());
    return static_cast<int>(longest);
}

// The name to view when none was given, from the file dialog on a mask taken from the
// name ("*.*" for none).
bool AskFileName(YalApplication& application, std::string& fileName) {
    std::string mask = fileName.empty() ? std::string("*.*") : fileName;
    auto& choose = application.partHooks().chooseFileName;
    // Without an installed file dialog the request ends as if it had been cancelled. The caller's
    // name is changed only after a choice.
    if (!choose) return false;
    std::optional<std::string> chosen = choose(application, {"Datei lesen", mask, fdEditButton, kViewerHistory});
    if (!chosen) return false;
    fileName = *chosen;
    return true;
}

}  // namespace

TextLinesView::TextLinesView(const tui::Rect& bounds, tui::ScrollBar* horizontal, tui::ScrollBar* vertical,
                             std::vector<std::string> lines)
    : tui::Scroller(bounds, horizontal, vertical), lines_(std::move(lines)) {
    // The right and bottom edges follow the window when it changes size.
    growMode = tui::gfGrowHiX | tui::gfGrowHiY;
    options |= tui::ofSelectable;
    // Measured on the member, because the parameter has already been moved from. The limits are
    // columns across and lines down.
    SetLimit(LongestLine(lines_), static_cast<int>(lines_.size()));
}

void TextLinesView::Draw() {
    std::uint8_t colour = GetColor(1);
    tui::DrawBuffer buffer(size_.x);
    for (int row = 0; row < size_.y; ++row) {
        // The one buffer serves all rows, so it is blanked first; otherwise a short line would
        // show the rest of the line above it.
        buffer.MoveChar(0, ' ', colour, size_.x);
        std::size_t index = static_cast<std::size_t>(delta.y + row);
        // A line that ends left of the scrolled column is skipped, as substr throws when its start
        // lies beyond the end.
        if (index < lines_.size() && static_cast<std::size_t>(delta.x) < lines_[index].size())
            buffer.MoveStr(0, std::string_view(lines_[index]).substr(static_cast<std::size_t>(delta.x)), colour);
        WriteLine(0, row, size_.x, 1, buffer);
    }
}

TextViewerWindow::TextViewerWindow(const tui::Rect& bounds, std::string fileName, std::vector<std::string> lines)
    : tui::Window(bounds, std::move(fileName), tui::wnNoNumber) {
    options |= tui::ofTileable;
    // The bars must exist before the view, which takes pointers to them. They handle the keyboard
    // because the view has no event handling of its own.
    tui::ScrollBar* horizontal = StandardScrollBar(tui::sbHorizontal | tui::sbHandleKeyboard);
    tui::ScrollBar* vertical = StandardScrollBar(tui::sbVertical | tui::sbHandleKeyboard);
    tui::Rect inner = GetExtent();
    // Leaves the frame free: one cell on each side, so 80 columns give 78 for text.
    inner.Grow(-1, -1);
    // The window owns the view; view_ only points to it.
    view_ = Insert(std::make_unique<TextLinesView>(inner, horizontal, vertical, std::move(lines)));
}

void TextViewer(YalApplication& application, std::string_view fileName, bool ask, std::string_view topRowText,
                ViewerText text) {
    std::string name(fileName);
    // A cancelled dialog ends the call without a message.
    if ((!ask || name.empty()) && !AskFileName(application, name)) return;
    int top = ViewerTopRow(topRowText);
    // Only plain files: a device or a pipe named here would never end.
    Result<std::string> bytes = platform::IsExistingFile(name) ? platform::ReadFileBytes(name)
                                                                 : Result<std::string>(platform::DosError(platform::kFileNotFound));
    // A name that is no plain file was turned into "file not found" above, so it gives the same
    // box as a failed read.
    if (!bytes) {
        // Character 3 centres a line and \r breaks it. Only the literal is converted; the name is
        // added as it stands.
        tui::MessageBox(application, Cp437("\x03Kann die Datei nicht öffnen\r\r\x03") + name,
                        tui::mfError | tui::mfOKButton);
        return;
    }
    if (application.desktop() == nullptr) return;
    // The bottom edge is exclusive: a top of 4 gives rows 4 to 22, 19 with the frame and 17 lines
    // of text.
    tui::Rect bounds(0, top, kViewerWidth, kViewerBottom);
    // Converted before splitting, so that line lengths count characters and not UTF-8 bytes.
    std::string shown = text == ViewerText::HostOutput ? HostTextToCp437(*bytes) : std::move(*bytes);
    application.InsertWindow(std::make_unique<TextViewerWindow>(bounds, name, SplitTextLines(shown)));
}

}  // namespace yal::workbench
