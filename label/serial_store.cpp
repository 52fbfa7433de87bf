/*
 * Stores the last serial number of a print in two steps. Prepare does what can fail early, before
 * printing, and keeps the old bytes in the object; Commit uses those bytes for the backup and, if
 * needed, for a different number.
 */
#include "label/serial_store.hpp"

#include <string>

#include "label/label_file.hpp"
#include "platform/files/file_links.hpp"
#include "platform/host_error.hpp"
#include "platform/files/host_file.hpp"
#include "platform/files/safe_file_save.hpp"

namespace yal::label {
namespace {

constexpr int kAccessDenied = 5;

}  // namespace

Result<std::unique_ptr<SerialStore>> SerialStore::Prepare(std::string_view labelFileName, std::int32_t plannedSerial) {
    if (platform::IsWriteProtected(labelFileName)) return Error{platform::DosErrorText(kAccessDenied), kAccessDenied};
    YAL_TRY_ASSIGN(auto old, platform::ReadFileBytes(labelFileName, kMaxLabelFileBytes));
    std::string rewritten = RewriteSerialNumber(old, std::to_string(plannedSerial));
    YAL_TRY_ASSIGN(auto prepared, platform::PreparedReplacement::Prepare(labelFileName, rewritten));
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SerialStore>(
        new SerialStore(std::string(labelFileName), std::move(old), plannedSerial, std::move(prepared)));
}

SerialStoreOutcome SerialStore::Commit(std::int32_t lastSerial) {
    SerialStoreOutcome outcome;
    // A label file called LABELDAT.ALT in the current directory cannot be its own backup.
    if (!platform::SameFile(labelFileName_, kBackupName))
        if (auto failure = platform::ReplaceNameSafely(kBackupName, old_)) outcome.backup = failure->error;
    // Planned for 110 but ended at 106, a run cannot use the prepared file, which holds 110. That
    // file is given up, and a new version is made from the old bytes.
    if (lastSerial == planned_) {
        outcome.labelFile = prepared_->Commit();
        return outcome;
    }
    prepared_.reset();
    if (auto failure = platform::SaveFileSafely(labelFileName_, RewriteSerialNumber(old_, std::to_string(lastSerial))))
        outcome.labelFile = failure->error;
    return outcome;
}

}  // namespace yal::label
