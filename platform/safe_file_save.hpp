#pragma once

#include <optional>
#include <string_view>

#include "platform/result.hpp"

namespace yal::platform {

// Which step of a save failed: making the new file, or writing it and putting it in place.
enum class SaveStep { Create, Write };

struct SaveFailure {
    SaveStep step;
    Error error;
};

// Saves a file without ever destroying its only good copy: the new content is written beside
// the old file and renamed over it only when complete, keeping the old file's permissions.
// With a backup name, the old file is kept under that name (an older backup is removed
// first); the backup steps are best effort and their failures are not reported. After a
// failure the file on disk is as it was.
std::optional<SaveFailure> SaveFileSafely(std::string_view dosName, std::string_view bytes,
                                          std::string_view backupDosName = {});

}  // namespace yal::platform
