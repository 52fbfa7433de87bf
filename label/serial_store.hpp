#pragma once

#include <cstdint>
#include <string_view>

#include "platform/result.hpp"

namespace yal::label {

// The backup of the label file as it was before its last serial number update, always in
// the current directory.
inline constexpr std::string_view kBackupName = "LABELDAT.ALT";

// Stores the last serial number used in the label file and keeps the file as it was in
// LABELDAT.ALT. The label file is never missing or short: the new file is written beside it
// and renamed into place. The backup is a second name of the old file where that works and
// a copy where it does not (another file system). A failure to make the backup is reported
// only after the label file holds the new number, so the number is not lost.
Status StoreSerialNumber(std::string_view labelFileName, std::int32_t serial);

}  // namespace yal::label
