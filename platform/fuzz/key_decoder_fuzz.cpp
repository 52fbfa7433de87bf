// The key decoder reads whatever the terminal sends, and a terminal's bytes arrive split
// wherever the kernel cut them: any bytes must decode, the same events must come out however
// they were split, and a flush must leave nothing held (but for what may begin the end mark
// of a paste still coming in).

#include <tuple>
#include <vector>

#include "platform/terminal/key_decoder.hpp"
#include "platform/testing/fuzz_driver.hpp"

namespace {

using yal::platform::InputEvent;
using yal::platform::KeyDecoder;

auto Fields(const InputEvent& e) {
    return std::tuple(e.kind, e.keyCode, e.shiftState, e.column, e.row, e.buttons, e.pastedText);
}

std::vector<InputEvent> Drain(KeyDecoder& decoder) {
    std::vector<InputEvent> events;
    while (std::optional<InputEvent> event = decoder.Next()) events.push_back(*event);
    return events;
}

// Feeds the bytes in pieces of the given length, then declares the input quiet.
std::vector<InputEvent> Decode(const std::string& bytes, std::size_t piece) {
    KeyDecoder decoder;
    for (std::size_t at = 0; at < bytes.size(); at += piece) decoder.Feed(std::string_view(bytes).substr(at, piece));
    decoder.Flush();
    if (decoder.Holding() && !decoder.Pasting()) yal::fuzz::Finding("bytes held after a flush");
    return Drain(decoder);
}

bool SameEvents(const std::vector<InputEvent>& a, const std::vector<InputEvent>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Fields(a[i]) != Fields(b[i])) return false;
    return true;
}

void CheckKeyDecoder(const std::string& input) {
    std::vector<InputEvent> whole = Decode(input, input.size() + 1);
    if (whole.size() > input.size()) yal::fuzz::Finding("more events than bytes");
    if (!SameEvents(whole, Decode(input, 1))) yal::fuzz::Finding("byte-by-byte input decoded differently");
    if (!SameEvents(whole, Decode(input, 3))) yal::fuzz::Finding("input in pieces of three decoded differently");
}

std::vector<std::string> Seeds() {
    return {"\x1b[A\x1b[1;5D\x1b[15~\x1b[<0;12;5M\x1b[<0;12;5m\x1bOP\x1b[[A",
            "a\xc3\xa4\xe2\x94\x80\x1bx\x1b\x1b\x1b[M !!\x1b[200~text\x1b[201~",
            "\x1b[1;2P\x1b[3;3~\x1b[Z\x1b[a\x1bOM\x1b[<64;1;1M\x1b[<65;99999999;3M", ""};
}

std::vector<std::string> Tokens() {
    return {"\x1b", "\x1b[", "\x1bO", "\x1b[[", "\x1b[<", ";", "~", "M", "m", "^", "$", "1;", "5", "99999999999",
            "-1", "\xc3", "\xe2\x94", "\xf0\x9f\x98", "\x7f", "\r", "\n", "\x00", "A", "Z", "[", "?",
            "\x1b[200~", "\x1b[201~", "200~", "201~"};
}

}  // namespace

YAL_FUZZ_MAIN(CheckKeyDecoder, Seeds, Tokens)
