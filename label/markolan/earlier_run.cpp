#include "label/markolan/earlier_run.hpp"

#include <chrono>
#include <optional>
#include <string>

#include "common/hex_text.hpp"
#include "label/exit_codes.hpp"
#include "label/run_journal.hpp"
#include "label/markolan/run_messages.hpp"
#include "platform/cp437.hpp"
#include "platform/files/file_lock.hpp"

namespace yal::label {
namespace {

constexpr std::uint8_t kEsc = 0x1B;

// J or N; none when the user pressed Esc or the input ended.
std::optional<bool> AskWhetherPrinted(Console& console, const SerialRange& range) {
    for (;;) {
        console.Write(InterruptedRunQuestion(range) + " ");
        std::uint8_t key = console.ReadAnswerKey();
        if (console.InputEnded() || key == kEsc) {
            console.WriteLine();
            return std::nullopt;
        }
        std::string answer = UpperCase(std::string(1, static_cast<char>(key)));
        console.WriteLine(answer);
        if (answer == "J") return true;
        if (answer == "N") return false;
    }
}

std::string RangeText(const SerialRange& range) {
    return std::to_string(range.first) + "-" + std::to_string(range.last);
}

// The stored number put a new file under the name while the run held the old one's lock: the
// lock moves to the new file before the old one is let go, or a run started meanwhile would
// lock the new file and print the same numbers. One that took it first in that moment is
// printing from the name now: this run stops.
Status FollowTheStoredFile(LabelJob& job) {
    auto lock = platform::FileLock::Acquire(job.commandLine.labelName, std::chrono::milliseconds(0));
    if (!lock && lock.error().code == platform::kLockViolation) {
        ErrorPause(job.console, "Die Labeldatei ist von einem anderen Druck belegt !", job.run, exit_code::kLabelFileBusy);
        return {};
    }
    if (!lock) return lock.error();
    job.labelLock = std::move(*lock);
    return {};
}

}  // namespace

Status SettleEarlierRun(LabelJob& job, std::int32_t& serial) {
    Console& console = job.console;
    const std::string& name = job.commandLine.labelName;
    auto unfinished = UnfinishedRun(name);
    if (!unfinished) {
        ErrorPause(console, unfinished.error().message + Cp437(" !\r\nBitte prüfen und löschen."), job.run,
                   exit_code::kRunInterrupted);
        return {};
    }
    if (!*unfinished) return {};
    const SerialRange range = **unfinished;
    // The run stored its number and was ended before it removed its journal.
    if (!MayRepeatNumbers(range, serial)) return ClearRun(name);
    if (console.Plain()) {
        ErrorPause(console,
                   "Lauf " + RangeText(range) + " wurde unterbrochen - ohne Terminal wird nichts gedruckt !\r\n"
                   "Bitte den Seriendruck am Terminal oder in YAL starten und die Frage beantworten.",
                   job.run, exit_code::kRunInterrupted);
        return {};
    }
    std::optional<bool> printed = AskWhetherPrinted(console, range);
    if (!printed) {
        ErrorPause(console, "Lauf " + RangeText(range) + " bleibt offen - nichts gedruckt !", job.run,
                   exit_code::kRunInterrupted);
        return {};
    }
    if (Status settled = SettleInterruptedRun(name, range, *printed); !settled) return settled;
    if (!*printed) return {};
    serial = range.last;
    return FollowTheStoredFile(job);
}

}  // namespace yal::label
