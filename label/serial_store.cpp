#include "label/serial_store.hpp"

#include <string>

#include "label/label_file.hpp"
#include "platform/file_links.hpp"
#include "platform/host_file.hpp"

namespace yal::label {

Status StoreSerialNumber(std::string_view labelFileName, std::int32_t serial) {
    auto old = platform::ReadFileBytes(labelFileName);
    if (!old) return old.error();
    std::string updated = RewriteSerialNumber(*old, std::to_string(serial));
    // A label file called LABELDAT.ALT in the current directory cannot be its own backup.
    bool backupPossible = !platform::SameFile(labelFileName, kBackupName);
    bool linked = false;
    if (backupPossible) {
        if (platform::IsExistingFile(kBackupName))
            if (auto removed = platform::RemoveFile(kBackupName); !removed) return removed;
        linked = platform::LinkFile(labelFileName, kBackupName).ok();
    }
    if (auto replaced = platform::ReplaceFileSafely(labelFileName, updated); !replaced) return replaced;
    if (backupPossible && !linked) return platform::WriteFileBytes(kBackupName, *old);
    return {};
}

}  // namespace yal::label
