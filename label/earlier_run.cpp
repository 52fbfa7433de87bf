/*
 * Settles a run of the same label that was interrupted, before its numbers are used again. The
 * journal gives the range; if its numbers might be repeated, the user says whether they were
 * printed, and the answer settles the journal and may move serial on. Where the question stays
 * open, ErrorPause gets job.run and the exit code, but the returned Status is still a success.
 */
#include "label/earlier_run.hpp"

#include <optional>
#include <string>

#include "common/hex_text.hpp"
#include "label/exit_codes.hpp"
#include "label/run_journal.hpp"
#include "label/run_messages.hpp"
#include "platform/cp437.hpp"

namespace yal::label {
namespace {

constexpr std::uint8_t kEsc = 0x1B;

// J or N; none when the user pressed Esc or the input ended.
std::optional<bool> AskWhetherPrinted(Console& console, const SerialRange& range) {
    for (;;) {
        console.Write(InterruptedRunQuestion(range) + " ");
        std::uint8_t key = console.ReadAnswerKey();
        // The end of input must leave the loop, because any key but J, N or Esc asks again.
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

}  // namespace

Status SettleEarlierRun(LabelJob& job, std::int32_t& serial) {
    Console& console = job.console;
    const std::string& name = job.commandLine.labelName;
    // An error means the journal could not be evaluated; an empty optional inside a good result
    // means no run is open.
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
    // The journal is settled first, so a failure leaves serial unchanged. For the range 120-139, J
    // then sets serial to 139, and N keeps the caller's value.
    if (Status settled = SettleInterruptedRun(name, range, *printed); !settled) return settled;
    if (*printed) serial = range.last;
    return {};
}

}  // namespace yal::label
