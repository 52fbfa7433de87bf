#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace yal::label {

// The serial numbers a run is about to print, first to last.
struct SerialRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
    bool operator==(const SerialRange&) const = default;
};

// The journal of a serial print: a small file beside the label file, named like it with
// ".LAUF" added (SERIE.LAB.LAUF), that holds the range a run is printing from before its
// first label goes to the printer until its last number is stored. One that is still there
// tells the next run that labels may be on paper whose numbers were never stored.
std::string RunJournalName(std::string_view labelFileName);

// Records the range, written beside its name, synced and renamed into place, so that a
// power failure leaves the journal whole or not at all.
Status RecordRun(std::string_view labelFileName, const SerialRange& range);
// Removes the journal once the run's last number is stored; a missing one is no error.
Status ClearRun(std::string_view labelFileName);

// The range of an unfinished run, or none. A journal that holds no range (damaged, or not
// the program's own) is an error with DOS error 13 (invalid data), never taken for none.
Result<std::optional<SerialRange>> UnfinishedRun(std::string_view labelFileName);

// Whether an unfinished run must be asked about: only when the label file's last number
// stands below the end of its range (a run killed between storing its number and removing
// its journal has printed nothing that could come again).
bool MayRepeatNumbers(const SerialRange& unfinished, std::int32_t storedSerial);

// "Lauf 101-104 wurde unterbrochen. Wurden diese Schilder gedruckt? <J/N>"
std::string InterruptedRunQuestion(const SerialRange& unfinished);

// The answer to the question: labels that were printed have their last number stored in the
// label file (the store takes the label file's lock, unless the program holds it); either
// way the journal is removed.
Status SettleInterruptedRun(std::string_view labelFileName, const SerialRange& unfinished, bool printed);

}  // namespace yal::label
