// The real markolan prints label files into a file; the real punktor draws that stream into
// a PNG; the pixels must show each label's first character where the label file's feeds
// and tab stops put it, and a downloaded character's dots where its columns say.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "label/label_file.hpp"
#include "platform/testing/program_run.hpp"
#include "utilities/punktor/tests/picture.hpp"

namespace yal::punktor::testing {
namespace {

using yal::testing::ReadHostFile;
using yal::testing::RunProgram;
using yal::testing::WriteHostFile;
namespace header = yal::label::header;

// A label run described by its label file values, with the positions worked out here by
// the rules of the label stock (not by the preview): in printer units of 1/216 or 1/180.
struct LabelRun {
    const char* what;
    bool pins24 = false;
    int across = 1;
    std::string tabStops;     // millimetres, each followed by ";"
    int lines = 1;            // text lines per label, each beginning with X
    int spacing = 36;         // line spacing
    int blockFeed = 36;
    int printStart = 0;
    int bigFeed = 0;          // extra CR LF pairs after every block
    int correctionEvery = 0;  // blocks
    int correction = 0;
    int pageFeedEvery = 0;    // blocks
    int labels = 1;

    int UnitsPerInch() const { return pins24 ? 180 : 216; }
    double DotInches() const { return pins24 ? 1.0 / 180 : 1.0 / 72; }

    std::map<int, std::string> Headers() const {
        auto number = [](int value) { return std::to_string(value); };
        return {{header::PrinterType, pins24 ? "24" : "09"},
                {header::LabelsAcross, number(across)},
                {header::TabStops, tabStops},
                {header::SerialColumns, "1"},
                {pins24 ? header::LineSpacing24 : header::LineSpacing9, number(spacing)},
                {pins24 ? header::BlockFeed24 : header::BlockFeed9, number(blockFeed)},
                {pins24 ? header::PrintStart24 : header::PrintStart9, number(printStart)},
                {header::BigFeed, number(bigFeed)},
                {header::CorrectionInterval, correctionEvery ? number(correctionEvery) : ""},
                {pins24 ? header::Correction24 : header::Correction9, correctionEvery ? number(correction) : ""},
                {header::PageFeed, pageFeedEvery ? number(pageFeedEvery) : ""}};
    }

    std::vector<std::string> Text() const {
        std::vector<std::string> text = {"X~SER_NR~"};
        for (int line = 1; line < lines; ++line) text.push_back("XZEILE");
        return text;
    }

    // The top of the first line of label n on the continuous paper, in inches.
    double LabelTop(int n) const {
        const int page = 12 * UnitsPerInch();
        int y = printStart;
        for (int block = 1; block <= n / across; ++block) {
            y += (lines - 1) * spacing + blockFeed;
            if (correctionEvery && block % correctionEvery == 0) y += correction;
            y += bigFeed * spacing;
            if (pageFeedEvery && block % pageFeedEvery == 0) y = (y / page + 1) * page;
        }
        return static_cast<double>(y) / UnitsPerInch();
    }

    // The left edge of label n: its tab stop in columns of 1/20 inch.
    double LabelLeft(int n) const {
        std::vector<double> stops;
        for (std::size_t at = 0; at < tabStops.size();) {
            std::size_t end = tabStops.find(';', at);
            stops.push_back(std::stod(tabStops.substr(at, end - at)));
            at = end + 1;
        }
        double columns = std::max(1.0, std::trunc(stops[static_cast<std::size_t>(n % across)] * 0.8));
        return columns / 20;
    }
};

class MarkolanPreview : public ::testing::Test {
protected:
    void WriteLabelFile(const std::map<int, std::string>& values, const std::vector<std::string>& text) {
        std::array<std::string, label::kHeaderCount> headers = {"~SACH_NUMMER~", "0", "6", "", "36", "30", "", "", "", "0", "", "", "",
                                                                "", "1", "36", "30", "0", "0", "09", "", "LPT1", "", "", ""};
        for (const auto& [number, value] : values) headers[static_cast<std::size_t>(number - 1)] = value;
        std::string bytes = label::NewLabelFileBytes(headers);
        for (const std::string& line : text) bytes += line + "\r\n";
        WriteHostFile(directory_ / "TEST.LAB", bytes);
    }

    void PrintLabels(int count) {
        std::filesystem::remove(directory_ / "lpt1.prn");
        auto outcome = RunProgram({"markolan", {"TEST.LAB", std::to_string(count)}, {{"YAL_LPT1", (directory_ / "lpt1.prn").string()}}, "",
                                   directory_.path()});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    }

    // The PNG punktor draws, or its PDF drawn to a picture by poppler's pdftoppm.
    enum class Output { Png, PdfThroughPoppler };
    Picture Preview(bool pins24, int dotsPerInch, Output output = Output::Png) {
        std::vector<std::string> arguments = {output == Output::Png ? "--png" : "--pdf", output == Output::Png ? "lauf.png" : "lauf.pdf",
                                              "--endlos", "--dpi", std::to_string(dotsPerInch), "--nadeln", pins24 ? "24" : "9",
                                              "lpt1.prn"};
        auto outcome = RunProgram({"punktor", arguments, {}, "", directory_.path()});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
        EXPECT_EQ(outcome.errors, "");  // markolan sends nothing the preview cannot read
        if (output == Output::PdfThroughPoppler) {
            std::string call = "pdftoppm -png -singlefile -r " + std::to_string(dotsPerInch) + " '" + (directory_ / "lauf.pdf").string() +
                               "' '" + (directory_ / "poppler").string() + "'";
            EXPECT_EQ(yal::testing::RunShell(call), 0) << call;
            return Picture::FromFile((directory_ / "poppler.png").string());
        }
        return Picture::FromFile((directory_ / "lauf.png").string());
    }

    yal::testing::TemporaryDirectory directory_;
};

TEST_F(MarkolanPreview, EachLabelStartsWhereFeedsAndTabStopsPutIt) {
    const LabelRun runs[] = {
        {.what = "one label per block", .tabStops = "10;", .lines = 2, .spacing = 36, .blockFeed = 72, .printStart = 10, .labels = 3},
        {.what = "two across, big feed, remainder block",
         .across = 2, .tabStops = "10;55.5;", .lines = 3, .spacing = 30, .blockFeed = 50, .bigFeed = 2, .labels = 5},
        {.what = "three across, corrections and page feeds",
         .across = 3, .tabStops = "5;75;145;", .lines = 2, .blockFeed = 144, .correctionEvery = 2, .correction = 12,
         .pageFeedEvery = 2, .labels = 12},
        {.what = "four across on 24 pins",
         .pins24 = true, .across = 4, .tabStops = "5;50;95;140;", .lines = 2, .spacing = 30, .blockFeed = 60, .printStart = 30,
         .bigFeed = 1, .labels = 8},
        {.what = "big feeds across the perforation", .tabStops = "1;", .lines = 1, .blockFeed = 216, .bigFeed = 20, .labels = 6},
    };
    constexpr int kDotsPerInch = 360;
    std::vector<Output> outputs = {Output::Png};
    if (yal::testing::ToolAvailable("pdftoppm")) outputs.push_back(Output::PdfThroughPoppler);
    for (const LabelRun& run : runs) {
        WriteLabelFile(run.Headers(), run.Text());
        PrintLabels(run.labels);
        for (Output output : outputs) {
            SCOPED_TRACE(std::string(run.what) + (output == Output::Png ? ", PNG" : ", PDF through pdftoppm"));
            Picture picture = Preview(run.pins24, kDotsPerInch, output);
            ASSERT_TRUE(picture.Valid());
            const double dot = run.DotInches() * kDotsPerInch;
            for (int n = 0; n < run.labels; ++n) {
                double x = run.LabelLeft(n) * kDotsPerInch, y = run.LabelTop(n) * kDotsPerInch;
                // The X of the label and nothing of its neighbours: a cell wide, a capital high
                // (its feet reach furthest left).
                auto ink = picture.FirstInk(static_cast<int>(x - 2 * dot), static_cast<int>(y - 2 * dot),
                                            static_cast<int>(x + 0.07 * kDotsPerInch), static_cast<int>(y + 0.105 * kDotsPerInch));
                ASSERT_TRUE(ink.has_value()) << "label " << n + 1 << " missing near " << x << "," << y;
                EXPECT_NEAR(ink->x, x, dot) << "label " << n + 1;
                EXPECT_NEAR(ink->y, y, dot) << "label " << n + 1;
            }
        }
    }
}

// The dots of a downloaded character by column, pin 0 the top pin.
struct DotPattern {
    std::vector<std::vector<int>> pinsByColumn;
    bool Set(int column, int pin) const {
        if (column < 0 || column >= static_cast<int>(pinsByColumn.size())) return false;
        for (int p : pinsByColumn[static_cast<std::size_t>(column)])
            if (p == pin) return true;
        return false;
    }
};

// Every dot of the pattern dark at its centre, and every place without a dot light where no
// neighbouring place has one (neighbouring dots overlap, as the pins' dots do on paper).
struct CellGeometry {
    double left;         // pixels
    double columnPitch;  // pixels
    double pinPitch;     // pixels
    int pins;
};

void ExpectDots(const Picture& picture, const DotPattern& pattern, const CellGeometry& cell) {
    for (int column = 0; column < static_cast<int>(pattern.pinsByColumn.size()); ++column)
        for (int pin = 0; pin < cell.pins; ++pin) {
            int x = static_cast<int>(cell.left + (column + 0.5) * cell.columnPitch);
            int y = static_cast<int>((pin + 0.5) * cell.pinPitch);
            if (pattern.Set(column, pin)) {
                EXPECT_TRUE(picture.Dark(x, y)) << "column " << column << " pin " << pin;
                continue;
            }
            bool alone = true;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dp = -1; dp <= 1; ++dp) alone = alone && !pattern.Set(column + dc, pin + dp);
            if (alone) {
                EXPECT_FALSE(picture.Dark(x, y)) << "column " << column << " pin " << pin;
            }
        }
}

// Font data lines as the mask conversion writes them.
std::string NinePinDataFile(const DotPattern& pattern) {
    std::string lines = "#27\r\n#38\r\n#0\r\n#127\r\n#127\r\n#136\r\n";
    for (const auto& pins : pattern.pinsByColumn) {
        int byte = 0;
        for (int pin : pins) byte |= 0x80 >> pin;
        lines += "#" + std::to_string(byte) + "\r\n";
    }
    return lines;
}

std::string TwentyFourPinDataFile(const DotPattern& pattern) {
    std::string lines = "#27\r\n#38\r\n#0\r\n#127\r\n#127\r\n#0\r\n#" + std::to_string(pattern.pinsByColumn.size()) + "\r\n#0\r\n";
    for (const auto& pins : pattern.pinsByColumn) {
        int bytes[3] = {0, 0, 0};
        for (int pin : pins) bytes[pin / 8] |= 0x80 >> (pin % 8);
        for (int byte : bytes) lines += "#" + std::to_string(byte) + "\r\n";
    }
    return lines;
}

TEST_F(MarkolanPreview, DownloadedCharacterDotsStandWhereItsColumnsSay) {
    DotPattern nine{{{0, 7}, {}, {1, 6}, {}, {2, 5}, {}, {3, 4}, {}, {2, 5}, {}, {0, 7}}};
    DotPattern twentyFour;
    for (int column = 0; column < 30; ++column)
        twentyFour.pinsByColumn.push_back(column % 2 == 0 && column <= 22 ? std::vector<int>{column, 23 - column} : std::vector<int>{});
    struct Case {
        const char* what;
        bool pins24;
        std::string dataName, data;
        DotPattern pattern;
        int totalColumns;
        int dotsPerInch;
    } cases[] = {
        {"9 pins, upper eight", false, "FNTD#127.DAT", NinePinDataFile(nine), nine, 12, 360},
        {"24 pins, letter quality elite", true, "FNTE#127.DAT", TwentyFourPinDataFile(twentyFour), twentyFour, 30, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteHostFile(directory_ / c.dataName, c.data);
        LabelRun run{.what = c.what, .pins24 = c.pins24, .tabStops = "10;"};
        auto headers = run.Headers();
        headers[header::CharacterSetFile] = c.dataName;
        // X, then the downloaded character 127 in the user-defined set.
        WriteLabelFile(headers, {"X\x1b%\x01\x7f\x1b%\x00"});
        PrintLabels(1);
        Picture picture = Preview(c.pins24, c.dotsPerInch);
        ASSERT_TRUE(picture.Valid());
        // The label text is in elite (1/12 inch), which the tab stop set-up leaves on.
        const double cellLeft = (run.LabelLeft(0) + 1.0 / 12) * c.dotsPerInch;
        ExpectDots(picture, c.pattern,
                   {cellLeft, c.dotsPerInch / 12.0 / c.totalColumns, run.DotInches() * c.dotsPerInch, c.pins24 ? 24 : 8});
    }
}

// glyphner's download on a port mapped to a file, then a character printed from it: pica
// draft, so the 12 columns of the cell are 1/120 inch apart.
TEST_F(MarkolanPreview, CharacterSentByGlyphnerPrintsWithItsDots) {
    DotPattern logo{{{0, 7}, {}, {1, 6}, {}, {2, 5}, {}, {3, 4}, {}, {2, 5}, {}, {0, 7}}};
    WriteHostFile(directory_ / "FNTD#127.DAT", NinePinDataFile(logo));
    auto sent = RunProgram({"glyphner", {"D#127", "LPT1"}, {{"YAL_LPT1", (directory_ / "lpt1.prn").string()}}, "", directory_.path()});
    ASSERT_EQ(sent.exitCode, 0) << sent.output;
    std::string stream = ReadHostFile(directory_ / "lpt1.prn") + "\x1b%\x01\x7f";
    WriteHostFile(directory_ / "lpt1.prn", stream);
    Picture picture = Preview(false, 360);
    ASSERT_TRUE(picture.Valid());
    ExpectDots(picture, logo, {0, 360 / 120.0, 360 / 72.0, 8});
}

TEST_F(MarkolanPreview, ExampleLabelFilesReadCleanly) {
    const std::filesystem::path examples = std::filesystem::path(YAL_SOURCE_DIR) / "utilities/punktor/examples";
    for (const char* file : {"DREIFACH.LAB", "KUNDEN.TXT", "LOGO.LAB", "FNTD#LOGO.DAT"})
        std::filesystem::copy_file(examples / file, directory_ / file);
    std::filesystem::copy_file(std::filesystem::path(YAL_SOURCE_DIR) / "demo/DEMO.LAB", directory_ / "DEMO.LAB");
    struct Case {
        const char* label;
        std::vector<std::string> lines;
    } cases[] = {
        {"DREIFACH.LAB",
         {"     3,5 mm |  Kunde Schreinerei Huber           Kunde Metallbau Kraus             Kunde Elektro Vogt",
          "    43,7 mm |   Feldstr. 7                        Marktplatz 1                      Mühlgasse 22"}},
        {"LOGO.LAB", {"     ▒▒ Musterfirma GmbH              ▒▒ Musterfirma GmbH", "▒ = geladenes Zeichen, Code 123 124"}},
        // The demo's labels sit apart: its first line once ran past the second tab stop and
        // pushed the neighbour's first line to the right.
        {"DEMO.LAB",
         {"     0,0 mm |       Typenschild 4711-0815        Typenschild 4711-0815",
          "     4,2 mm |       Serien-Nr.    101            Serien-Nr.    102"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto printed = RunProgram({"markolan", {c.label, "6"}, {{"YAL_LPT1", (directory_ / "lpt1.prn").string()}}, "", directory_.path()});
        ASSERT_EQ(printed.exitCode, 0) << printed.output;
        auto outcome = RunProgram({"punktor", {"lpt1.prn"}, {}, "", directory_.path()});
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.errors, "");
        for (const std::string& line : c.lines) EXPECT_NE(outcome.output.find(line), std::string::npos) << outcome.output;
        std::filesystem::remove(directory_ / "lpt1.prn");
    }
}

TEST_F(MarkolanPreview, PortMappedToThePreviewGivesAPdfInsteadOfPaper) {
    LabelRun run{.what = "port", .across = 2, .tabStops = "10;55;", .lines = 2, .pageFeedEvery = 2, .labels = 8};
    WriteLabelFile(run.Headers(), run.Text());
    std::string port = "|" + yal::testing::BuiltProgram("punktor") + " --pdf lauf.pdf";
    auto outcome = RunProgram({"markolan", {"TEST.LAB", "8"}, {{"YAL_LPT1", port}}, "", directory_.path()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    std::string pdf = ReadHostFile(directory_ / "lauf.pdf");
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
    // Four blocks with a page feed after every second; the empty remainder block that
    // follows full blocks ejects a third, blank sheet, which the preview leaves out as it
    // leaves out every empty page at the end.
    std::size_t pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf[at + 11] != 's') ++pages;
    EXPECT_EQ(pages, 2u);
}

}  // namespace
}  // namespace yal::punktor::testing
