#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yal::workbench {

// What the work file holds after the sector editor ran: a work file (it starts with the
// 32-character header), one of its reports (error report, help text, drive report), or
// nothing at all.
enum class WorkFileContent { Missing, WorkFile, ErrorReport, OtherText };

WorkFileContent ExamineWorkFile(std::string_view workFile);

// What to do with the work file after a write-back. Only a write that really ran and ended
// well, and that left a work file behind, may delete it: anything else may be the only copy
// of the user's edited sectors, or a report the user must read.
enum class AfterWrite { DeleteWorkFile, OpenReport, Keep };

AfterWrite AfterWriteBack(bool succeeded, WorkFileContent content);

// A binary work file holds its 32 header bytes and count × sector size bytes. The editor's
// line handling can shift those bytes (a lone CR or LF saved as CR LF); such a file would
// write shifted sectors. The sector size is the drive's when it is known (nullopt: any
// power of two the sector editor handles). Nullopt when the file is intact (or not a binary
// work file at all, which the sector editor reports itself), else the box text.
std::optional<std::string> DamagedBinaryWorkFile(std::string_view workFile, std::optional<int> sectorSize);

// The drive's sector size as the header names it: 512 for a BIOS drive, the logical
// drive's bytes per sector from its allocation information; nullopt when unknown.
std::optional<int> WorkFileSectorSize(std::string_view workFile);

}  // namespace yal::workbench
