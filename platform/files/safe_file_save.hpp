#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/durability.hpp"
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
// the old file's permissions. The name is taken as OutputPath takes an output's name: a
// symbolic link of the user's own (or the directory owner's) is followed (the file it points to is replaced, the
// link kept), another user's is refused, and so is a write-protected file (no write
// permission for anyone, the DOS read-only attribute), a directory, FIFO or device: the
// Create step fails with DOS error 5. With a
// backup name, the old file is kept under that name (an older backup is removed first); the
// backup steps are best effort and their failures are not reported. After a failure the
// file on disk is as it was and no temporary file is left. The new file is synced before
// it is renamed, unless its durability says it can be made again.
std::optional<SaveFailure> SaveFileSafely(std::string_view dosName, std::string_view bytes,
                                          std::string_view backupDosName = {});

// A save under a fixed name of the program's own (a backup, a work file): like
// SaveFileSafely without a backup, but stricter about links: a symbolic link in the name's
// place, whoever made it, is replaced by the new file, never followed, so a link planted
// there cannot send the bytes elsewhere.
std::optional<SaveFailure> ReplaceNameSafely(std::string_view dosName, std::string_view bytes);

// SaveFileSafely for a file named by its host path (UTF-8), for the programs that are no DOS
// programs and see no drive letters.
std::optional<SaveFailure> SaveHostFileSafely(const std::string& hostPath, std::string_view bytes,
                                              std::string_view backupDosName = {},
                                              Durability durability = Durability::Synced);

}  // namespace yal::platform
