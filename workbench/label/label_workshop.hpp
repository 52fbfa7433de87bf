#pragma once

namespace yal::workbench {

class YalApplication;

// The LABEL menu's part of the workbench: cmNewLabel, cmSerialPrint, cmReprint,
// cmTestPrint, cmDbaseConvert and cmPartNumber, and the label presets' defaults at
// start-up.
void InstallLabelWorkshop(YalApplication& application);

}  // namespace yal::workbench
