#pragma once

namespace yal::workbench {

class YalApplication;

// PLATWERK: sectors read into an editor window through the sector editor, written back
// from it, and the drive report. The workbench does no disk work itself.
void DiskRead(YalApplication& application);
void DiskWrite(YalApplication& application);
void DiskInfo(YalApplication& application);

// Registers cmDiskRead, cmDiskWrite and cmDiskInfo.
void InstallDiskEditMode(YalApplication& application);

}  // namespace yal::workbench
