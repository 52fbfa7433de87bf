#include "utilities/punktor/interpreter.hpp"

#include <algorithm>

namespace yal::punktor {
namespace {

constexpr std::uint8_t kEscape = 0x1B;

}  // namespace

PrintedPaper InterpretEscp(std::string_view stream, const PrinterSettings& settings) {
    return Interpreter(stream, settings).Run();
}

Interpreter::Interpreter(std::string_view stream, const PrinterSettings& settings)
    : cursor_(stream), settings_(settings), state_(InitialState(settings.carriageWidth)), pageLength_(settings.pageLength) {
    paper_.pins = settings.pins;
    for (auto& set : downloadSets_) set.fill(kBuiltInCharacter);
    paper_.pages.push_back(Page{pageLength_, 0, {}, {}});
}

PrintedPaper Interpreter::Run() && {
    while (!cursor_.AtEnd()) {
        std::size_t start = cursor_.Position();
        if (!Step()) {
            paper_.report.cutBytes = cursor_.Position() - start + cursor_.Remaining();
            break;
        }
        if (pageLimitReached_) {
            paper_.report.bytesAfterPageLimit = cursor_.Remaining();
            break;
        }
    }
    return std::move(paper_);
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
