/*
 * Puts the last serial number into the label file after saving its previous bytes as the backup.
 * The two results are kept apart, and a failed backup does not stop the update.
 */
#include "label/serial_store.hpp"

#include <string>

#include "label/label_file.hpp"
#include "platform/file_links.hpp"
#include "platform/host_file.hpp"
#include "platform/safe_file_save.hpp"

namespace yal::label {

SerialStoreOutcome StoreSerialNumber(std::string_view labelFileName, std::int32_t serial) {
    SerialStoreOutcome outcome;
    // Tested first, so a protected label file leaves the existing backup untouched too.
    if (platform::IsWriteProtected(labelFileName)) {
        outcome.writeProtected = true;
        return outcome;
    }
    auto old = platform::ReadFileBytes(labelFileName, kMaxLabelFileBytes);
    if (!old) {
        outcome.labelFile = old.error();
        return outcome;
    }
    // A label file called LABELDAT.ALT in the current directory cannot be its own backup.
    if (!platform::SameFile(labelFileName, kBackupName))
        if (auto failure = platform::ReplaceNameSafely(kBackupName, *old)) outcome.backup = failure->error;
    // Made from the bytes already read, the same ones the backup received.
    if (auto failure = platform::SaveFileSafely(labelFileName, RewriteSerialNumber(*old, std::to_string(serial))))
        outcome.labelFile = failure->error;
    return outcome;
}

}  // namespace yal::label
