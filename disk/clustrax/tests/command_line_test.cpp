/*
 * Checks how arguments become a drive, a search text and settings, and how PatternMatcher finds
 * the resulting bytes. The command line cases are fixed tables. The matcher is held against small
 * hand-worked examples and then against a plain comparison at every position, on random texts
 * scanned both whole and in two pieces.
 */
#include "disk/clustrax/command_line.hpp"

#include <gtest/gtest.h>

#include <random>

#include "disk/clustrax/pattern_matcher.hpp"

namespace yal::clustrax {
namespace {

TEST(CommandLine, DriveTextAndOptions) {
    // The rows fix these rules: options count only before the drive, so a later "/n" is part of
    // the text; arguments after the drive are joined by one blank; text may follow the colon
    // directly. Hex text gives the bytes that taking two characters at a time would give: "4D 5A"
    // splits into "4D", " 5" and "A", which is 4D 05 0A. "1" and "[" lie outside A to Z, "["
    // directly after Z.
    struct Case {
        std::vector<std::string> arguments;
        CommandLineOutcome outcome;
        char drive;
        std::string text;
        std::string pattern;
        bool noQuestion;
    } cases[] = {
        {{"c", "hello", "world"}, CommandLineOutcome::Search, 'C', "hello world", "hello world", false},
        {{"c", "/n", "hello"}, CommandLineOutcome::Search, 'C', "hello", "hello", true},
        {{"c", "hello", "/n"}, CommandLineOutcome::Search, 'C', "hello /n", "hello /n", false},
        {{"-N", "d:", "x"}, CommandLineOutcome::Search, 'D', "x", "x", true},
        {{"a:Text"}, CommandLineOutcome::Search, 'A', "Text", "Text", false},
        {{"/h", "c", "4d5a"}, CommandLineOutcome::Search, 'C', "4D5A", "\x4D\x5A", false},
        {{"/h", "c", "4d", "5a"}, CommandLineOutcome::Search, 'C', "4D 5A", "\x4D\x05\x0A", false},
        {{"/H", "c", "4g1"}, CommandLineOutcome::Search, 'C', "4G1", "\x04\x01", false},
        {{"1", "hello"}, CommandLineOutcome::NoDriveLetter, 0, "", "", false},
        {{"[", "hello"}, CommandLineOutcome::NoDriveLetter, 0, "", "", false},
        {{}, CommandLineOutcome::Help, 0, "", "", false},
        {{"c"}, CommandLineOutcome::Help, 'C', "", "", false},
        {{"/x", "c", "hello"}, CommandLineOutcome::Help, 0, "", "", false},
        {{"/n"}, CommandLineOutcome::Help, 0, "", "", false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.arguments) shown += a + " ";
        CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.outcome, c.outcome) << shown;
        // Without a search the remaining fields are not compared, so what the table holds there,
        // such as the 'C' of the lone "c", is not tested.
        if (c.outcome != CommandLineOutcome::Search) continue;
        EXPECT_EQ(line.drive, c.drive) << shown;
        EXPECT_EQ(line.searchText, c.text) << shown;
        EXPECT_EQ(line.pattern, c.pattern) << shown;
        EXPECT_EQ(line.settings.noQuestion, c.noQuestion) << shown;
    }
}

// Sets all eight options together. Six settings turn on, while statusLine and alarm turn off, and
// the second command line shows that those two are on by default.
TEST(CommandLine, EveryOptionLetter) {
    CommandLine line = ParseCommandLine({"/h", "/i", "/n", "/u", "/b", "/s", "/z", "/a", "c", "00"});
    ASSERT_EQ(line.outcome, CommandLineOutcome::Search);
    const Settings& s = line.settings;
    EXPECT_TRUE(s.hexPattern && !s.statusLine && s.noQuestion && s.reportFree && s.reportBad && s.saveReports &&
                s.noWait && !s.alarm);
    Settings defaults = ParseCommandLine({"c", "x"}).settings;
    EXPECT_TRUE(!defaults.hexPattern && defaults.statusLine && !defaults.noQuestion && defaults.alarm);
}

// Collects the offsets the matcher reports. Each is the position after the hit's last byte,
// counted from the start of the scanned span; returning true asks for the scan to go on.
std::vector<std::size_t> Ends(const PatternMatcher& matcher, const std::string& text, std::uint8_t state = 0) {
    std::vector<std::size_t> ends;
    std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    matcher.Scan(bytes, state, [&](std::size_t end) {
        ends.push_back(end);
        return true;
    });
    return ends;
}

// Hits may share bytes: "abab" starts at 1 and at 3 in "xababab" and so ends at 5 and at 7. A
// matcher that began afresh after each hit would miss the second.
TEST(PatternMatcher, FindsOverlappingHits) {
    EXPECT_EQ(Ends(PatternMatcher("aa"), "aaa"), (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(Ends(PatternMatcher("abab"), "xababab"), (std::vector<std::size_t>{5, 7}));
    EXPECT_EQ(Ends(PatternMatcher("x"), "xxyx"), (std::vector<std::size_t>{1, 2, 4}));
}

// Every occurrence a naive comparison at every position finds, and no other, also when the
// bytes come in two pieces with the automaton's state carried over.
TEST(PatternMatcher, AgreesWithTheNaiveSearchOnRandomBytes) {
    // The fixed seed makes every run use the same texts, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 4000; ++round) {
        // Short texts through the automaton, long ones (and long patterns) also through the
        // sixteen-place test inside.
        bool large = round % 4 >= 2;
        // Two or four different letters are so few that hits, near misses and overlaps are
        // frequent.
        std::uniform_int_distribution<int> letter(0, round % 3 == 0 ? 1 : 3);
        // At least one letter: an empty pattern would make the modulo by its size below a division
        // by zero.
        std::string pattern(1 + random() % (large ? 40 : 6), 'a');
        for (char& c : pattern) c = static_cast<char>('a' + letter(random));
        std::string text(random() % (large ? 400 : 60), 'a');
        for (char& c : text) c = static_cast<char>('a' + letter(random));
        // An empty text is possible and must not reach the modulo. Otherwise the split lies before
        // the end, so the second piece has at least one byte.
        std::size_t split = text.empty() ? 0 : random() % text.size();
        // Occurrences planted at random, at the very end and across the split.
        if (large && pattern.size() <= text.size()) {
            // The last position at which the pattern still fits.
            std::size_t room = text.size() - pattern.size();
            // The third place starts less than one pattern length before the split: with the split
            // at 10, a pattern of 4 and a random 3 it starts at 7 and covers 7 to 10, so it
            // crosses over. The cap at room keeps it inside the text.
            for (std::size_t at : {random() % (room + 1), room, std::min(room, split - std::min(split, random() % pattern.size()))})
                text.replace(at, pattern.size(), pattern);
        }
        // Worked out only after the planting, because a later copy may have overwritten part of an
        // earlier one.
        std::vector<std::size_t> expected;
        // The sum on the left avoids subtracting sizes, which would wrap round when the pattern is
        // longer than the text.
        for (std::size_t at = 0; at + pattern.size() <= text.size(); ++at)
            if (text.compare(at, pattern.size(), pattern) == 0) expected.push_back(at + pattern.size());
        PatternMatcher matcher(pattern);
        if (round % 2 == 1) {  // the rarest bytes of the text: common ones here, so tested sixteen at a time
            matcher.ChooseRareByte(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        }
        ASSERT_EQ(Ends(matcher, text), expected) << pattern << " in " << text;

        std::vector<std::size_t> found;
        std::span all(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        // The state at the end of the first piece is all the second scan knows of it. Offsets
        // start again at 0 there, hence the added split.
        auto end = matcher.Scan(all.first(split), 0, [&](std::size_t e) { found.push_back(e); return true; });
        matcher.Scan(all.subspan(split), end.state, [&](std::size_t e) { found.push_back(split + e); return true; });
        ASSERT_EQ(found, expected) << pattern << " in " << text << " split at " << split;
    }
}

// The callback returns false at its second call, so the other two hits in "zzzz" must not be
// reported.
TEST(PatternMatcher, StopsWhenAskedTo) {
    std::string text = "zzzz";
    int calls = 0;
    auto end = PatternMatcher("z").Scan(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 0,
                                        [&](std::size_t) { return ++calls < 2; });
    EXPECT_TRUE(end.stopped);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace yal::clustrax
