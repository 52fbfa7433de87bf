/*
 * Keeps the record that lets a later run notice a serial print that was cut off. RecordRun writes
 * the range as one line, such as "LAUF 101 BIS 104", and ClearRun removes it. UnfinishedRun reads
 * it back, MayRepeatNumbers compares it with the stored number, and SettleInterruptedRun carries
 * out the answer to InterruptedRunQuestion. The file on disk is the only state these functions
 * share.
 */
#include "label/run_journal.hpp"

#include "common/number_text.hpp"
#include "common/text_lines.hpp"
#include "label/label_file.hpp"
#include "platform/files/dos_find.hpp"
#include "platform/files/host_file.hpp"
#include "platform/files/safe_file_save.hpp"

namespace yal::label {
namespace {

constexpr std::string_view kJournalEnding = ".LAUF";
constexpr std::string_view kRangeStart = "LAUF ";
constexpr std::string_view kRangeSeparator = " BIS ";
constexpr int kFileNotFound = 2;
constexpr int kInvalidData = 13;
// A journal is one line; anything much longer is no journal of ours.
constexpr std::size_t kMaxJournalBytes = 256;

Error NoJournal(std::string_view labelFileName) {
    return Error{"Das Laufprotokoll " + RunJournalName(labelFileName) + " ist unlesbar", kInvalidData};
}

// In "LAUF 101 BIS 104" the separator is found at position 8, so the first number is the three
// characters from position 5 and the last one starts at 13. A missing word or a part that is no
// number gives none, which UnfinishedRun turns into an error.
std::optional<SerialRange> ParseRange(std::string_view bytes) {
    TextLineReader reader(bytes, 0);
    std::string line;
    if (!reader.Next(line) || line.compare(0, kRangeStart.size(), kRangeStart) != 0) return std::nullopt;
    std::size_t separator = line.find(kRangeSeparator, kRangeStart.size());
    if (separator == std::string::npos) return std::nullopt;
    SerialRange range;
    std::string first = line.substr(kRangeStart.size(), separator - kRangeStart.size());
    std::string last = line.substr(separator + kRangeSeparator.size());
    if (ParseNumber32(first, range.first) != 0 || ParseNumber32(last, range.last) != 0) return std::nullopt;
    return range;
}

}  // namespace

std::string RunJournalName(std::string_view labelFileName) { return std::string(labelFileName) + std::string(kJournalEnding); }

Status RecordRun(std::string_view labelFileName, const SerialRange& range) {
    std::string text = std::string(kRangeStart) + std::to_string(range.first) + std::string(kRangeSeparator) +
                       std::to_string(range.last) + "\r\n";
    if (auto failure = platform::ReplaceNameSafely(RunJournalName(labelFileName), text)) return failure->error;
    return {};
}

Status ClearRun(std::string_view labelFileName) {
    Status removed = platform::RemoveFile(RunJournalName(labelFileName));
    if (!removed && removed.error().code == kFileNotFound) return {};
    return removed;
}

Result<std::optional<SerialRange>> UnfinishedRun(std::string_view labelFileName) {
    std::string name = RunJournalName(labelFileName);
    // Only a name with no entry at all means that no run was cut off.
    if (!platform::IsExistingFile(name)) {
        // Something else under the journal's name (a directory, a FIFO) cannot be read as one.
        if (platform::EntryOf(name)) return NoJournal(labelFileName);
        return std::optional<SerialRange>();
    }
    auto bytes = platform::ReadFileBytes(name, kMaxJournalBytes);
    if (!bytes) return NoJournal(labelFileName);
    std::optional<SerialRange> range = ParseRange(*bytes);
    if (!range) return NoJournal(labelFileName);
    return range;
}

// For the range 101 to 104 a stored 100 or 102 gives true, and a stored 104 gives false.
bool MayRepeatNumbers(const SerialRange& unfinished, std::int32_t storedSerial) { return storedSerial < unfinished.last; }

std::string InterruptedRunQuestion(const SerialRange& unfinished) {
    return "Lauf " + std::to_string(unfinished.first) + "-" + std::to_string(unfinished.last) +
           " wurde unterbrochen. Wurden diese Schilder gedruckt? <J/N>";
}

// The number is stored before the journal goes. If the read or the save fails, the function
// returns with the journal still in place, so the next run can ask again. When nothing was
// printed, the label file keeps its old number and the range can be used afresh.
Status SettleInterruptedRun(std::string_view labelFileName, const SerialRange& unfinished, bool printed) {
    if (printed) {
        YAL_TRY_ASSIGN(auto bytes, platform::ReadFileBytes(labelFileName, kMaxLabelFileBytes));
        if (auto failure = platform::SaveFileSafely(labelFileName, RewriteSerialNumber(bytes, std::to_string(unfinished.last))))
            return failure->error;
    }
    return ClearRun(labelFileName);
}

}  // namespace yal::label
