#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tui/editor/editor_view.hpp"
#include "tui/editor/file_editor.hpp"
#include "tui/window.hpp"

namespace yal::tui {

class PositionIndicator;
class ScrollBar;

// A window with a file editor filling its inner area, a vertical scroll bar in the right
// frame column, a horizontal one in the bottom frame row from column 18 to two columns
// before the right edge, and the position indicator in the bottom frame row from column 2.
// Scroll bars and indicator show only while the window is active; it may be tiled.
class EditWindow : public Window {
public:
    // An editor on the named file (empty: untitled).
    EditWindow(const Rect& bounds, std::string_view fileName, int number);
    // A window around an editor made by the caller, for editors with their own behaviour.
    EditWindow(const Rect& bounds, std::unique_ptr<FileEditor> editor, int number);

    EditorView* editorView() const { return view_; }
    FileEditor& editor() const { return view_->editor(); }
    PositionIndicator* indicator() const { return indicator_; }
    ScrollBar* horizontalScrollBar() const { return horizontal_; }
    ScrollBar* verticalScrollBar() const { return vertical_; }

    // The title: clipboardTitle for the clipboard, else the file name, else untitledTitle;
    // utf8Mark (readOnlyUtf8Mark) follows for a text from a UTF-8 file, changedOnDiskMark
    // while the file on disk is newer than the modified text.
    std::string GetTitle(int maxSize) const override;
    // The clipboard's window is only hidden.
    void Close() override;

    static std::string clipboardTitle;
    static std::string untitledTitle;
    static std::string changedOnDiskMark;
    static std::string utf8Mark;
    static std::string readOnlyUtf8Mark;

private:
    ScrollBar* horizontal_;
    ScrollBar* vertical_;
    PositionIndicator* indicator_;
    EditorView* view_;
};

}  // namespace yal::tui
