#pragma once

#include <string_view>

namespace yal::workbench {

struct EditorState;
class WorkbenchEditWindow;
class YalApplication;

// Opens an editor window over the whole desktop on the name (empty: untitled), shown or
// hidden. Every window gets the next number and, below 100, a desktop entry with the name
// as given, also when its file cannot be loaded; that window never reaches the desktop
// and the result is null.
WorkbenchEditWindow* OpenEditor(YalApplication& application, EditorState& editorState, std::string_view fileName,
                                bool visible);

// The hidden clipboard window of start-up; it is not a desktop entry.
void OpenClipboard(YalApplication& application, EditorState& editorState);

}  // namespace yal::workbench
