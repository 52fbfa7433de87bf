#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace yal::platform {

// Which step of a save failed: making the new file, or writing it and putting it in place.
enum class SaveStep { Create, Write };

struct SaveFailure {
    SaveStep step;
    Error error;
};

// Saves a file without ever destroying its only good copy: the new content is written into
// a file beside the old one, unnamed while it is written where the file system allows,
// else created exclusively under a name of its own (never a file or a link that was there
// before), and renamed over the old file only when complete, keeping
// the old file's permissions. A write-protected file (no write permission for anyone, the
// DOS read-only attribute) is not replaced, nor is a directory, FIFO or device under the
// name (a symbolic link to one included): the Create step fails with DOS error 5. With a
// backup name, the old file is kept under that name (an older backup is removed first); the
// backup steps are best effort and their failures are not reported. After a failure the
// file on disk is as it was and no temporary file is left.
std::optional<SaveFailure> SaveFileSafely(std::string_view dosName, std::string_view bytes,
                                          std::string_view backupDosName = {});

// A save under a fixed name of the program's own (a backup, a work file): like
// SaveFileSafely without a backup, but a symbolic link in the name's place is replaced by
// the new file, never followed, so a link planted there cannot send the bytes elsewhere.
std::optional<SaveFailure> ReplaceNameSafely(std::string_view dosName, std::string_view bytes);

// SaveFileSafely for a file named by its host path (UTF-8), for the programs that are no DOS
// programs and see no drive letters; without a backup.
std::optional<SaveFailure> SaveHostFileSafely(const std::string& hostPath, std::string_view bytes);

}  // namespace yal::platform
