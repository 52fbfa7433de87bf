// The real punktor program: its calls, its messages and exit codes, its files.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/program_run.hpp"
#include "utilities/punktor/command_line.hpp"
#include "utilities/punktor/punktor.hpp"
#include "utilities/punktor/tests/picture.hpp"

namespace yal::punktor {
namespace {

using yal::testing::ReadHostFile;
using yal::testing::RunProgram;
using yal::testing::WriteHostFile;
using namespace std::string_literals;

// Each test gets a fixture of its own, so directory_ starts empty. The program runs with it as
// working directory: a bare name such as lauf.png in the arguments is the file the test then looks
// for under directory_.
class PunktorProgram : public ::testing::Test {
protected:
    yal::testing::ProgramOutcome Run(std::vector<std::string> arguments, const std::string& input = "") {
        return RunProgram({"punktor", std::move(arguments), {}, input, directory_.path()});
    }
    yal::testing::TemporaryDirectory directory_;
};

TEST_F(PunktorProgram, StandardInputToTheTextView) {
    // The literal is split after \x1b because a hex escape takes in the hex digits that follow,
    // here the 3. ESC 3 with 0x24 sets the line spacing to 36/216 inch, which is 4.23 mm, so the
    // second line stands at 4,2 mm. The form feed at the end adds no second page to the view.
    auto outcome = Run({}, "\x1b" "3\x24Typenschild\r\nNr. 4711\x0c");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "Seite 1 (304,8 mm)\n     0,0 mm |Typenschild\n     4,2 mm |Nr. 4711\n");
    EXPECT_EQ(outcome.errors, "");
}

TEST_F(PunktorProgram, ADamagedStreamStillGivesItsPictureAndACount) {
    // Three bytes are passed over: 0x01, ESC and ~. The last four, ESC & 0x00 0x41, begin a
    // command whose rest never comes. The s suffix keeps the zero byte, at which a plain literal
    // would end.
    auto outcome = Run({"--png", "lauf.png", "-"}, "\x01\x1b~Label\x1b&\x00\x41"s);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.errors,
              "punktor: 3 Bytes nicht erkannt und übergangen\n"
              "punktor: 4 Bytes am Ende: der Datenstrom endet mitten in einem Befehl\n");
    EXPECT_TRUE(testing::Picture::FromFile((directory_ / "lauf.png").string()).Valid());
}

TEST_F(PunktorProgram, SeveralPagesGiveNumberedPictures) {
    // The literals are split since \x0cB and \x0cC would each be read as one longer hex escape.
    WriteHostFile(directory_ / "run.prn", "A\x0c" "B\x0c" "C\x0c");
    auto outcome = Run({"--png", "lauf.png", "--seitenlaenge", "50,8", "run.prn"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    for (const char* name : {"lauf-1.png", "lauf-2.png", "lauf-3.png"}) {
        testing::Picture picture = testing::Picture::FromFile((directory_ / name).string());
        ASSERT_TRUE(picture.Valid()) << name;
        // 50,8 mm are 2 inches, and without --dpi the picture has 216 rows to the inch: 432.
        EXPECT_EQ(picture.Height(), 2 * 216) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(directory_ / "lauf-4.png"));  // the form feed at the end ejects no fourth page
}

TEST_F(PunktorProgram, EmptyPagesAtTheEndAreNotWritten) {
    // Page 1 holds A, page 2 nothing, page 3 B. The line feeds on page 4 ink nothing, pages 5 and
    // 6 are bare form feeds, and the last form feed would open a page 7.
    WriteHostFile(directory_ / "run.prn", "A\x0c\x0c" "B\r\n\x0c\n\n\x0c\x0c\x0c");
    auto outcome = Run({"--png", "lauf.png", "--seitenlaenge", "50,8", "run.prn"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    // The blank second page between two printed ones stays; the four after the last do not.
    for (const char* name : {"lauf-1.png", "lauf-2.png", "lauf-3.png"}) EXPECT_TRUE(std::filesystem::exists(directory_ / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(directory_ / "lauf-4.png"));
}

TEST_F(PunktorProgram, PicturesAreOneBitAndStopAtTheirLimit) {
    std::string stream;
    for (int page = 0; page < 12; ++page) stream += "Seite\x0c";
    WriteHostFile(directory_ / "run.prn", stream);
    auto outcome = Run({"--png", "lauf.png", "--png-seiten", "10", "--pdf", "lauf.pdf", "--seitenlaenge", "25,4", "run.prn"});
    // Stopping at the limit counts as a failure, although ten pictures and the whole PDF are
    // written.
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.errors.find("nur die ersten 10 Seiten als PNG-Bilder geschrieben, 2 weitere nicht"), std::string::npos)
        << outcome.errors;
    EXPECT_TRUE(std::filesystem::exists(directory_ / "lauf-10.png"));
    EXPECT_FALSE(std::filesystem::exists(directory_ / "lauf-11.png"));
    std::string pdf = ReadHostFile(directory_ / "lauf.pdf");
    EXPECT_NE(pdf.find("/Count 12"), std::string::npos);  // the PDF has every page
    // 1-bit grey (IHDR bit depth 1, colour type 0); under label outlines 2 bits and a palette.
    std::string picture = ReadHostFile(directory_ / "lauf-1.png");
    // A PNG file begins with 8 bytes of signature, then 4 of chunk length, 4 of chunk type, 4 of
    // width and 4 of height, so the bit depth is byte 24 and the colour type byte 25.
    EXPECT_EQ(picture.substr(24, 2), "\x01\x00"s);
    // A single page keeps the name as given, without a number. ASSERT ends the test if the run
    // fails, before a picture that may not exist is read.
    ASSERT_EQ(Run({"--png", "etiketten.png", "--etikett", "70x20", "-"}, "Etikett").exitCode, 0);
    picture = ReadHostFile(directory_ / "etiketten.png");
    EXPECT_EQ(picture.substr(24, 2), "\x02\x03"s);
    ASSERT_EQ(Run({"--png", "grau.png", "--graustufen", "-"}, "Etikett").exitCode, 0);
    EXPECT_EQ(ReadHostFile(directory_ / "grau.png").substr(24, 2), "\x08\x00"s);  // 8-bit grey
    ASSERT_EQ(Run({"--png-seiten", "0", "-"}, "A").exitCode, 2);
}

TEST_F(PunktorProgram, AStreamOnlyPassedOverIsNoPreview) {
    // In the first row ESC ( U is followed by its data length, low byte first: 1, then one data
    // byte. That byte is 0x0a, which belongs to the command and must not count as a line feed.
    struct Case {
        const char* what;
        std::string stream;
        int exitCode;
    } cases[] = {
        {"settings only", "\x1b(U\x01\x00\x0a\x1bt\x01\x1bk\x00"s, 3},
        {"unknown bytes only", "\x1b~\x01"s, 3},
        {"feeds only: blank paper, as printed", "\r\n\x0c"s, 0},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(directory_ / "lauf.pdf");
        auto outcome = Run({"--pdf", "lauf.pdf", "-"}, c.stream);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.what;
        // Exit code 0 goes with a PDF and no message, 3 with the message and no PDF.
        EXPECT_EQ(std::filesystem::exists(directory_ / "lauf.pdf"), c.exitCode == 0) << c.what;
        EXPECT_EQ(outcome.errors.find("nichts, was die Vorschau zeigen kann") != std::string::npos, c.exitCode != 0) << c.what;
    }
}

TEST_F(PunktorProgram, WrongCallsAreRefusedAndWriteNothing) {
    WriteHostFile(directory_ / "run.prn", "A");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
        int exitCode;  // 2 for a call that is wrong in itself, 1 for a file that fails
    } cases[] = {
        {{"--nadeln", "7", "run.prn"}, "--nadeln nimmt 9 oder 24, nicht \"7\".", 2},
        {{"--etikett", "89", "run.prn"}, "--etikett nimmt BREITExHÖHE", 2},
        {{"--dpi", "5", "run.prn"}, "--dpi nimmt eine ganze Zahl", 2},
        {{"--seitenlaenge", "0", "run.prn"}, "--seitenlaenge nimmt eine Länge", 2},
        {{"run.prn", "--pdf"}, "Bei --pdf fehlt der Wert.", 2},
        {{"--farbe", "run.prn"}, "Unbekannte Option --farbe.", 2},
        {{"run.prn", "noch.prn"}, "Nur eine Eingabedatei", 2},
        {{"--pdf", "lauf.pdf", "fehlt.prn"}, "punktor: fehlt.prn: Datei nicht gefunden", 1},
        {{"--pdf", "kein/ordner/lauf.pdf", "run.prn"}, "punktor: kein/ordner/lauf.pdf: Pfad nicht gefunden", 1},
    };
    for (const Case& c : cases) {
        auto outcome = Run(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.message;
        EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << outcome.errors;
        EXPECT_EQ(outcome.output, "") << c.message;
        // The row with the missing input names lauf.pdf as well: a failed read of the input must
        // leave no output behind.
        EXPECT_FALSE(std::filesystem::exists(directory_ / "lauf.pdf")) << c.message;
    }
}

TEST_F(PunktorProgram, AFailedPictureLeavesTheOldOneAsItWas) {
    WriteHostFile(directory_ / "lauf.png", "old picture");
    WriteHostFile(directory_ / "run.prn", std::string(400, '\n') + "X");  // 66 inches of continuous paper
    // At 600 dots per inch 66 inches need 39600 rows, more than the 32767 a picture may have.
    auto outcome = Run({"--png", "lauf.png", "--endlos", "--dpi", "600", "run.prn"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.errors.find("höchstens 32767 Pixel"), std::string::npos) << outcome.errors;
    EXPECT_TRUE(ReadHostFile(directory_ / "lauf.png") == "old picture");
}

TEST_F(PunktorProgram, HelpEndsWithSuccess) {
    auto outcome = Run({"--hilfe"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find("YAL_LPT1='|punktor --pdf lauf.pdf'"), std::string::npos);
}

// These call the helpers directly, without starting the program. In an outline both comma and
// point serve as decimal mark, x may be a capital, and the two offsets come together or not at
// all; a zero, negative or missing size is refused.
TEST(PunktorCommandLine, LengthsLabelsAndPictureNames) {
    struct Outline {
        std::string text;
        std::optional<LabelOutline> outline;
    } outlines[] = {
        {"89x36", LabelOutline{FromMillimetres(89), FromMillimetres(36), 0, 0}},
        {"89,5X36.1+2,5+0", LabelOutline{FromMillimetres(89.5), FromMillimetres(36.1), FromMillimetres(2.5), 0}},
        {"89x36+2", std::nullopt},
        {"89", std::nullopt},
        {"0x36", std::nullopt},
        {"89x-3", std::nullopt},
        {"x36", std::nullopt},
        {"89x36+a+0", std::nullopt},
    };
    for (const Outline& c : outlines) {
        auto parsed = ParseLabelOutline(c.text);
        ASSERT_EQ(parsed.has_value(), c.outline.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->width, c.outline->width) << c.text;
            EXPECT_EQ(parsed->height, c.outline->height) << c.text;
            EXPECT_EQ(parsed->left, c.outline->left) << c.text;
        }
    }
    EXPECT_FALSE(ParseMillimetres("1e9"));
    EXPECT_FALSE(ParseMillimetres("nan"));
    // The number goes in front of the extension, or at the end where there is none. The dot in the
    // folder a.b starts no extension, nor does the one that begins the name .png.
    EXPECT_EQ(NumberedName("lauf.png", 2), "lauf-2.png");
    EXPECT_EQ(NumberedName("./vorschau/lauf", 1), "./vorschau/lauf-1");
    EXPECT_EQ(NumberedName("a.b/.png", 3), "a.b/.png-3");
}

}  // namespace
}  // namespace yal::punktor
