#pragma once

#include "workbench/label/part_number_list.hpp"

namespace yal::workbench {

class YalApplication;

// "Sachnummer": asks for the list and the part number and opens the label file found.
void LookUpPartNumber(YalApplication& application);

}  // namespace yal::workbench
