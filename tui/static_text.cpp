/*
 * Shows text in wrapped, optionally centred lines, and captions that hand the focus to a linked
 * view. StaticText wraps its text afresh through Layout on every Draw and takes no events. Label
 * draws a single line from its own copy of the caption and sets an event mask again, to select the
 * link on a click or hot key and to follow its focus.
 */
#include "tui/static_text.hpp"

#include "tui/group.hpp"

namespace yal::tui {

namespace {
constexpr char kCentre = 3;
constexpr char kBreak = 13;
}

StaticText::StaticText(const Rect& bounds, std::string text) : View(bounds), text_(std::move(text)) {
    growMode |= gfGrowHiX;
    eventMask = 0;
}

void StaticText::SetText(std::string text) {
    text_ = std::move(text);
    DrawView();
}

std::vector<std::pair<int, std::string>> StaticText::Layout(std::string_view text, int width) {
    std::vector<std::pair<int, std::string>> lines;
    // With a width of 0 the wrapping loop below would never shorten the paragraph and would not
    // end.
    if (width <= 0) return lines;
    auto place = [&](std::string_view line, bool centre) {
        int left = centre ? std::max(0, (width - static_cast<int>(line.size())) / 2) : 0;
        lines.emplace_back(left, std::string(line));
    };
    std::size_t begin = 0;
    // The <= gives an empty text, or one that ends in a break, a last empty line.
    while (begin <= text.size()) {
        std::size_t stop = text.find_first_of("\r\n", begin);
        std::string_view paragraph = text.substr(begin, stop == std::string_view::npos ? std::string_view::npos : stop - begin);
        // The mark holds for the whole paragraph, so each line wrapped from it is centred.
        bool centre = !paragraph.empty() && paragraph.front() == kCentre;
        if (centre) paragraph.remove_prefix(1);
        while (static_cast<int>(paragraph.size()) > width) {
            // A space at index width still counts, because the text before it just fits: "the
            // quick fox" in width 9 is cut at 9 into "the quick" and "fox". Without a usable space
            // the word itself is split.
            std::size_t cut = paragraph.rfind(' ', static_cast<std::size_t>(width));
            if (cut == std::string_view::npos || cut == 0) cut = static_cast<std::size_t>(width);
            place(paragraph.substr(0, cut), centre);
            paragraph.remove_prefix(cut);
            while (!paragraph.empty() && paragraph.front() == ' ') paragraph.remove_prefix(1);
        }
        place(paragraph, centre);
        if (stop == std::string_view::npos) break;
        begin = stop + 1;
        if (text[stop] == kBreak && begin < text.size() && text[begin] == '\n') ++begin;
    }
    return lines;
}

void StaticText::Draw() {
    std::uint8_t color = GetColor(1);
    auto lines = Layout(GetText(), size_.x);
    DrawBuffer b(size_.x);
    for (int y = 0; y < size_.y; ++y) {
        b.MoveChar(0, ' ', color, size_.x);
        if (y < static_cast<int>(lines.size()))
            b.MoveStr(lines[static_cast<std::size_t>(y)].first, lines[static_cast<std::size_t>(y)].second, color);
        WriteLine(0, y, size_.x, 1, b);
    }
}

// The base is initialised before caption_, so it gets its copy of the text before the move.
Label::Label(const Rect& bounds, std::string text, View* link)
    : StaticText(bounds, text), caption_(std::move(text)), link_(link) {
    options |= ofPreProcess | ofPostProcess;
    eventMask = evMouseDown | evKeyDown | evBroadcast;
}

void Label::Draw() {
    std::uint8_t color = GetColor(light_ ? 2 : 1);
    std::uint8_t hot = GetColor(3);
    DrawBuffer b(size_.x);
    b.MoveChar(0, ' ', color, size_.x);
    b.MoveCStr(1, caption_, color, hot);
    WriteLine(0, 0, size_.x, 1, b);
}

void Label::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evMouseDown) {
        if (link_ != nullptr) link_->Select();
        ClearEvent(event);
    } else if (event.what == evKeyDown) {
        std::uint8_t hot = HotKey(caption_);
        if (hot == 0 || link_ == nullptr) return;
        // A plain letter counts only in the post-process phase, after the focused view has had its
        // chance to take it as typed text; the Alt form works in any phase.
        bool plain = owner_ != nullptr && owner_->phase() == Group::Phase::PostProcess &&
                     UpperCaseChar(event.CharCode()) == hot && event.CharCode() != 0;
        if (GetAltCode(hot) == event.keyCode || plain) {
            link_->Select();
            ClearEvent(event);
        }
    } else if (event.what == evBroadcast &&
               (event.command == cmReceivedFocus || event.command == cmReleasedFocus)) {
        // The link's own state is asked, whichever view the broadcast is about.
        bool light = link_ != nullptr && link_->GetState(sfFocused);
        if (light != light_) {
            light_ = light;
            DrawView();
        }
    }
}

}  // namespace yal::tui
