#include "utilities/punktor/interpreter.hpp"

#include <algorithm>

namespace yal::punktor {
namespace {

constexpr std::uint8_t kEscape = 0x1B;
// Downloaded characters are kept until this many have gathered; then those that neither the
// download areas nor the page under the head still name are let go.
constexpr std::size_t kDownloadsHeld = 4096;

// Keeps every page.
class KeepingSink : public PageSink {
public:
    explicit KeepingSink(PrintedPaper& paper) : paper_(paper) {}
    bool PageDone(const Page& page, const std::vector<DownloadedCharacter>&) override {
        paper_.pages.push_back(page);
        return true;
    }

private:
    PrintedPaper& paper_;
};

}  // namespace

ReadReport InterpretEscp(ByteSource& stream, const PrinterSettings& settings, PageSink& sink) {
    return Interpreter(stream, settings, sink, true).Run();
}

PrintedPaper InterpretEscp(std::string_view stream, const PrinterSettings& settings) {
    StringSource source(stream);
    PrintedPaper paper;
    KeepingSink sink(paper);
    Interpreter interpreter(source, settings, sink, false);
    paper.report = interpreter.Run();
    paper.pins = settings.pins;
    paper.downloads = interpreter.Downloads();
    return paper;
}

Interpreter::Interpreter(ByteSource& stream, const PrinterSettings& settings, PageSink& sink, bool forgetDownloads)
    : cursor_(stream), settings_(settings), sink_(sink), forgetDownloads_(forgetDownloads), state_(InitialState(settings.carriageWidth)),
      pageLength_(settings.pageLength) {
    paper_.pins = settings.pins;
    for (auto& set : downloadSets_) set.fill(kBuiltInCharacter);
    paper_.pages.push_back(Page{pageLength_, 0, {}, {}});
}

ReadReport Interpreter::Run() {
    while (!stopped_ && !cursor_.AtEnd()) {
        std::size_t start = cursor_.Position();
        if (!Step()) {
            paper_.report.cutBytes = cursor_.Position() - start + cursor_.SkipRest();
            break;
        }
        if (pageLimitReached_) {
            paper_.report.bytesAfterPageLimit = cursor_.SkipRest();
            break;
        }
        if (paper_.pages.size() > 1) HandOnFinishedPages();
    }
    HandOnFinishedPages();
    if (!stopped_) stopped_ = !sink_.PageDone(paper_.pages.back(), paper_.downloads);
    return paper_.report;
}

// Every page but the one under the head goes to the sink.
void Interpreter::HandOnFinishedPages() {
    const std::size_t finished = paper_.pages.size() - 1;
    for (std::size_t page = 0; page < finished && !stopped_; ++page) stopped_ = !sink_.PageDone(paper_.pages[page], paper_.downloads);
    paper_.pages.erase(paper_.pages.begin(), paper_.pages.begin() + static_cast<std::ptrdiff_t>(finished));
    if (forgetDownloads_ && paper_.downloads.size() > kDownloadsHeld) ForgetUnusedDownloads();
}

void Interpreter::ForgetUnusedDownloads() {
    std::vector<std::int32_t> renumbered(paper_.downloads.size(), kBuiltInCharacter);
    auto keep = [&](std::int32_t& download) {
        if (download == kBuiltInCharacter) return;
        std::int32_t& number = renumbered[static_cast<std::size_t>(download)];
        if (number == kBuiltInCharacter) number = 0;  // marked; numbered below
    };
    for (auto& set : downloadSets_)
        for (std::int32_t& download : set) keep(download);
    for (PrintedCharacter& character : paper_.pages.back().characters) keep(character.download);
    std::vector<DownloadedCharacter> kept;
    for (std::size_t old = 0; old < renumbered.size(); ++old) {
        if (renumbered[old] == kBuiltInCharacter) continue;
        renumbered[old] = static_cast<std::int32_t>(kept.size());
        kept.push_back(std::move(paper_.downloads[old]));
    }
    auto renumber = [&](std::int32_t& download) {
        if (download != kBuiltInCharacter) download = renumbered[static_cast<std::size_t>(download)];
    };
    for (auto& set : downloadSets_)
        for (std::int32_t& download : set) renumber(download);
    for (PrintedCharacter& character : paper_.pages.back().characters) renumber(character.download);
    paper_.downloads = std::move(kept);
}

bool Interpreter::Step() {
    std::uint8_t byte = cursor_.Next();
    if (byte == kEscape) return Escape();
    if (byte < 0x20) {
        ControlCode(byte);
        return true;
    }
    PrintCharacter(byte);
    return true;
}

void Interpreter::ControlCode(std::uint8_t code) {
    switch (code) {
        case 0x08: Backspace(); break;
        case 0x09: HorizontalTab(); break;
        case 0x0A: LineFeed(); break;
        case 0x0B: VerticalTab(); break;
        case 0x0C: FormFeed(); break;
        case 0x0D: CarriageReturn(); break;
        case 0x0E: state_.doubleWidthLine = true; break;
        case 0x0F: state_.condensed = true; break;
        case 0x12: state_.condensed = false; break;
        case 0x14: state_.doubleWidthLine = false; break;
        // NUL, the bell, select and deselect and cancel line leave nothing on paper.
        case 0x00:
        case 0x07:
        case 0x11:
        case 0x13:
        case 0x18: break;
        default: Unknown(1);
    }
}

void Interpreter::PrintCharacter(std::uint8_t code) {
    std::int32_t download = state_.userDefinedSet ? downloadSets_[DownloadSet()][code] : kBuiltInCharacter;
    // A user-defined set without the built-in characters copied in prints nothing where no
    // character was downloaded.
    bool blank = state_.userDefinedSet && download == kBuiltInCharacter && !romCopied_[DownloadSet()];
    PaperLength width = download == kBuiltInCharacter ? CharacterWidth(state_, code)
                                                      : DownloadedWidth(paper_.downloads[static_cast<std::size_t>(download)]);
    width += ExtraSpace(state_, settings_.pins);
    // A character that would pass the right margin goes to the start of the next line.
    if (x_ + width > state_.rightMargin && x_ > state_.leftMargin) {
        LineFeed();
        if (pageLimitReached_) return;
    }
    bool underline = state_.style & kUnderline;
    if (!blank && (code != ' ' || underline || download != kBuiltInCharacter)) {
        paper_.pages.back().characters.push_back(PrintedCharacter{x_, y_, width, code, PrintedStyle(state_), download, state_.nationalSet});
    }
    x_ += width;
}

void Interpreter::CarriageReturn() { x_ = state_.leftMargin; }

void Interpreter::HorizontalTab() {
    for (PaperLength stop : state_.tabStops) {
        PaperLength at = state_.leftMargin + stop;
        if (at <= x_) continue;
        // A stop beyond the right margin is not reached; the tab does nothing then.
        if (at < state_.rightMargin) x_ = at;
        return;
    }
}

void Interpreter::Backspace() {
    PaperLength back = CellWidth(state_) + ExtraSpace(state_, settings_.pins);
    if (x_ - back >= state_.leftMargin) x_ -= back;
}

void Interpreter::MoveTo(PaperLength x) {
    if (x >= state_.leftMargin && x < state_.rightMargin) x_ = x;
}

bool Interpreter::SetTabStops() {
    // Columns in the pitch of the moment, ascending; NUL or a column not beyond the one
    // before ends the list, and more than 32 stops are passed over.
    std::vector<PaperLength> stops;
    PaperLength cell = CellWidth(state_) + ExtraSpace(state_, settings_.pins);
    int previous = 0;
    for (;;) {
        std::uint8_t column = 0;
        if (!cursor_.TakeByte(column)) return false;
        if (column == 0 || column <= previous) break;
        previous = column;
        if (stops.size() < 32) stops.push_back(column * cell);
    }
    state_.tabStops = std::move(stops);
    return true;
}

bool Interpreter::SetMargin(bool left) {
    std::uint8_t columns = 0;
    if (!cursor_.TakeByte(columns)) return false;
    PaperLength at = columns * (CellWidth(state_) + ExtraSpace(state_, settings_.pins));
    // A margin that would leave no room between the two, or lie beyond the carriage, is
    // refused as the printer refuses it.
    if (left && at < state_.rightMargin) state_.leftMargin = at;
    if (!left && at > state_.leftMargin && at <= settings_.carriageWidth) state_.rightMargin = at;
    x_ = std::clamp(x_, state_.leftMargin, state_.rightMargin);
    return true;
}

}  // namespace yal::punktor
