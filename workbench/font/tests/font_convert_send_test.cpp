/*
 * Drives the convert and send commands through a scripted terminal and compares the notices, the
 * data files and the bytes that reach the printer. The steps are queued with Answer, Command and
 * terminal.Then, and Run plays them, so a check made during the session stands inside a Then and a
 * check of the final files follows Run. The printer port is mapped to a file by an environment
 * variable, which makes the output readable. FontConversion covers the way from mask to data file,
 * FontSending the way from data file to printer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "common/text_lines.hpp"
#include "font/mask_file.hpp"
#include "platform/testing/file_size_limit.hpp"
#include "workbench/font/tests/font_workshop_fixture.hpp"

namespace fs = std::filesystem;

namespace yal::workbench {
namespace {

namespace key = platform::key;
using namespace std::string_literals;

// The preamble for style D: reset, draft quality, copy of the built-in characters into the
// download area. The suffix s keeps the zero bytes, at the first of which a plain literal would
// end.
const std::string kPreambleDraft = "\x1b@\x1bx\x00\x1b:\x00\x00\x00"s;

// A fresh mask with dots at (row, column) drawn with the given character.
std::string MaskWithDots(bool pins24, char style, const std::string& code,
                         std::initializer_list<std::pair<int, int>> dots, char cell = '\xDB') {
    std::vector<std::string> lines = SplitTextLines(font::NewMaskBytes(pins24, style, code));
    // Two lines stand before row 1 and eleven characters before column 1, so the dot at (5, 3) is
    // lines[6][13].
    for (auto [row, column] : dots) lines[1 + row][10 + column] = cell;
    return JoinTextLines(lines);
}

class FontConversion : public testing::FontWorkshop {
protected:
    std::string Lpt1() const { return HostFile("LPT1.PRN").string(); }
};

// The whole road: painted in the editor's font mode, converted, sent; then the same data
// file sent by glyphner and downloaded by markolan before a label run.
TEST_F(FontConversion, APaintedCharacterGivesTheSameBytesFromEverySender) {
    // Set before the application starts; the later programs get mappings of their own, so the
    // three outputs land in separate files.
    yal::testing::EnvironmentVariable lpt1("YAL_LPT1", Lpt1());
    StartConfigured();
    AskForMask("#65", "24", "D");
    terminal.Then([this] { app->state().MaskEditMode = true; });
    // Two lines down and, below, eleven steps right lead from the start of the text to row 1,
    // column 1. Typing moves the cursor on by one, which is why one more step right reaches column
    // 3.
    terminal.Keys({key::Down, key::Down, key::Home});
    for (int i = 0; i < 11; ++i) terminal.Key(key::Right);
    terminal.TypeText("x");  // row 1, column 1
    terminal.Key(key::Right);
    terminal.TypeText("x");  // row 1, column 3
    terminal.Key(key::Down);
    terminal.TypeText("x");  // row 2, column 4
    terminal.Key(key::F(2));
    Answer(cmFontConvert, "D#65");
    terminal.Then([this] {
        EXPECT_TRUE(Shown("F E R T I G  mit Convertieren"));
        EXPECT_NE(RowBelow("F E R T I G  mit Convertieren", 2).find("FNTD#65.FNT"), std::string::npos);
        EXPECT_TRUE(WindowTitled("BITTE WARTEN !"));
    });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        EXPECT_FALSE(WindowTitled("BITTE WARTEN !"));
        std::vector<std::string> lines = SplitTextLines(ReadFile("FNTD#65.DAT"));
        // Eight header values and 12 columns of three bytes each: 8 + 36 = 44 lines.
        ASSERT_EQ(lines.size(), 44u);
        // The top pin of a byte is its highest bit: row 1 gives 128 in columns 1 and 3, row 2
        // gives 64 in column 4. Column 2 is empty.
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 20),
                  (std::vector<std::string>{"#27", "#38", "#0", "#65", "#65", "#0", "#12", "#0", "#128", "#0", "#0",
                                            "#0", "#0", "#0", "#128", "#0", "#0", "#64", "#0", "#0"}));
        EXPECT_EQ(app->helpCtx, 0);
    });
    Answer(cmFontSend, "D#65");
    Run();
    std::string column(3, '\0');
    // The literal is split before AA because A is a hex digit and would otherwise be read as part
    // of the escape \x00. Columns 1 to 4 follow the header, then eight empty columns of three
    // bytes.
    std::string expected = kPreambleDraft + "\x1b&\x00" "AA\x00\x0c\x00"s + "\x80\0\0"s + column + "\x80\0\0"s +
                           "\x40\0\0"s + std::string(8 * 3, '\0');
    EXPECT_EQ(ReadFile("LPT1.PRN"), expected);

    // A separate process in the same directory, so it reads the data file that the workbench has
    // just written.
    auto glyphner = yal::testing::RunProgram(
        {"glyphner", {"D#65", "LPT1"}, {{"YAL_LPT1", HostFile("GLYPHNER.PRN").string()}}, "", home.path()});
    EXPECT_EQ(glyphner.exitCode, 0) << glyphner.output;
    EXPECT_EQ(ReadFile("GLYPHNER.PRN"), expected);

    std::string label = yal::testing::ReadHostFile(fs::path(YAL_SOURCE_DIR) / "demo" / "DEMO.LAB");
    std::string header = "SONDERZEICHENDATEI _________:";
    // The name goes directly behind the colon of the field, which tells markolan to download the
    // file before it prints.
    label.insert(label.find(header) + header.size(), "FNTD#65.DAT");
    WriteFile("ZEICHEN.LAB", label);
    auto markolan = yal::testing::RunProgram(
        {"markolan", {"ZEICHEN.LAB", "1"}, {{"YAL_LPT1", HostFile("MARKOLAN.PRN").string()}}, "", home.path()});
    EXPECT_EQ(markolan.exitCode, 0) << markolan.output;
    std::string downloaded = ReadFile("MARKOLAN.PRN");
    // Only the beginning must agree, since the label itself follows the download.
    EXPECT_EQ(downloaded.substr(0, expected.size()), expected);
    EXPECT_GT(downloaded.size(), expected.size()) << "the label printed after the download";
}

TEST_F(FontConversion, EveryFaultHasItsNoticeAndLeavesTheDataFile) {
    struct Case {
        const char* what;
        std::string mask;
        std::string answer;
        bool pins24;
        std::vector<std::string> notice;
        bool rowFault;
    };
    std::string elite = font::NewMaskBytes(true, 'E', "#127");
    std::vector<std::string> wide = SplitTextLines(elite);
    // Row 4, as two lines stand before row 1. One cell more than the 30 of an Elite row makes 31.
    wide[5] += "+";
    std::vector<std::string> damaged = SplitTextLines(elite);
    // In row 3 this is the place of the colon that ends the row's tag.
    damaged[4][6] = '.';
    const std::string pinRule1 = "Eine Nadel wird zweimal unmittelbar nacheinander";
    const std::string pinRule2 = "abgefeuert.    Mindestens 1 Spalte frei lassen !";
    const Case cases[] = {
        {"neighbours", MaskWithDots(true, 'E', "#127", {{5, 3}}) , "E#127", true, {}, true},
        {"31 cells", JoinTextLines(wide), "E#127", true,
         {"Falsches Zeilenformat in Zeile 4", "", "Falsche Spaltenanzahl 31"}, true},
        {"a damaged tag", JoinTextLines(damaged), "E#127", true,
         {"Falsches Zeilenformat in Zeile 3", "", "erwarte Doppelpunkt"}, true},
        {"across the edge", MaskWithDots(false, 'D', "#127", {{8, 1}, {8, 11}}), "D#127", false,
         {"Fehler in Zeile 8 / Spalte 1 und 11", pinRule1, pinRule2}, true},
        {"the other printer type", elite, "E#127", false, {"Keine Fontdatei / falsches Dateiformat"}, false},
        {"a mask of another character", font::NewMaskBytes(true, 'E', "#128"), "E#127", true,
         {"Keine Fontdatei / falsches Dateiformat"}, false},
    };
    StartConfigured();
    // An empty notice marks the neighbours case, whose mask and notice are put together in the
    // loop.
    for (const Case& c : cases) {
        std::string mask = c.mask;
        std::vector<std::string> notice = c.notice;
        if (notice.empty()) {
            // Two dots side by side drawn with different characters.
            std::vector<std::string> lines = SplitTextLines(MaskWithDots(true, 'E', "#127", {{5, 3}}, 'x'));
            // Row 5, column 4, right beside the x in column 3: a dot counts whatever character
            // draws it, and the second one is reported.
            lines[6][14] = 'o';
            mask = JoinTextLines(lines);
            notice = {"Fehler in Zeile 5 / Spalte 4", pinRule1, pinRule2};
        }
        // The step runs after the loop has gone on, so it takes its own copies of the mask and the
        // case.
        terminal.Then([this, mask, c] {
            WriteFile("FNT" + c.answer + ".FNT", mask);
            // Known old content shows afterwards that a refused mask has not touched the data
            // file.
            WriteFile("FNT" + c.answer + ".DAT", "alt\r\n");
            app->state().Pins24 = c.pins24;
            app->state().UpperEight = false;
        });
        Answer(cmFontConvert, c.answer);
        terminal.Then([this, notice, c] {
            ASSERT_TRUE(Shown(notice[0])) << c.what;
            // An empty entry is found in any row; it merely keeps the distance to the line after
            // it.
            for (std::size_t i = 1; i < notice.size(); ++i)
                EXPECT_NE(RowBelow(notice[0], static_cast<int>(i)).find(notice[i]), std::string::npos) << c.what;
            EXPECT_TRUE(WindowTitled("BITTE WARTEN !"));
        });
        terminal.Key(key::Enter);
        // A fault in a row brings a second notice, which must be closed too before the next case
        // can start.
        if (c.rowFault) {
            terminal.Then([this, c] {
                ASSERT_TRUE(Shown("Fehler beim Convertieren in")) << c.what;
                EXPECT_NE(RowBelow("Fehler beim Convertieren in", 2).find("FNT" + c.answer + ".FNT"), std::string::npos);
            });
            terminal.Key(key::Enter);
        }
        terminal.Then([this, c] {
            EXPECT_FALSE(Shown("Fehler beim Convertieren in")) << c.what;
            EXPECT_EQ(ReadFile("FNT" + c.answer + ".DAT"), "alt\r\n") << c.what;
        });
    }
    Run();
}

TEST_F(FontConversion, AnswersAndTheWrittenDataFile) {
    WriteFile("FNTE#127.FNT", font::NewMaskBytes(true, 'E', "#127"));
    StartConfigured();
    // A mask that is not there is passed over without a word.
    Answer(cmFontConvert, "E#126");
    terminal.Then([this] {
        EXPECT_FALSE(Shown("INFORMATION"));
        EXPECT_FALSE(WindowTitled("BITTE WARTEN !"));
    });
    // The first answer is too long; the others are short enough but hold a wildcard or a path
    // separator, even where it is written as a quoted character.
    for (const char* answer : {"E#12345", "E*", "E'?", "E'/"}) {
        Answer(cmFontConvert, answer);
        terminal.Then([this, answer] { EXPECT_TRUE(Shown("Eingabefehler bei \"" + std::string(answer) + "\"")) << answer; });
        terminal.Key(key::Enter);
    }
    // The style letter in small: the mask is found whatever its case, the data file has
    // the capital.
    Answer(cmFontConvert, "e#127");
    terminal.Then([this] { EXPECT_TRUE(Shown("F E R T I G  mit Convertieren")); });
    terminal.Key(key::Enter);
    terminal.Then([this] {
        // Eight header values and 30 columns of three bytes: 8 + 90 = 98 lines.
        EXPECT_EQ(SplitTextLines(ReadFile("FNTE#127.DAT")).size(), 98u);
        WriteFile("FNTE#127.DAT", "alt\r\n");
    });
    // Declared out here because one step sets the limit and a later one lifts it; it must
    // therefore outlive Run.
    std::unique_ptr<yal::testing::FileSizeLimit> limit;
    // The 98 lines need more than 100 bytes, so writing the data file is bound to fail.
    terminal.Then([&limit] { limit = std::make_unique<yal::testing::FileSizeLimit>(100); });
    Answer(cmFontConvert, "E#127");
    terminal.Then([this, &limit] {
        // Lifted before the checks, so that nothing else written by the test falls under the
        // limit.
        limit.reset();
        ASSERT_TRUE(Shown("Fehler beim Schreiben von"));
        EXPECT_NE(RowBelow("Fehler beim Schreiben von").find("FNTE#127.DAT"), std::string::npos);
        EXPECT_FALSE(Shown("F E R T I G"));
        // A failed write leaves the earlier data file whole, not cut off or empty.
        EXPECT_EQ(ReadFile("FNTE#127.DAT"), "alt\r\n");
    });
    terminal.Key(key::Enter);
    Run();
}

class FontSending : public testing::FontWorkshop {
protected:
    void SetUp() override {
        WriteFile("FNTD#65.DAT", "#27\r\n#38\r\n#0\r\n'A\r\n'A\r\n#0\r\n#12\r\n#0\r\n");
        // The blank third line is the fault that one of the tests expects to be reported.
        WriteFile("FNTD#66.DAT", "#1\r\n#2\r\n\r\n#3\r\n");
    }
    // The home directory belongs to the base class and is therefore ready when this member is
    // initialised.
    yal::testing::EnvironmentVariable lpt1_{"YAL_LPT1", (home.path() / "LPT1.PRN").string()};
};

TEST_F(FontSending, APrinterThatIsNotReadyGetsNothing) {
    yal::testing::EnvironmentVariable status("YAL_LPT1_STATUS", "0xD0");
    StartConfigured();
    Answer(cmFontSend, "D#65");
    terminal.Then([this] { EXPECT_TRUE(Shown("Der Drucker ist nicht bereit")); });
    terminal.Key(key::Enter);
    Command(cmPrinterInit);
    terminal.Then([this] { EXPECT_TRUE(Shown("Der Drucker ist nicht bereit")); });
    terminal.Key(key::Enter);
    Run();
    // Not even an empty file appears, because both commands ask for readiness before they write.
    EXPECT_FALSE(fs::exists(HostFile("LPT1.PRN")));
}

TEST_F(FontSending, MissingFilesAndBadLinesAfterThePreamble) {
    StartConfigured();
    // The small letter stays in the file name, yet the preamble is that of the capital D.
    Answer(cmFontSend, "d#67");
    terminal.Then([this] {
        ASSERT_TRUE(Shown("FNTd#67.DAT"));
        EXPECT_NE(RowBelow("FNTd#67.DAT").find("nicht gefunden"), std::string::npos);
        EXPECT_EQ(ReadFile("LPT1.PRN"), kPreambleDraft);
        EXPECT_EQ(app->CurrentHelpCtx(), 19);
    });
    terminal.Key(key::Enter);
    Answer(cmFontSend, "D#66");
    terminal.Then([this] {
        ASSERT_TRUE(Shown("Fehler in FNTD#66.DAT / Zeile 3"));
        EXPECT_NE(RowBelow("Fehler in FNTD#66.DAT / Zeile 3", 2).find("Drucker AUS- u. EINschalten"),
                  std::string::npos);
        EXPECT_FALSE(WindowTitled("Sende"));
        EXPECT_EQ(ReadFile("LPT1.PRN"), kPreambleDraft + kPreambleDraft + "\x01\x02");
    });
    terminal.Key(key::Enter);
    Command(cmPrinterInit);
    Run();
    // The command for the printer alone adds the reset and the copy but selects no print quality.
    EXPECT_EQ(ReadFile("LPT1.PRN"), kPreambleDraft + kPreambleDraft + "\x01\x02" + "\x1b@\x1b:\x00\x00\x00"s);
}

TEST_F(FontSending, ADestinationThatIsTheDataFileOrCannotBeWritten) {
    // The configured destination is the data file itself, which must be refused before the
    // preamble overwrites it.
    WriteConfiguration("FNTD#65.DAT");
    StartConfigured();
    Answer(cmFontSend, "D#65");
    terminal.Then([this] {
        EXPECT_TRUE(Shown("FNTD#65.DAT ist die Datendatei selbst,"));
        EXPECT_EQ(ReadFile("FNTD#65.DAT"), "#27\r\n#38\r\n#0\r\n'A\r\n'A\r\n#0\r\n#12\r\n#0\r\n");
        // From here on the destination lies in a directory that does not exist, so opening it for
        // writing fails.
        app->state().PrinterPort = "FEHLT\\OUT.BIN";
    });
    terminal.Key(key::Enter);
    Answer(cmFontSend, "D#65");
    terminal.Then([this] {
        ASSERT_TRUE(Shown("Fehler beim Senden an"));
        EXPECT_NE(RowBelow("Fehler beim Senden an").find("FEHLT\\OUT.BIN"), std::string::npos);
    });
    terminal.Key(key::Enter);
    Command(cmPrinterInit);
    terminal.Then([this] { EXPECT_TRUE(Shown("Fehler beim Senden an")); });
    terminal.Key(key::Enter);
    Run();
}

TEST_F(FontSending, APortMappedToTheDataFileIsRefused) {
    // Replaces the fixture's mapping for this test: the port now leads into the very file that is
    // to be sent.
    yal::testing::EnvironmentVariable lpt1("YAL_LPT1", HostFile("FNTD#65.DAT").string());
    StartConfigured();
    Answer(cmFontSend, "D#65");
    // The wording differs from that for a plain file, since the destination named here is a port.
    terminal.Then([this] { EXPECT_TRUE(Shown("PRN führt in die Datendatei,")); });
    terminal.Key(key::Enter);
    Run();
    EXPECT_EQ(ReadFile("FNTD#65.DAT"), "#27\r\n#38\r\n#0\r\n'A\r\n'A\r\n#0\r\n#12\r\n#0\r\n");
}

}  // namespace
}  // namespace yal::workbench
