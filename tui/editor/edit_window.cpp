/*
 * Builds the editor window and adapts the title and closing of a general window to files and the
 * clipboard. The scroll bars and the indicator are made first because the view is given pointers
 * to them; the view then takes over the editor. The title is worked out from the editor's state on
 * each call, so a new file name needs only a redrawn frame.
 */
#include "tui/editor/edit_window.hpp"

#include "platform/cp437.hpp"
#include "tui/editor/position_indicator.hpp"
#include "tui/frame.hpp"
#include "tui/scroll_bar.hpp"

namespace yal::tui {

std::string EditWindow::clipboardTitle = "Zwischenablage";
std::string EditWindow::untitledTitle = "Namenlos.000";
std::string EditWindow::changedOnDiskMark = Cp437(" (auf Platte geändert)");
std::string EditWindow::utf8Mark = " [UTF-8]";
std::string EditWindow::readOnlyUtf8Mark = " [UTF-8, nur lesen]";

EditWindow::EditWindow(const Rect& bounds, std::string_view fileName, int number)
    : EditWindow(bounds, std::make_unique<FileEditor>(fileName), number) {}

EditWindow::EditWindow(const Rect& bounds, std::unique_ptr<FileEditor> editor, int number)
    : Window(bounds, std::string(), number) {
    options |= ofTileable;
    Rect extent = GetExtent();
    // In an 80 by 25 window this covers columns 18 to 77 of row 24; the grow mode keeps its left
    // end fixed while the right end and the row follow the window.
    horizontal_ = Insert(std::make_unique<ScrollBar>(Rect(18, extent.b.y - 1, extent.b.x - 2, extent.b.y)));
    horizontal_->growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    vertical_ = Insert(std::make_unique<ScrollBar>(Rect(extent.b.x - 1, 1, extent.b.x, extent.b.y - 1)));
    vertical_->growMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
    indicator_ = Insert(std::make_unique<PositionIndicator>(
        Rect(2, extent.b.y - 1, 2 + PositionIndicator::Width, extent.b.y)));
    Rect inner = extent;
    inner.Grow(-1, -1);
    view_ = Insert(std::make_unique<EditorView>(inner, horizontal_, vertical_, indicator_, std::move(editor)));
    view_->editor().onFileNameChanged = [this] {
        if (frame()) frame()->DrawView();
    };
}

std::string EditWindow::GetTitle(int maxSize) const {
    const FileEditor& text = view_->editor();
    std::string title = text.isClipboard() ? clipboardTitle : text.fileName.empty() ? untitledTitle : text.fileName;
    // The marks go on before the cut below, which takes from the front, so they outlast the start
    // of a path.
    if (text.textForm() == FileTextForm::Utf8) title += text.readOnly ? readOnlyUtf8Mark : utf8Mark;
    if (text.diskNewer) title += changedOnDiskMark;
    // A long path keeps its end, where the file's own name is.
    if (maxSize > 0 && static_cast<int>(title.size()) > maxSize) title = title.substr(title.size() - maxSize);
    return title;
}

// Returning before Window::Close keeps the clipboard's window and its editor in place.
void EditWindow::Close() {
    if (view_->editor().isClipboard()) {
        Hide();
        return;
    }
    Window::Close();
}

}  // namespace yal::tui
