/*
 * Checks what ScanCommandLine makes of a parameter list. Each list is first joined into one text
 * by JoinParameters and then scanned into a fresh RunSettings, so a test sees both steps together.
 * The tests then compare either the settings or the message of a failed scan. Most of them are
 * tables in which a new case is one more row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disk/sektorix/command_line.hpp"
#include "platform/cp437.hpp"

namespace yal::sektorix {
namespace {

// Outcome of one scan. An empty error means success; after a failure the settings hold whatever
// the scan had stored before it stopped.
struct Scanned {
    RunSettings settings;
    std::string error;
};

// The scan reports its messages in code page 437, so the text is converted to UTF-8 to match the
// literals in this source.
Scanned Scan(const std::vector<std::string>& parameters) {
    Scanned scanned;
    Status status = ScanCommandLine(JoinParameters(parameters), scanned.settings);
    if (!status) scanned.error = Cp437ToUtf8(status.error().message);
    return scanned;
}

TEST(CommandLine, RangesDrivesAndFileNames) {
    // A drive of -1 means that the command line named none. A first and count of 0 then stand for
    // a range left open, while a range without a count gets count 1: "/r:c,5" gives first 5, count
    // 1.
    struct Case {
        std::vector<std::string> parameters;
        Mode mode;
        Access access;
        int drive;
        std::int32_t first, count;
        const char* fileName;
    };
    // A letter selects logical access, counted from A = 0, so "c" is 2; a number selects absolute
    // access and is kept as it is. A range may be spread over several parameters, an option may
    // follow it without a blank ("/r:c,0,1/b"), and of two file names the last one counts.
    for (const Case& c : std::vector<Case>{
             {{"/r:c,0,25", "WORK.DAT"}, Mode::Read, Access::Logical, 2, 0, 25, "WORK.DAT"},
             {{"/r:c,5"}, Mode::Read, Access::Logical, 2, 5, 1, ""},
             {{"/r:128,0,40", "/b", "X.DAT"}, Mode::Read, Access::Absolute, 128, 0, 40, "X.DAT"},
             {{"-R:A,0,1"}, Mode::Read, Access::Logical, 0, 0, 1, ""},
             {{"X.DAT", "/w"}, Mode::Write, Access::Logical, -1, 0, 0, "X.DAT"},
             {{"/w:128,0", "X.DAT"}, Mode::Write, Access::Absolute, 128, 0, 1, "X.DAT"},
             {{"/W:c,3,2", "/x", "-Q", "X.DAT"}, Mode::Write, Access::Logical, 2, 3, 2, "X.DAT"},
             {{"FIRST.DAT", "SECOND.DAT"}, Mode::Read, Access::Logical, -1, 0, 0, "SECOND.DAT"},
             {{"/r:c,0,1/b"}, Mode::Read, Access::Logical, 2, 0, 1, ""},
             {{"/r", ":c", ",", "7"}, Mode::Read, Access::Logical, 2, 7, 1, ""},
         }) {
        Scanned s = Scan(c.parameters);
        // The first parameter labels the row in a failure message; rows that begin alike can be
        // told apart by the values shown.
        std::string what = c.parameters[0];
        ASSERT_EQ(s.error, "") << what;
        EXPECT_EQ(s.settings.mode, c.mode) << what;
        EXPECT_EQ(s.settings.access, c.access) << what;
        EXPECT_EQ(s.settings.drive, c.drive) << what;
        EXPECT_EQ(s.settings.firstSector, c.first) << what;
        EXPECT_EQ(s.settings.count, c.count) << what;
        EXPECT_EQ(s.settings.fileName, c.fileName) << what;
    }
}

TEST(CommandLine, SwitchesAndHelp) {
    Scanned s = Scan({"/v", "/b", "/H"});
    EXPECT_FALSE(s.settings.display);
    EXPECT_EQ(s.settings.form, Form::Binary);
    EXPECT_EQ(s.settings.hexOnly, HexOnly::On);
    // The -t that follows takes effect after /h, so hexOnly ends as Off.
    EXPECT_EQ(Scan({"/h", "-t"}).settings.hexOnly, HexOnly::Off);
    EXPECT_TRUE(Scan({"X.DAT", "/?"}).settings.help);
    EXPECT_TRUE(Scan({"/i"}).settings.information);
}

TEST(CommandLine, InformationTargets) {
    struct Case {
        const char* target;
        Access access;
        int drive;
    };
    // One letter, with or without a colon, or a whole number is a drive. Anything else leaves the
    // drive at -1: "1x" begins with a digit but is no number, and WORK.DAT is taken as the file
    // name.
    for (const Case& c : std::vector<Case>{{"/i:c", Access::Logical, 2},
                                           {"/i:C", Access::Logical, 2},
                                           {"/i:c:", Access::Logical, 2},
                                           {"/I:128", Access::Absolute, 128},
                                           {"/i:1x", Access::Logical, -1},
                                           {"/i:WORK.DAT", Access::Logical, -1}}) {
        Scanned s = Scan({c.target});
        EXPECT_TRUE(s.settings.information) << c.target;
        EXPECT_EQ(s.settings.access, c.access) << c.target;
        EXPECT_EQ(s.settings.drive, c.drive) << c.target;
    }
    EXPECT_EQ(Scan({"/i:WORK.DAT"}).settings.fileName, "WORK.DAT");
}

TEST(CommandLine, EveryMessageOfTheScan) {
    struct Case {
        std::vector<std::string> parameters;
        const char* message;
    };
    // The colon after the letter that /i:c: accepts is refused in a range. "x" is no number at
    // all, while -1 and a count of 0 are numbers outside the permitted range and so get a
    // different message. Conflicting modes are refused in either order.
    for (const Case& c : std::vector<Case>{
             {{"/r:c:,0,1"}, "Startsektor erwartet"},
             {{"/r:c"}, "Startsektor erwartet"},
             {{"/r", "X.DAT"}, "Bitte Bereich angeben"},
             {{"/r:#,0,1"}, "Falsches Laufwerk"},
             {{"/r:,0,1"}, "Falsches Laufwerk"},
             {{"/r:c,x"}, "Erwarte Zahlenwert"},
             {{"/r:c,0,"}, "Erwarte Zahlenwert"},
             {{"/r:c,-1,1"}, "Falsche Sektorangabe"},
             {{"/w:c,0,0"}, "Falsche Sektorangabe"},
             // A "/" in a path starts an option: dat/wb/x.hex holds "/w".
             {{"/r:c,0,1", "dat/wb/x.hex"}, "Nur eine der Angaben /r, /w und /i ist zulässig"},
             {{"/w", "/i:c"}, "Nur eine der Angaben /r, /w und /i ist zulässig"},
             {{"/i", "/R:c,0,1"}, "Nur eine der Angaben /r, /w und /i ist zulässig"},
         })
        EXPECT_EQ(Scan(c.parameters).error, c.message) << c.parameters[0];
}

TEST(CommandLine, JoinedTextIsCutAfter255Characters) {
    // A blank goes in front of the parameter, so 300 letters make 301 characters, of which the
    // blank and 254 letters remain.
    std::string text = JoinParameters({std::string(300, 'A')});
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text.front(), ' ');
}

}  // namespace
}  // namespace yal::sektorix
