/*
 * Feeds raw terminal bytes to the key decoder and compares the events it gives back. Bytes go in
 * through Feed in pieces of any size, and Next hands out finished events until none is left. What
 * is still ambiguous, such as a lone escape, stays held until more bytes arrive or Flush reports
 * that the time ran out. A bracketed paste is the exception: Flush does not end it, only its end
 * mark or FinishInput does.
 */
#include "platform/terminal/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace yal::platform {
namespace {

// Treats the bytes as a complete input: Flush comes before the first Next, so a trailing escape
// becomes a key instead of staying held.
std::vector<std::uint16_t> Decode(std::string_view bytes) {
    KeyDecoder decoder;
    decoder.Feed(bytes);
    decoder.Flush();
    std::vector<std::uint16_t> codes;
    while (auto event = decoder.Next()) codes.push_back(event->keyCode);
    return codes;
}

// A key code holds the scan code in its high byte and the code page 437 character in its low byte:
// 0x1E61 is scan code 1E with the character a (61).
struct Sequence {
    const char* bytes;
    std::uint16_t code;
};

TEST(KeyDecoder, RealTerminalSequences) {
    // In the xterm forms the number after the semicolon is the modifier: 2 is Shift, 3 Alt, 5
    // Ctrl. Where a key has no shifted code, as Up or Ins, the plain code is expected. Alt with a
    // letter or digit arrives as escape plus the character and gives a zero low byte. Literals
    // such as "\x1b" "f" are split because the hex escape would otherwise swallow the f.
    const Sequence cases[] = {
        // xterm
        {"\x1bOP", key::F(1)}, {"\x1bOS", key::F(4)}, {"\x1b[15~", key::F(5)}, {"\x1b[21~", key::F(10)},
        {"\x1b[23~", key::F(11)}, {"\x1b[24~", key::F(12)}, {"\x1b[1;2P", key::ShiftF(1)},
        {"\x1b[15;5~", key::CtrlF(5)}, {"\x1b[1;3Q", key::AltF(2)}, {"\x1b[24;2~", key::ShiftF(12)},
        {"\x1b[A", key::Up}, {"\x1b[B", key::Down}, {"\x1b[C", key::Right}, {"\x1b[D", key::Left},
        {"\x1bOA", key::Up}, {"\x1b[H", key::Home}, {"\x1b[F", key::End}, {"\x1b[1;5D", key::CtrlLeft},
        {"\x1b[1;5C", key::CtrlRight}, {"\x1b[1;2A", key::Up}, {"\x1b[5~", key::PgUp}, {"\x1b[6~", key::PgDn},
        {"\x1b[5;5~", key::CtrlPgUp}, {"\x1b[6;5~", key::CtrlPgDn}, {"\x1b[2~", key::Ins}, {"\x1b[3~", key::Del},
        {"\x1b[2;5~", key::CtrlIns}, {"\x1b[3;5~", key::CtrlDel}, {"\x1b[2;2~", key::Ins}, {"\x1b[Z", key::ShiftTab},
        {"\x1b[1;5H", key::CtrlHome}, {"\x1b[1;5F", key::CtrlEnd}, {"\x1b[1;3A", key::AltUp},
        // Linux console
        {"\x1b[[A", key::F(1)}, {"\x1b[[E", key::F(5)}, {"\x1b[17~", key::F(6)}, {"\x1b[1~", key::Home},
        {"\x1b[4~", key::End}, {"\x1b[25~", key::ShiftF(1)}, {"\x1b[34~", key::ShiftF(8)},
        // rxvt
        {"\x1b[11~", key::F(1)}, {"\x1b[7~", key::Home}, {"\x1b[8~", key::End},
        // plain keys
        {"\r", key::Enter}, {"\t", key::Tab}, {"\x7f", key::Backspace}, {"\x1b", key::Esc}, {" ", key::Space},
        {"a", 0x1E61}, {"A", 0x1E41}, {"x", 0x2D78}, {"1", 0x0231}, {"\x01", 0x1E01}, {"\x18", 0x2D18},
        {"\x11", 0x1011}, {"\x0b", 0x250B},
        // Alt+letter and Alt+digit
        {"\x1bx", 0x2D00}, {"\x1bX", 0x2D00}, {"\x1b" "f", 0x2100}, {"\x1b" "1", 0x7800}, {"\x1b" "0", 0x8100},
        // umlauts typed in UTF-8
        {"ä", 0x2884}, {"Ö", 0x2799}, {"ü", 0x1A81}, {"ß", 0x0CE1},
    };
    for (const Sequence& c : cases) {
        std::vector<std::uint16_t> codes = Decode(c.bytes);
        ASSERT_EQ(codes.size(), 1u) << c.bytes + 1;
        // The leading escape is left out of the message, so that printing a failure does not send
        // the sequence to the terminal.
        EXPECT_EQ(codes[0], c.code) << "sequence " << (c.bytes[0] == 0x1b ? c.bytes + 1 : c.bytes);
    }
}

TEST(KeyDecoder, ShiftAndCtrlStatesComeWithTheKeys) {
    KeyDecoder decoder;
    decoder.Feed("\x1b[1;2B\x1b[2;2~\x1b[3;5~");
    auto down = decoder.Next();
    auto ins = decoder.Next();
    auto del = decoder.Next();
    ASSERT_TRUE(down && ins && del);
    // Shift+Down has the same key code as Down, so the shift state is the only trace of the
    // modifier.
    EXPECT_TRUE(down->shiftState & shift::LeftShift);
    EXPECT_TRUE(ins->shiftState & shift::LeftShift);
    EXPECT_EQ(ins->keyCode, key::Ins);
    EXPECT_TRUE(del->shiftState & shift::Ctrl);
}

TEST(KeyDecoder, SequenceSplitAcrossReadsIsOneKey) {
    KeyDecoder decoder;
    decoder.Feed("\x1b[");
    EXPECT_FALSE(decoder.Next());
    // The unfinished sequence is kept, not given out as Esc and a bracket. No Flush may come
    // between the pieces here, as it would end the wait.
    EXPECT_TRUE(decoder.Holding());
    decoder.Feed("1;5");
    EXPECT_FALSE(decoder.Next());
    decoder.Feed("C");
    auto event = decoder.Next();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->keyCode, key::CtrlRight);
    EXPECT_FALSE(decoder.Holding());
}

TEST(KeyDecoder, LoneEscapeIsEscOnlyAfterTheTimeOut) {
    KeyDecoder decoder;
    decoder.Feed("\x1b");
    // At this point the byte could still begin a sequence or an Alt key, so no event may appear
    // until Flush stands in for the time-out.
    EXPECT_FALSE(decoder.Next());
    decoder.Flush();
    auto event = decoder.Next();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->keyCode, key::Esc);
}

TEST(KeyDecoder, SplitUtf8CharacterWaitsForItsSecondByte) {
    KeyDecoder decoder;
    // C3 A4 is ä in UTF-8, which is 84 in code page 437; the first byte alone must not produce a
    // character.
    decoder.Feed("\xc3");
    EXPECT_FALSE(decoder.Next());
    decoder.Feed("\xa4");
    auto event = decoder.Next();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->character(), 0x84);
}

// In code page 437 some printable characters (§ ¶ ← ◄ ♪ ...) stand where the control codes
// are; typed, they must stay characters and never act as Ctrl keys, Enter, Backspace or Esc.
TEST(KeyDecoder, TypedCharactersOnControlPositionsCarryNoScanCode) {
    // The high byte is zero in each code, which is what separates a typed ♪ (000D) from Enter, and
    // a typed ← (001B) from Esc.
    EXPECT_EQ(Decode("§¶←◄♪◘⌂"), (std::vector<std::uint16_t>{0x0015, 0x0014, 0x001B, 0x0011, 0x000D, 0x0008, 0x007F}));
    EXPECT_EQ(Decode("\x1b§"), (std::vector<std::uint16_t>{0x0015}));  // Alt-§
    // The control codes themselves are still the keys they stand for.
    EXPECT_EQ(Decode("\x15\r"), (std::vector<std::uint16_t>{0x1615, key::Enter}));
}

TEST(KeyDecoder, SeveralKeysInOneRead) {
    EXPECT_EQ(Decode("ab\x1b[Ac\r"), (std::vector<std::uint16_t>{0x1E61, 0x3062, key::Up, 0x2E63, key::Enter}));
    // A second escape does not make an Alt key of the first: both come out as Esc.
    EXPECT_EQ(Decode("\x1b\x1b"), (std::vector<std::uint16_t>{key::Esc, key::Esc}));
}

TEST(KeyDecoder, SgrMouseReports) {
    KeyDecoder decoder;
    // A report holds button, column and row; M is a press and m a release. Button 0 is left, 2
    // right, 32 added means motion, and 64 is the wheel turned up. Reports count from 1 and events
    // from 0, so 10;5 becomes column 9, row 4.
    decoder.Feed("\x1b[<0;10;5M\x1b[<0;10;5m\x1b[<32;11;5M\x1b[<2;1;1M\x1b[<64;3;3M");
    auto down = decoder.Next();
    auto up = decoder.Next();
    auto drag = decoder.Next();
    auto right = decoder.Next();
    auto wheel = decoder.Next();
    ASSERT_TRUE(down && up && drag && right && wheel);
    EXPECT_EQ(down->kind, EventKind::MouseDown);
    EXPECT_EQ(down->column, 9);
    EXPECT_EQ(down->row, 4);
    EXPECT_EQ(down->buttons, mouse_button::Left);
    EXPECT_EQ(up->kind, EventKind::MouseUp);
    EXPECT_EQ(drag->kind, EventKind::MouseMove);
    EXPECT_EQ(drag->column, 10);
    EXPECT_EQ(right->buttons, mouse_button::Right);
    EXPECT_EQ(wheel->kind, EventKind::MouseWheelUp);
}

TEST(KeyDecoder, UnknownSequenceIsDroppedWithoutLosingTheNextKey) {
    // The sequence has to be consumed up to its final ~, or the digits would turn up as typed keys
    // before the a.
    EXPECT_EQ(Decode("\x1b[99~a"), (std::vector<std::uint16_t>{0x1E61}));
}

// What a pasted text gives: the events in order, a paste as "paste:" and its text.
std::vector<std::string> EventsOf(KeyDecoder& decoder) {
    // Takes out every event that is ready and leaves the decoder usable, so a test can go on
    // feeding it.
    std::vector<std::string> events;
    while (auto event = decoder.Next()) {
        if (event->kind == EventKind::Paste)
            events.push_back("paste:" + event->pastedText);
        else
            events.push_back("key:" + std::to_string(event->keyCode));
    }
    return events;
}

// CR, LF and CR LF each become one CR LF. Control bytes other than tabs and line ends are dropped,
// so an escape sequence in the text leaves only its printable rest: \x1b[A becomes [A. A character
// missing from code page 437, such as the euro sign, becomes a question mark. The keys around a
// paste appear as decimal codes: 7777 is 0x1E61, a, and 11875 is 0x2E63, c.
TEST(KeyDecoder, ABracketedPasteIsOneTextAndNoKeys) {
    struct Case {
        const char* what;
        std::vector<std::string> feeds;  // as the bytes arrive
        std::vector<std::string> events;
    } cases[] = {
        {"lines and indents", {"\x1b[200~  a\r    b\n\tc\x1b[201~"}, {"paste:  a\r\n    b\r\n\tc"}},
        {"CR LF stays one line end", {"\x1b[200~a\r\nb\x1b[201~"}, {"paste:a\r\nb"}},
        {"control keys are text, not commands", {"\x1b[200~x\x19\x15\x1b[Ay\x1b[201~"}, {"paste:x[Ay"}},
        {"UTF-8 to code page 437", {"\x1b[200~Gr\xc3\xbc\xc3\x9f\xe2\x82\xac\x1b[201~"}, {"paste:Gr\x81\xe1?"}},
        {"split anywhere, the end mark too", {"\x1b[2", "00~ab\xc3", "\xbc\x1b[20", "1~"}, {"paste:ab\x81"}},
        {"keys before and after", {"a\x1b[200~b\x1b[201~c"}, {"key:7777", "paste:b", "key:11875"}},
    };
    for (const Case& c : cases) {
        KeyDecoder decoder;
        for (const std::string& feed : c.feeds) decoder.Feed(feed);
        decoder.Flush();
        EXPECT_EQ(EventsOf(decoder), c.events) << c.what;
    }
    // A quiet moment inside a paste, even inside its end mark, does not end it.
    KeyDecoder decoder;
    for (const char* feed : {"\x1b[200~abc", "def\x1b[20", "1~"}) {
        decoder.Feed(feed);
        // The second Flush falls after \x1b[20, in the middle of the end mark. If it gave up the
        // held bytes, the following 1~ would be taken for text and the paste would never close.
        decoder.Flush();
    }
    EXPECT_EQ(EventsOf(decoder), std::vector<std::string>{"paste:abcdef"});
    // An input that ends inside a paste gives what came.
    decoder.Feed("\x1b[200~gh\x1b[2");
    decoder.Flush();
    // Flush leaves the paste open, and there is no escape time-out to wait for either: the escape
    // held here belongs to a possible end mark, not to a key.
    EXPECT_TRUE(decoder.Pasting());
    EXPECT_FALSE(decoder.WaitingForEscapeTimeOut());
    // The held start of an end mark becomes text once no more bytes can come; its escape is
    // dropped like other control bytes, which leaves [2.
    decoder.FinishInput();
    EXPECT_EQ(EventsOf(decoder), std::vector<std::string>{"paste:gh[2"});
    EXPECT_FALSE(decoder.Holding() || decoder.Pasting());
}

}  // namespace
}  // namespace yal::platform
