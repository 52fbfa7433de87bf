/*
 * Checks the help system from the bytes of a help file up to the window on the screen. A small
 * sample file is written in memory, read back, damaged in various ways and shown in a help window.
 * Its topics refer to each other by context number, so the tests can follow references and come
 * back. The window tests mostly hand events straight to the window and redraw by hand; the last
 * one runs the modal help from queued keys.
 */
#include <memory>
#include <string>

#include "platform/little_endian.hpp"
#include "tui/desktop.hpp"
#include "tui/help_file.hpp"
#include "tui/help_file_writer.hpp"
#include "tui/help_layout.hpp"
#include "tui/help_viewer.hpp"
#include "tui/tests/demo_fixture.hpp"

namespace yal::tui::testing {
namespace {

// The attributes as they arrive on the screen, after the palettes have been applied. A change to
// the help colours has to be repeated here.
constexpr std::uint8_t kText = 0x30, kCrossRef = 0x3E, kSelectedRef = 0x1E, kActiveFrame = 0x3F;

// Taken from the built-in topic itself, so the tests do not depend on its wording.
std::string NoHelpText() { return NoHelpTopic().paragraphs.front().text; }

// A topic of one wrapped paragraph with cross references to the words given.
HelpTopic WithRefs(const std::string& text, std::initializer_list<std::pair<std::string, std::uint16_t>> refs) {
    // The offsets count bytes, so text and words must already be in CP437, where one byte is one
    // character. Each word has to occur in the text and its first occurrence is used; a word that
    // is not found would give a meaningless offset.
    HelpTopic topic{{{true, text}}, {}};
    for (const auto& [word, target] : refs)
        topic.crossRefs.push_back({target, static_cast<std::uint32_t>(text.find(word)), static_cast<std::uint32_t>(word.size())});
    return topic;
}

HelpTopic LongTopic() {
    HelpTopic topic{{{false, ""}}, {}};
    for (int line = 1; line <= 40; ++line) topic.paragraphs[0].text += (line > 1 ? "\r" : "") + ("Zeile " + std::to_string(line));
    std::string& text = topic.paragraphs[0].text;
    topic.crossRefs.push_back({0, static_cast<std::uint32_t>(text.find("Zeile 3\r")), 7});
    topic.crossRefs.push_back({0, static_cast<std::uint32_t>(text.find("Zeile 30")), 8});
    return topic;
}

std::string SampleFile() {
    // Topic 0 refers to the other three, 22 refers back to 0, and 70 has no references. The reader
    // tests count on topic 0 being the first entry of the index and on its text being 36 bytes
    // long.
    auto bytes = WriteHelpFile({
        {{0}, WithRefs(Cp437("Übersicht: Farben, Drucker und Ende."), {{"Farben", 70}, {"Drucker", 22}, {"Ende", 20}})},
        {{70}, HelpTopic{{{true, "Farbpalette ohne Verweise."}}, {}}},
        {{22}, WithRefs(Cp437("Drucker-Port, zurück zur Übersicht."), {{Cp437("Übersicht"), 0}})},
        {{20}, LongTopic()},
    });
    // If writing fails, the empty string reads as a damaged file, so tests that expect real topics
    // fail instead of crashing here.
    return bytes.ok() ? *bytes : std::string();
}

TEST(HelpLayout, BreaksAtBlanksByLinesAndHard) {
    struct Case {
        HelpParagraph paragraph;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {{true, "eins zwei drei vier"}, 9, {"eins zwei", "drei vier"}},
        {{true, "eins zwei drei vier"}, 8, {"eins", "zwei", "drei", "vier"}},
        {{true, "eins   zwei"}, 6, {"eins", "zwei"}},
        {{true, "Donaudampfschiff ab"}, 6, {"Donaud", "ampfsc", "hiff", "ab"}},
        {{true, "a\r\rb c"}, 3, {"a", "", "b c"}},
        {{true, ""}, 5, {""}},
        {{true, "  eingeruckt weiter"}, 12, {"  eingeruckt", "weiter"}},
        {{false, "eine lange Zeile\r kurz"}, 5, {"eine lange Zeile", " kurz"}},
        {{false, "\r Fur diesen"}, 5, {"", " Fur diesen"}},
        {{true, "x"}, 0, {"x"}},
    };
    // The blanks at a break disappear, but those that start a paragraph or follow a carriage
    // return stay. "eins zwei" just fits into 9 cells, a word wider than the line is cut at the
    // width, and paragraphs that do not wrap ignore the width. Width 0 still has to come to an end
    // and give a line.
    for (const Case& c : cases) {
        HelpLayout layout = LayoutTopic({{c.paragraph}, {}}, c.width);
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < layout.lines.size(); ++i) lines.emplace_back(layout.LineText(i));
        EXPECT_EQ(lines, c.lines) << c.paragraph.text << " at width " << c.width;
    }
}

TEST(HelpLayout, EveryParagraphStartsALineAndOffsetsRunOnAcrossThem) {
    // At width 2 the lines are "ab", "cd" and "ef", at offsets 0, 3 and 5. Paragraphs are joined
    // without a separator, so offset 5 follows directly on the d, and offset 6 is the f on the
    // third line.
    HelpLayout layout = LayoutTopic({{{true, "ab cd"}, {false, "ef"}}, {}}, 2);
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(layout.text, "ab cdef");
    EXPECT_EQ(layout.lines[2].offset, 5u);
    EXPECT_EQ(layout.LineOf(2), 0u) << "the blank of a break belongs to the line before it";
    EXPECT_EQ(layout.LineOf(6), 2u);
}

TEST(HelpFileReader, ReadsBackWhatWasWritten) {
    HelpFile file = HelpFile::FromBytes(SampleFile());
    EXPECT_TRUE(file.HasTopics());
    EXPECT_EQ(file.Topic(70).paragraphs[0].text, "Farbpalette ohne Verweise.");
    EXPECT_EQ(file.Topic(0).crossRefs.size(), 3u);
    EXPECT_EQ(file.Topic(0).crossRefs[1].target, 22);
    // A context that is not in the file gives the built-in topic, not an error.
    EXPECT_EQ(file.Topic(99).paragraphs[0].text, NoHelpText());
    EXPECT_FALSE(file.Topic(99).paragraphs[0].wrap);
}

// Each damage gives the built-in topic for a context that has a topic in the sound file.
TEST(HelpFileReader, ADamagedFileShowsTheBuiltInTopic) {
    const std::string sound = SampleFile();
    // The header holds the position of the index at byte 8. The index starts with a count of 4
    // bytes, and in each entry 2 bytes come before the topic's position, hence 4 + 2 for the first
    // entry.
    const std::uint32_t indexAt = Read32(sound, 8);
    const std::uint32_t firstTopic = Read32(sound, indexAt + 4 + 2);
    // Returns a copy of the sound file with four bytes replaced, lowest byte first. The position
    // must lie inside the file, as it is not checked.
    auto with32 = [&](std::size_t at, std::uint32_t value) {
        std::string bytes = sound;
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
        return bytes;
    };
    // The same for two bytes.
    auto with16 = [&](std::size_t at, std::uint16_t value) {
        std::string bytes = sound;
        bytes[at] = static_cast<char>(value);
        bytes[at + 1] = static_cast<char>(value >> 8);
        return bytes;
    };
    // A topic starts with a paragraph count of 2 bytes, then a kind of 1 byte, a length of 2 and
    // the text, which puts them at 0, 2, 3 and 5. After the 36 bytes of text come 2 bytes of count
    // and 2 of target, and then the offset of the first reference. Set to 35, the 6 letters of
    // "Farben" would end at 41, past the text.
    struct Case {
        const char* damage;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"wrong magic", "FBHX" + sound.substr(4)},
        {"plain text", "Hilfe zu allem\r\n"},
        {"header cut short", sound.substr(0, 10)},
        {"index past the end", with32(8, static_cast<std::uint32_t>(sound.size()))},
        {"index position far away", with32(8, 0xFFFFFFF0u)},
        {"absurd count", with32(indexAt, 0x7FFFFFFFu)},
        {"index cut short", sound.substr(0, sound.size() - 3)},
        {"topic position past the end", with32(indexAt + 4 + 2, static_cast<std::uint32_t>(sound.size()))},
        {"truncated topic", with16(firstTopic + 3, 0xFFFF)},
        {"absurd paragraph count", with16(firstTopic, 0xFFFF)},
        {"unknown paragraph kind", with16(firstTopic + 2, 7)},
        {"cross reference past the text", with32(firstTopic + 5 + 36 + 2 + 2, 35)},
    };
    for (const Case& c : cases) {
        HelpFile file = HelpFile::FromBytes(c.bytes);
        HelpTopic topic = file.Topic(0);
        ASSERT_EQ(topic.paragraphs.size(), 1u) << c.damage;
        EXPECT_EQ(topic.paragraphs[0].text, NoHelpText()) << c.damage;
        EXPECT_TRUE(topic.crossRefs.empty()) << c.damage;
    }
    // Guards the 36 used in the last case: if the sample text changes, that position has to change
    // too. It also shows that the undamaged bytes do give the real topic.
    EXPECT_EQ(HelpFile::FromBytes(sound).Topic(0).paragraphs[0].text.size(), 36u) << "the sound file's sizes as above";
}

// Open reports a file it cannot read, whereas damaged contents only show up as the built-in topic.
TEST(HelpFileReader, AFileThatCannotBeReadIsAnError) {
    EXPECT_FALSE(HelpFile::Open("/nonexistent/YAL_HELP.HLP").ok());
}

class HelpWindowTest : public DemoTest {
protected:
    HelpWindowTest() : file(HelpFile::FromBytes(SampleFile())) {}

    // The program owns the inserted window and the fixture keeps only a pointer to it. Tests call
    // this before Press or view(), which use that pointer unchecked.
    HelpWindow* Open(std::uint16_t context) {
        window = dynamic_cast<HelpWindow*>(app.InsertWindow(std::make_unique<HelpWindow>(Rect(0, 0, 70, 18), file, context)));
        return window;
    }
    // Goes straight to the window, past the input queue, so the effect can be checked at once
    // without Run. The screen does not change until Show.
    void Press(std::uint16_t code, std::uint8_t shift = 0) {
        Event event = Event::Key(code, shift);
        window->HandleEvent(event);
    }
    // Draws everything now, since no event loop is running that would do it.
    void Show() {
        app.Invalidate();
        app.Redraw();
    }
    HelpTopicView& view() { return *window->topicView(); }
    // The topic view's first cell on the screen: the desktop starts on row 1.
    Point ViewOrigin() { return view().MakeGlobal({0, 0}); }

    HelpFile file;
    HelpWindow* window = nullptr;
};

TEST_F(HelpWindowTest, IsCentredTitledAndColouredFromTheHelpEntries) {
    Open(0);
    Show();
    // The desktop is 80 × 23, between menu bar and status line, so a window of 70 × 18 moves to
    // ((80 - 70) / 2, (23 - 18) / 2) = (5, 2). That is row 3 on the screen. The view starts 2
    // columns and 1 row further in, at (7, 4), which leaves it 66 × 16.
    EXPECT_EQ(window->GetBounds(), Rect(5, 2, 75, 20));
    EXPECT_NE(Row(3).find("═ Hilfe ═"), std::string::npos) << Dump();
    EXPECT_EQ(AttrAt(5, 3), kActiveFrame);
    Point at = ViewOrigin();
    EXPECT_EQ(at, (Point{7, 4}));
    EXPECT_EQ(At(at.x, at.y, 36), "Übersicht: Farben, Drucker und Ende.");
    EXPECT_EQ(AttrAt(at.x, at.y), kText);
    // "Übersicht: " takes 11 cells, so "Farben" starts at 11, "Drucker" at 19 and "Ende" at 31.
    // The tests below use the same columns.
    EXPECT_EQ(AttrAt(at.x + 11, at.y), kSelectedRef) << "the first cross reference is selected";
    EXPECT_EQ(AttrAt(at.x + 19, at.y), kCrossRef);
    EXPECT_EQ(view().size(), (Point{66, 16}));
}

TEST_F(HelpWindowTest, TabAndShiftTabWrapAround) {
    Open(0);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Press(key::Tab);
        seen.push_back(view().selected());
    }
    for (int i = 0; i < 2; ++i) {
        Press(key::ShiftTab);
        seen.push_back(view().selected());
    }
    // References are numbered from 1 and the first is selected on opening. Tab goes from 3 on to
    // 1, and Shift-Tab from 1 back to 3.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2, 1, 3}));
    Show();
    Point at = ViewOrigin();
    EXPECT_EQ(AttrAt(at.x + 32, at.y), kSelectedRef);
    EXPECT_EQ(AttrAt(at.x + 11, at.y), kCrossRef);
}

TEST_F(HelpWindowTest, TabInATopicWithoutCrossReferencesChangesNothing) {
    Open(70);
    Show();
    std::string before = Dump();
    Press(key::Tab);
    Press(key::ShiftTab);
    Press(key::Enter);
    Show();
    // 0 stands for no selection, so Enter has nothing to follow either.
    EXPECT_EQ(view().selected(), 0);
    EXPECT_EQ(Dump(), before);
}

TEST_F(HelpWindowTest, EnterSwitchesTopicAndSelectsItsFirstReference) {
    Open(0);
    // Tab moves on to "Drucker", which leads to topic 22. The only reference there leads back to
    // topic 0, where the selection starts at 1 again instead of returning to 2.
    Press(key::Tab);
    Press(key::Enter);
    EXPECT_EQ(view().topic().paragraphs[0].text, Cp437("Drucker-Port, zurück zur Übersicht."));
    EXPECT_EQ(view().selected(), 1);
    Press(key::Enter);
    EXPECT_EQ(view().topic().crossRefs.size(), 3u) << "back in the overview";
    EXPECT_EQ(view().selected(), 1);
}

TEST_F(HelpWindowTest, AClickSelectsAndADoubleClickFollows) {
    Open(0);
    Show();
    Point at = ViewOrigin();
    // Positions are given in screen coordinates, as a real mouse event would have them, hence the
    // view's origin is added.
    auto click = [&](int column, bool twice) {
        Event event;
        event.what = evMouseDown;
        event.where = {at.x + column, at.y};
        event.doubleClick = twice;
        window->HandleEvent(event);
    };
    click(21, false);
    EXPECT_EQ(view().selected(), 2);
    click(3, false);
    EXPECT_EQ(view().selected(), 2) << "plain text selects nothing";
    // Column 33 is inside "Ende". The double click selects and follows in one step, and the new
    // topic starts at the top.
    click(33, true);
    EXPECT_EQ(view().topic().crossRefs.size(), 2u) << "the long topic";
    EXPECT_EQ(view().delta, (Point{0, 0}));
}

TEST_F(HelpWindowTest, ALongTopicScrollsWithTheKeysAndToTheSelectedReference) {
    Open(20);
    Press(key::Down);
    Press(key::PgDn);
    // A page is 15 lines, one less than the 16 rows of the view, so one line stays in sight. With
    // 16 lines scrolled off, "Zeile 17" is on top.
    EXPECT_EQ(view().delta.y, 1 + 15);
    Show();
    EXPECT_EQ(At(ViewOrigin().x, ViewOrigin().y, 8), "Zeile 17");
    Press(key::CtrlPgUp);
    EXPECT_EQ(view().delta.y, 0);
    Press(key::Tab);
    EXPECT_EQ(view().selected(), 2);
    EXPECT_EQ(view().delta.y, 29 - 15) << "the line of the reference comes into view at the bottom";
    Press(key::Tab);
    EXPECT_EQ(view().delta.y, 2) << "and at the top";
}

TEST_F(HelpWindowTest, RunsModallyUntilEsc) {
    // Queued first, because ExecuteHelp does not return until the help has been closed. The
    // terminal still holds the last picture of the window after that, so the checks can find the
    // topic that Enter switched to.
    Keys({key::Tab, key::Enter, key::Esc});
    ExecuteHelp(app, file, 0);
    EXPECT_NE(Dump().find("Drucker-Port, zurück zur Übersicht."), std::string::npos) << Dump();
    EXPECT_NE(Row(3).find("═ Hilfe ═"), std::string::npos) << "centred on the screen";
    EXPECT_EQ(app.TopView(), nullptr) << "Esc closed it";
}

}  // namespace
}  // namespace yal::tui::testing
