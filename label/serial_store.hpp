#pragma once

#include <cstdint>
#include <string_view>

#include "platform/result.hpp"

namespace yal::label {

// The backup of the label file as it was before its last serial number update, always in
// the current directory.
inline constexpr std::string_view kBackupName = "LABELDAT.ALT";

// What a serial number update did: the label file, and its backup on its own, so that a
// backup that could not be made is not taken for a number that was not stored.
struct SerialStoreOutcome {
    bool writeProtected = false;  // the label file has the read-only attribute: left as it is
    Status labelFile;             // the new number stored, or why not
    Status backup;                // LABELDAT.ALT made, or why not
};

// Stores the last serial number used in the label file and keeps the file as it was in
// LABELDAT.ALT. Neither file is ever missing, short or empty: each new file is written
// beside its name and renamed into place, the backup first, so that a failure of the
// label file leaves both as they were. A link planted as LABELDAT.ALT is replaced, never
// followed.
SerialStoreOutcome StoreSerialNumber(std::string_view labelFileName, std::int32_t serial);

}  // namespace yal::label
