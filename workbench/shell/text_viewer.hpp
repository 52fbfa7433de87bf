#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tui/scroller.hpp"
#include "tui/window.hpp"

namespace yal::workbench {

class YalApplication;

// The read-only view of a text file's lines (each cut after 255 characters).
class TextLinesView : public tui::Scroller {
public:
    TextLinesView(const tui::Rect& bounds, tui::ScrollBar* horizontal, tui::ScrollBar* vertical,
                  std::vector<std::string> lines);
    void Draw() override;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// The viewer window: titled with the file name, no number, 80 columns from the desktop's
// left edge, from row top to the desktop row above 23, tileable.
class TextViewerWindow : public tui::Window {
public:
    TextViewerWindow(const tui::Rect& bounds, std::string fileName, std::vector<std::string> lines);
    TextLinesView* view() const { return view_; }

private:
    TextLinesView* view_;
};

// What the viewer's file holds: CP437 text as the suite's files, or what a host program
// wrote (UTF-8 output is shown in CP437).
enum class ViewerText { Cp437, HostOutput };

// Opens the viewer on a file, its top at the row the text gives (clamped to 1..20). With
// ask false or an empty name, it asks for the name first and gives up when that is
// cancelled. A file that cannot be opened gives the box "Kann die Datei nicht öffnen".
void TextViewer(YalApplication& application, std::string_view fileName, bool ask, std::string_view topRowText,
                ViewerText text = ViewerText::Cp437);

}  // namespace yal::workbench
