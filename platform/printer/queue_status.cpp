#include "platform/printer/queue_status.hpp"

#include <array>
#include <string_view>

namespace yal::platform {
namespace {

constexpr std::uint8_t kReady = 0x90;       // not busy, selected
constexpr std::uint8_t kNotSelected = 0x08;  // busy, not selected, I/O error
constexpr std::uint8_t kPaperOut = 0x28;     // as kNotSelected, and out of paper

enum class Severity { Unstated, Report, Warning, Error };

struct Reason {
    std::string_view keyword;
    Severity severity;
};

// A reason keyword may carry its severity as a suffix; schedulers often leave it out.
Reason SplitReason(std::string_view reason) {
    constexpr std::array<std::pair<std::string_view, Severity>, 3> kSuffixes = {
        {{"-report", Severity::Report}, {"-warning", Severity::Warning}, {"-error", Severity::Error}}};
    for (auto [suffix, severity] : kSuffixes)
        if (reason.ends_with(suffix)) return {reason.substr(0, reason.size() - suffix.size()), severity};
    return {reason, Severity::Unstated};
}

bool IsOneOf(std::string_view keyword, std::initializer_list<std::string_view> keywords) {
    for (std::string_view candidate : keywords)
        if (keyword == candidate) return true;
    return false;
}

bool IsPaperReason(std::string_view keyword) { return IsOneOf(keyword, {"media-empty", "media-needed"}); }

// What keeps a printer from printing even while its queue is idle: any reason its printer
// calls an error, and the known ones however they are marked, unless as a warning (the
// printer still prints). Other reasons without a severity come and go while a job prints
// ("connecting-to-device").
bool StopsPrinting(const Reason& reason) {
    if (reason.severity == Severity::Warning) return false;
    if (reason.severity == Severity::Error) return true;
    return IsPaperReason(reason.keyword) ||
           IsOneOf(reason.keyword, {"offline", "paused", "shutdown", "media-jam", "cover-open", "door-open"});
}

}  // namespace

std::uint8_t BiosStatusFromQueue(const QueueAttributes& queue) {
    bool stopped = false, paperOut = false;
    std::string_view reasons = queue.reasons;
    while (!reasons.empty()) {
        std::size_t comma = reasons.find(',');
        Reason reason = SplitReason(reasons.substr(0, comma));
        reasons = comma == std::string_view::npos ? std::string_view() : reasons.substr(comma + 1);
        if (!StopsPrinting(reason)) continue;
        stopped = true;
        paperOut = paperOut || IsPaperReason(reason.keyword);
    }
    if (paperOut) return kPaperOut;
    bool working = queue.state == "3" || queue.state == "4";
    if (stopped || !working || queue.accepting != "true") return kNotSelected;
    return kReady;
}

}  // namespace yal::platform
