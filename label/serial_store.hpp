#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/prepared_replacement.hpp"
#include "platform/result.hpp"

namespace yal::label {

// The backup of the label file as it was before its last serial number update, always in
// the current directory.
inline constexpr std::string_view kBackupName = "LABELDAT.ALT";

// What a serial number update did: the label file, and its backup on its own, so that a
// backup that could not be made is not taken for a number that was not stored.
struct SerialStoreOutcome {
    Status labelFile;  // the new number stored, or why not
    Status backup;     // LABELDAT.ALT made, or why not
};

// The serial number update of one serial print, in two steps, so that a run whose number
// could not be kept prints nothing: before the first byte goes to the printer, the complete
// label file with the number the run will end on is written beside the old one (Prepare);
// after the job it is put in place and the old file kept in LABELDAT.ALT (Commit). Neither
// file is ever missing, short or empty: the backup is renamed into place first, so that a
// failure of the label file leaves both as they were. A link planted as LABELDAT.ALT is
// replaced, never followed.
class SerialStore {
public:
    // Reads the label file and prepares its version with plannedSerial as the last number.
    // A write-protected label file is refused (DOS error 5), as is one that cannot be read
    // or whose new version cannot be written whole.
    static Result<std::unique_ptr<SerialStore>> Prepare(std::string_view labelFileName, std::int32_t plannedSerial);

    // Stores lastSerial: the prepared file when the run used the numbers it planned, else
    // (an import that ran out ended the run early) a new one with the last number used.
    SerialStoreOutcome Commit(std::int32_t lastSerial);

private:
    SerialStore(std::string labelFileName, std::string old, std::int32_t planned,
                std::unique_ptr<platform::PreparedReplacement> prepared)
        : labelFileName_(std::move(labelFileName)), old_(std::move(old)), planned_(planned),
          prepared_(std::move(prepared)) {}

    std::string labelFileName_;
    std::string old_;  // the label file as it was
    std::int32_t planned_;
    std::unique_ptr<platform::PreparedReplacement> prepared_;
};

}  // namespace yal::label
