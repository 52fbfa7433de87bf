/*
 * Searches the clusters of a volume in ascending order for a pattern and reports hits and notable
 * table entries on the console and, if there are report files, in the result file. For each
 * cluster Run looks for Esc, reports the status, fetches the bytes and passes them to
 * SearchCluster; a candidate still open at the end goes on to SearchOnInChain. Both send their
 * matches to ReportHit, which drops those without an owner and may ask the user whether to
 * continue. A false result means the user stopped, an error that a report could not be written.
 * The matcher's callback can only return a bool, so such an error travels past it in failure_.
 */
#include "disk/clustrax/cluster_scan.hpp"

#include <algorithm>

#include "common/port_routines.hpp"
#include "platform/terminal/input_event.hpp"

namespace yal::clustrax {
namespace {

// Looking at the keyboard costs a terminal round trip; a few times a second is as quick
// as a person can tell.
constexpr auto kKeyPollInterval = std::chrono::milliseconds(25);
// How often the matcher looks at what the disk holds to choose the byte it skips to.
constexpr std::uint32_t kSampleEvery = 256;
constexpr std::uint8_t kWindowAttribute = 0x17;
constexpr std::uint8_t kHitAttribute = 0x1E;

// Changes ASCII letters only; other bytes, scan codes among them, come back as they are.
std::uint8_t UpperLetter(std::uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c; }

}  // namespace

// Apart from the matcher and the runs, the scan only refers to what it is given, so those objects
// must outlive it. reports may be null; output then goes to the console alone.
ClusterScan::ClusterScan(Console& console, ScanScreen& screen, const Settings& settings, fat::Volume& volume,
                         const fat::ClusterOwners& owners, const fat::WorkingMemory& memory, ReportFiles* reports,
                         const std::string& pattern)
    : console_(console), screen_(screen), settings_(settings), volume_(volume), runs_(volume), owners_(owners), memory_(memory),
      reports_(reports), matcher_(pattern) {}

Result<ScanEnd> ClusterScan::Run() {
    const fat::VolumeParameters& p = volume_.parameters();
    for (std::uint32_t cluster = 2;; ++cluster) {
        if (EscapePressed()) return ScanEnd::Cancelled;
        if (cluster >= volume_.ClusterLimit()) return ScanEnd::EndOfDisk;
        // Comes before the read, so that the status of a cluster is reported even if its bytes
        // cannot be read.
        YAL_TRY(ReportStatus(cluster));
        if (settings_.statusLine && !console_.Plain()) screen_.ShowStatusBar(StatusBarLine(p, cluster));
        // A cluster that cannot be read is passed over: searching what the buffer held
        // before would name hits that are not there.
        std::span<const std::uint8_t> bytes = runs_.Read(cluster, volume_.currentBuffer());
        screen_.ShowFreeMemory(memory_.Free());
        if (bytes.empty()) continue;
        // Samples clusters 2, 258, 514 and so on. If one of these is unreadable, the loop has
        // already moved on and the earlier choice stays in force until the next sample.
        if ((cluster - 2) % kSampleEvery == 0) matcher_.ChooseRareByte(bytes);
        YAL_TRY_ASSIGN(bool goOn, SearchCluster(cluster, bytes));
        if (!goOn) return ScanEnd::Cancelled;
    }
}

// Takes waiting keys off the queue until it meets Esc, so other keys pressed during the scan are
// lost. Between two polls it answers false without touching the console.
bool ClusterScan::EscapePressed() {
    if (console_.Plain()) return false;
    auto now = std::chrono::steady_clock::now();
    if (now - lastKeyPoll_ < kKeyPollInterval) return false;
    lastKeyPoll_ = now;
    while (auto key = console_.PollKey())
        if (key->keyCode == platform::key::Esc) return true;
    return false;
}

// Free and bad clusters are reported only if the settings ask for it, reserved ones regardless;
// other entries produce no output. A failed write to the result file is returned and ends the
// scan.
Status ClusterScan::ReportStatus(std::uint32_t cluster) {
    std::uint16_t value = volume_.table().Entry(cluster);
    ClusterStatus status;
    if (value == fat::entry::Free && settings_.reportFree)
        status = ClusterStatus::Free;
    else if (value == fat::entry::Bad && settings_.reportBad)
        status = ClusterStatus::Bad;
    else if (value >= fat::entry::FirstReserved && value <= fat::entry::LastReserved)
        status = ClusterStatus::Reserved;
    else
        return {};
    std::string line = StatusReportLine(volume_.parameters(), cluster, status);
    console_.WriteLine(line);
    if (reports_) return reports_->AppendToResult({" " + line});
    return {};
}

Result<bool> ClusterScan::SearchCluster(std::uint32_t cluster, std::span<const std::uint8_t> bytes) {
    const std::size_t length = matcher_.length();
    // end is the position just behind the match: with a 5-byte pattern and end 12 the hit begins
    // at 7.
    auto onMatch = [&](std::size_t end) {
        Result<bool> goOn = ReportHit(cluster, static_cast<std::uint32_t>(end - length));
        if (!goOn) failure_ = goOn.error();
        return goOn.ok() && *goOn;
    };
    PatternMatcher::ScanEnd end = matcher_.Scan(bytes, 0, onMatch);
    // Must be tested before end.stopped: an error also makes the callback return false and would
    // otherwise pass for the user's wish to stop.
    if (failure_) return *failure_;
    if (end.stopped) return false;
    if (end.state == 0) return true;
    return SearchOnInChain(cluster, end.state);
}

// Candidates still open at the end of the cluster go on in its chain. Only the first
// length − 1 bytes there can end a hit that began in this cluster; with clusters smaller
// than the pattern that may take more than one look-ahead cluster.
Result<bool> ClusterScan::SearchOnInChain(std::uint32_t cluster, std::uint8_t state) {
    const std::size_t length = matcher_.length();
    const std::size_t bytesPerCluster = volume_.parameters().BytesPerCluster();
    std::vector<std::uint8_t>& lookAhead = volume_.lookAheadBuffer();
    std::size_t consumed = 0;
    std::uint32_t next = cluster;
    // A state of 0 means that no candidate is open any more. The sum on the left avoids computing
    // length - 1, which would wrap for a length of 0.
    while (state != 0 && consumed + 1 < length) {
        next = volume_.NextInChain(next);
        // At the end of the chain, or if the next cluster cannot be read, the open candidates are
        // dropped and the scan goes on.
        if (next == 0 || !volume_.ReadCluster(next, lookAhead)) return true;
        // A match that begins in the look-ahead cluster is found when the scan reaches that
        // cluster itself; reading further here would report it twice.
        std::size_t take = std::min(bytesPerCluster, length - 1 - consumed);
        auto onMatch = [&](std::size_t end) {
            // Counts from the start of the cluster where the hit began. With 512-byte clusters, a
            // 5-byte pattern and end 2 in the first look-ahead cluster this is 512 + 0 + 2 - 5 =
            // 509: three bytes here, two in the next.
            auto offset = static_cast<std::uint32_t>(bytesPerCluster + consumed + end - length);
            Result<bool> goOn = ReportHit(cluster, offset);
            if (!goOn) failure_ = goOn.error();
            return goOn.ok() && *goOn;
        };
        PatternMatcher::ScanEnd end = matcher_.Scan(std::span(lookAhead).first(take), state, onMatch);
        if (failure_) return *failure_;
        if (end.stopped) return false;
        state = end.state;
        consumed += take;
    }
    return true;
}

Result<bool> ClusterScan::ReportHit(std::uint32_t cluster, std::uint32_t offset) {
    // The owner is looked up with the end of the hit, which for a straddling hit lies beyond the
    // cluster's size.
    fat::ClusterOwner owner = owners_.Find(cluster, offset + static_cast<std::uint32_t>(matcher_.length()));
    if (owner.kind == fat::OwnerKind::NotFound) return true;
    Hit hit;
    hit.cluster = cluster;
    hit.fileOffset = owner.offset + offset;
    hit.path = owner.path;
    hit.deleted = owner.deleted && owner.kind == fat::OwnerKind::InFile;
    console_.WriteLine();
    console_.SetAttribute(kHitAttribute);
    for (const std::string& line : ConsoleHitLines(volume_.parameters(), hit)) console_.WriteLine(line);
    // Set back before the report is written, so that an early return on a failed write does not
    // leave the hit colour behind.
    console_.SetAttribute(kWindowAttribute);
    if (reports_) {
        if (Status written = reports_->AppendToResult(ResultFileHitLines(volume_.parameters(), hit)); !written)
            return written.error();
    }
    // By now the hit is on the console and in the result file, so answering N loses nothing.
    if (settings_.noQuestion) return true;
    return AskToGoOn();
}

// Asks in German whether to search on and waits for J or N in either case; other keys are ignored
// and the wait goes on. True means continue.
bool ClusterScan::AskToGoOn() {
    console_.WriteLine();
    if (settings_.alarm) Beep3();
    console_.Write("weitersuchen (j/n) ? ");
    std::uint8_t answer = 0;
    while (answer != 'J' && answer != 'N') {
        if (console_.Plain()) {
            answer = UpperLetter(console_.ReadAnswerKey());
        } else {
            platform::InputEvent key = console_.WaitKey();
            // for an extended key its second byte, the scan code, counts
            std::uint8_t c = key.character() != 0 ? key.character() : key.scanCode();
            // Once the input has ended no answer can come, so this counts as N; otherwise the loop
            // might never finish.
            answer = console_.InputEnded() ? 'N' : UpperLetter(c);
        }
    }
    console_.WriteLine();
    if (answer == 'N') return false;
    console_.WriteLine();
    return true;
}

}  // namespace yal::clustrax
