#pragma once

#include "workbench/label/part_number_list.hpp"

namespace yal::workbench {

struct EditorState;
class YalApplication;

// "Sachnummer": asks for the list and the part number and opens the label file found.
void LookUpPartNumber(YalApplication& application, EditorState& editorState);

}  // namespace yal::workbench
