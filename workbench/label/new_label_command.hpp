#pragma once

namespace yal::workbench {

struct EditorState;
class YalApplication;
struct LabelPresetValues;

// "~E~rstelle neues Label": asks for the name, warns before an existing file is replaced,
// shows the presets dialog, writes the new label file from the presets and opens it in an
// editor window, where the label text is typed under the marker.
void CreateNewLabel(YalApplication& application, LabelPresetValues& presets, EditorState& editorState);

}  // namespace yal::workbench
