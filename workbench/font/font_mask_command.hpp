#pragma once

namespace yal::workbench {

struct EditorState;
class YalApplication;
struct FontCharRequest;

// "~M~aske anlegen u. laden" (F4): asks for the character, writes a fresh mask of the
// printer type and style (after asking before one is replaced) and opens it in a window.
void CreateFontMask(YalApplication& application, FontCharRequest& request, EditorState& editorState);

}  // namespace yal::workbench
