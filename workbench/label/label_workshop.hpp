#pragma once

namespace yal::workbench {

struct EditorState;
class YalApplication;

// The LABEL menu's part of the workbench: cmNewLabel, cmSerialPrint, cmReprint,
// cmTestPrint, cmDbaseConvert and cmPartNumber, and the label presets' defaults at
// start-up. The commands that open the label file in an editor window are handed the
// editor windows' state.
void InstallLabelWorkshop(YalApplication& application, EditorState& editorState);

}  // namespace yal::workbench
