// Codes on labels, proven readable: the real markolan prints a label file with a code line,
// the real punktor draws the stream at 300 dpi with the head's wire and with dots a quarter
// larger and smaller, and Debian's zbarimg and dmtxread decode each label's code, label by
// label in the order the labels are printed.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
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

constexpr int kDpi = 300;
constexpr int kFirstSerial = 100;

struct LabelStock {
    bool pins24 = false;
    int across = 1;
    std::vector<std::string> text;
    std::map<int, std::string> headers = {};
};

std::string TabStopsFor(int across) { return across == 1 ? "5;" : across == 2 ? "5;105;" : "5;70;135;"; }
std::vector<double> TabStopsMillimetres(int across) {
    if (across == 1) return {5};
    if (across == 2) return {5, 105};
    return {5, 70, 135};
}

std::string LabelFileBytes(const LabelStock& stock, bool codesOn = true) {
    std::array<std::string, yal::label::kHeaderCount> values = {
        "4711", std::to_string(kFirstSerial), "6", "", "36", "30", "", "", "", "0", "", "", "", TabStopsFor(stock.across),
        std::to_string(stock.across), "72", "60", "0", "0", stock.pins24 ? "24" : "09", "", "LPT1", "", "", ""};
    for (const auto& [number, value] : stock.headers) values[static_cast<std::size_t>(number - 1)] = value;
    std::string bytes = yal::label::NewLabelFileBytes(values);
    bytes.resize(bytes.size() - 12);  // the marker line, which comes after the switch
    if (codesOn) bytes += std::string(yal::label::kCodesKey) + "J\r\n";
    bytes += "LABELTEXT:\r\n";
    for (const std::string& line : stock.text) bytes += line + "\r\n";
    return bytes;
}

class CodeRun {
public:
    yal::testing::ProgramOutcome Print(const LabelStock& stock, int labels, bool codesOn = true) {
        WriteHostFile(directory_ / "CODE.LAB", LabelFileBytes(stock, codesOn));
        std::filesystem::remove(Printer());
        return RunProgram({"markolan", {"CODE.LAB", std::to_string(labels)}, {{"YAL_LPT1", Printer().string()}}, "\r\r\r",
                           directory_.path()});
    }
    std::filesystem::path Printer() const { return directory_ / "lpt1.prn"; }
    std::string Printed() const { return std::filesystem::exists(Printer()) ? ReadHostFile(Printer()) : ""; }
    std::string LabelFile() const { return ReadHostFile(directory_ / "CODE.LAB"); }
    const std::filesystem::path& Directory() const { return directory_.path(); }

    // The printed stream drawn as one endless page.
    Picture Draw(bool pins24, double dotMillimetres, const std::string& extra = "") {
        std::string png = (directory_ / ("page" + extra + ".png")).string();
        auto drawn = RunProgram({"punktor",
                                 {"--nadeln", pins24 ? "24" : "9", "--punktgroesse", std::to_string(dotMillimetres), "--graustufen", "--endlos",
                                  "--dpi", std::to_string(kDpi), "--png", png, Printer().string()},
                                 {},
                                 "",
                                 {}});
        EXPECT_EQ(drawn.exitCode, 0) << drawn.errors;
        return Picture::FromFile(png);
    }

private:
    yal::testing::TemporaryDirectory directory_;
};

// The inked stretches of a column of the page, one after another from the top: a label's
// text and code are closer together than two blocks are.
std::vector<std::pair<int, int>> InkedStretches(const Picture& page, int left, int right) {
    const int blankBetweenBlocks = kDpi * 3 / 25;  // 3 mm
    std::vector<std::pair<int, int>> stretches;
    int blank = blankBetweenBlocks;
    for (int y = 0; y < page.Height(); ++y) {
        bool ink = page.DarkInRow(y, left, right) > 0;
        if (ink && blank >= blankBetweenBlocks) stretches.push_back({y, y});
        if (ink) {
            stretches.back().second = y;
            blank = 0;
        } else {
            ++blank;
        }
    }
    return stretches;
}

std::string Decode(const std::string& type, const std::string& png) {
    bool dataMatrix = type == "DM";
    auto decoded = dataMatrix ? RunProgram({"/usr/bin/dmtxread", {"-n", "-N", "1", png}, {}, "", {}})
                              : RunProgram({"/usr/bin/zbarimg", {"-q", "--raw", png}, {}, "", {}});
    std::string text = decoded.output;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// Each label's code, decoded alone: blocks from the top, labels from the left.
std::vector<std::string> DecodeLabels(const Picture& page, const std::string& type, int across, const std::filesystem::path& scratch) {
    std::vector<double> stops = TabStopsMillimetres(across);
    stops.push_back(203);
    std::vector<std::vector<std::string>> columns;
    for (int j = 0; j < across; ++j) {
        int left = static_cast<int>(stops[static_cast<std::size_t>(j)] / 25.4 * kDpi) - 10;
        int right = static_cast<int>(stops[static_cast<std::size_t>(j) + 1] / 25.4 * kDpi) - 10;
        std::vector<std::string> codes;
        for (const auto& [top, bottom] : InkedStretches(page, left, right)) {
            std::string png = (scratch / "label.png").string();
            EXPECT_TRUE(page.SaveRegion(left, top - 30, right, bottom + 30, png));
            // A label's text line may stand apart from its code: only codes are kept.
            if (std::string code = Decode(type, png); !code.empty()) codes.push_back(code);
        }
        columns.push_back(codes);
    }
    std::vector<std::string> labels;
    for (std::size_t block = 0; block < columns[0].size(); ++block)
        for (const auto& column : columns)
            if (block < column.size()) labels.push_back(column[block]);
    return labels;
}

// A scanner reads EAN-13 with its check digit, which the symbol adds to the twelve digits.
std::string WithEanCheckDigit(const std::string& digits) {
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) sum += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
    return digits + static_cast<char>('0' + (10 - sum % 10) % 10);
}

bool DecodersInstalled() { return std::filesystem::exists("/usr/bin/zbarimg") && std::filesystem::exists("/usr/bin/dmtxread"); }

struct DecodeCase {
    const char* type;
    bool pins24;
    int module;
    int across;
    const char* content;  // before expansion; the serial number is padded with zeros to 6
    const char* prefix;   // what the code carries before the number
};

std::string CaseName(const ::testing::TestParamInfo<DecodeCase>& info) {
    const DecodeCase& c = info.param;
    return std::string(c.type) + (c.pins24 ? "_24pin" : "_9pin") + "_module" + std::to_string(c.module) + "_across" +
           std::to_string(c.across);
}

class CodesDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(CodesDecode, EveryLabelsCodeCarriesItsOwnSerialNumberWithTheWireAndWithInkSpreadAndAWornRibbon) {
    if (!DecodersInstalled()) GTEST_SKIP() << "zbarimg or dmtxread is not installed (zbar-tools, dmtx-utils)";
    const DecodeCase& c = GetParam();
    const int labels = c.across == 1 ? 3 : 2 * c.across;
    bool twoDimensional = std::string(c.type) == "QR" || std::string(c.type) == "DM";
    LabelStock stock{c.pins24, c.across,
                     {"Nr. ~SER_NR~", "~CODE~" + std::string(c.type) + "," + (twoDimensional ? "" : "3") + "," +
                                          std::to_string(c.module) + "," + c.content}};
    CodeRun run;
    auto printed = run.Print(stock, labels);
    ASSERT_EQ(printed.exitCode, 0) << printed.output;
    std::vector<std::string> expected;
    for (int k = 1; k <= labels; ++k) {
        std::string number = std::to_string(kFirstSerial + k);
        std::string content = c.prefix + std::string(6 - number.size(), '0') + number;
        expected.push_back(std::string(c.type) == "EAN13" ? WithEanCheckDigit(content) : content);
    }
    const double wire = c.pins24 ? 0.20 : 0.34;
    for (double scale : {1.0, 0.75, 1.25}) {
        Picture page = run.Draw(c.pins24, wire * scale);
        ASSERT_TRUE(page.Valid());
        std::vector<std::string> decoded = DecodeLabels(page, c.type, c.across, run.Directory());
        EXPECT_EQ(decoded, expected) << "dot " << wire * scale << " mm";
    }
}

// The smallest module that decodes under all three dots, and one in the middle of what fits.
INSTANTIATE_TEST_SUITE_P(Codes, CodesDecode,
                         ::testing::Values(
                             DecodeCase{"128", false, 1, 1, "PX ~SER_NR~", "PX "}, DecodeCase{"128", false, 1, 3, "PX ~SER_NR~", "PX "},
                             DecodeCase{"128", false, 2, 1, "PX ~SER_NR~", "PX "}, DecodeCase{"128", false, 2, 3, "~SER_NR~", ""},
                             DecodeCase{"128", true, 1, 1, "PX ~SER_NR~", "PX "}, DecodeCase{"128", true, 1, 3, "PX ~SER_NR~", "PX "},
                             DecodeCase{"128", true, 3, 1, "PX ~SER_NR~", "PX "}, DecodeCase{"128", true, 2, 3, "PX ~SER_NR~", "PX "},
                             DecodeCase{"EAN13", false, 2, 1, "400638~SER_NR~", "400638"},
                             DecodeCase{"EAN13", false, 2, 3, "400638~SER_NR~", "400638"},
                             DecodeCase{"EAN13", false, 3, 1, "400638~SER_NR~", "400638"},
                             DecodeCase{"EAN13", false, 3, 2, "400638~SER_NR~", "400638"},
                             DecodeCase{"EAN13", true, 2, 1, "400638~SER_NR~", "400638"},
                             DecodeCase{"EAN13", true, 2, 3, "400638~SER_NR~", "400638"},
                             DecodeCase{"EAN13", true, 3, 1, "400638~SER_NR~", "400638"},
                             DecodeCase{"EAN13", true, 3, 3, "400638~SER_NR~", "400638"},
                             DecodeCase{"39", false, 1, 1, "PX-~SER_NR~", "PX-"}, DecodeCase{"39", false, 1, 3, "PX-~SER_NR~", "PX-"},
                             DecodeCase{"39", false, 2, 1, "~SER_NR~", ""}, DecodeCase{"39", false, 2, 3, "~SER_NR~", ""},
                             DecodeCase{"39", true, 1, 1, "PX-~SER_NR~", "PX-"}, DecodeCase{"39", true, 1, 3, "PX-~SER_NR~", "PX-"},
                             DecodeCase{"39", true, 2, 1, "PX-~SER_NR~", "PX-"}, DecodeCase{"39", true, 2, 3, "~SER_NR~", ""},
                             DecodeCase{"25I", false, 1, 1, "~SER_NR~", ""}, DecodeCase{"25I", false, 1, 3, "~SER_NR~", ""},
                             DecodeCase{"25I", false, 2, 1, "~SER_NR~", ""}, DecodeCase{"25I", false, 2, 3, "~SER_NR~", ""},
                             DecodeCase{"25I", true, 1, 1, "~SER_NR~", ""}, DecodeCase{"25I", true, 1, 3, "~SER_NR~", ""},
                             DecodeCase{"25I", true, 3, 1, "~SER_NR~", ""}, DecodeCase{"25I", true, 3, 3, "~SER_NR~", ""},
                             DecodeCase{"QR", false, 2, 1, "PX ~SER_NR~", "PX "}, DecodeCase{"QR", false, 2, 3, "PX ~SER_NR~", "PX "},
                             DecodeCase{"QR", false, 4, 1, "PX ~SER_NR~", "PX "}, DecodeCase{"QR", false, 4, 3, "PX ~SER_NR~", "PX "},
                             DecodeCase{"QR", true, 3, 1, "PX ~SER_NR~", "PX "}, DecodeCase{"QR", true, 3, 3, "PX ~SER_NR~", "PX "},
                             DecodeCase{"QR", true, 4, 1, "PX ~SER_NR~", "PX "}, DecodeCase{"QR", true, 4, 3, "PX ~SER_NR~", "PX "},
                             DecodeCase{"DM", false, 3, 1, "PX ~SER_NR~", "PX "}, DecodeCase{"DM", false, 3, 3, "PX ~SER_NR~", "PX "},
                             DecodeCase{"DM", false, 4, 1, "PX ~SER_NR~", "PX "}, DecodeCase{"DM", false, 4, 3, "PX ~SER_NR~", "PX "},
                             DecodeCase{"DM", true, 3, 1, "PX ~SER_NR~", "PX "}, DecodeCase{"DM", true, 3, 3, "PX ~SER_NR~", "PX "},
                             DecodeCase{"DM", true, 5, 1, "PX ~SER_NR~", "PX "}, DecodeCase{"DM", true, 5, 3, "PX ~SER_NR~", "PX "}),
                         CaseName);

}  // namespace
}  // namespace yal::punktor::testing

namespace yal::punktor::testing {
namespace {

// Faults of a code are found while the label file is checked: nothing reaches the printer,
// the serial number stays, and the message names the line and the reason.
TEST(CodesRefused, BeforeAnythingIsPrinted) {
    struct Case {
        const char* what;
        std::vector<std::string> text;
        std::map<int, std::string> headers;
        int labels;
        const char* message;  // a part of what the run says
    };
    const Case cases[] = {
        {"letters in EAN-13", {"~CODE~EAN13,2,2,ABC~SER_NR~"}, {}, 2, "EAN-13 braucht 12 Ziffern"},
        {"a wrong check digit", {"~CODE~EAN13,2,2,4006381333932"}, {}, 2, "ist falsch, richtig ist 1"},
        {"too long for the type", {"~CODE~EAN13,2,2,40063813339312"}, {}, 2, "EAN-13 braucht 12 Ziffern"},
        {"wider than the label's column", {"Nr. ~SER_NR~", "~CODE~128,3,4,PX ~SER_NR~"}, {}, 2, "Punkte breit, die Spalte des Labels"},
        {"wider than the line for the last label", {"~CODE~128,3,9,PX-LANGER-INHALT-~SER_NR~"}, {{header::LabelsAcross, "1"}, {header::TabStops, "5;"}},
         1, "Punkte breit"},
        {"taller than the label", {"Nr. ~SER_NR~", "~CODE~128,3,1,~SER_NR~"}, {{header::BlockFeed9, "10"}}, 2, "höher als das Label"},
        {"a form that is not one", {"~CODE~128,3,PX"}, {}, 2, "Form ~CODE~TYP,HOEHE,MODUL,INHALT erwartet"},
        {"no tab stop for the second label", {"~CODE~128,3,1,~SER_NR~"}, {{header::TabStops, ""}}, 2, "Label 2 hat keinen Tabulator"},
        // 99 and 100: the number grows a digit during the run, and Interleaved 2 of 5 takes
        // only even counts of digits; found for the second label before the first is printed.
        {"a number that grows out of its code", {"~CODE~25I,3,1,~SER_NR~"}, {{header::LastSerialNumber, "98"}, {header::SerialColumns, "2"}},
         2, "Label 2 des Laufs"},
    };
    for (const Case& c : cases) {
        LabelStock stock{false, 2, c.text, c.headers};
        CodeRun run;
        auto printed = run.Print(stock, c.labels);
        std::string before = LabelFileBytes(stock);
        EXPECT_EQ(printed.exitCode, 48) << c.what << "\n" << printed.output;
        EXPECT_NE(printed.output.find(c.message), std::string::npos) << c.what << "\n" << printed.output;
        EXPECT_NE(printed.output.find("Code in Zeile"), std::string::npos) << c.what;
        EXPECT_EQ(run.Printed(), "") << c.what;
        EXPECT_EQ(run.LabelFile(), before) << c.what;
    }
}

// A serial print's codes are checked before its character set is sent: a fault leaves the
// printer without a byte.
TEST(CodesRefused, BeforeTheCharacterSetIsSent) {
    LabelStock stock{false, 2, {"~CODE~EAN13,2,2,ABC~SER_NR~"}, {{header::CharacterSetFile, "FNTD#127.DAT"}}};
    CodeRun run;
    WriteHostFile(run.Directory() / "FNTD#127.DAT", "#27\r\n#64\r\n");
    auto printed = run.Print(stock, 2);
    EXPECT_EQ(printed.exitCode, 48) << printed.output;
    EXPECT_EQ(printed.output.find("Sende Zeichensatz"), std::string::npos) << printed.output;
    EXPECT_EQ(run.Printed(), "");
}

// A label file written before codes existed, with a line that happens to begin like one,
// prints it as text, byte for byte as before.
TEST(CodesRefused, ALabelFileWithoutTheSwitchPrintsTheLineAsText) {
    LabelStock stock{false, 1, {"~CODE~128,2,1,~SER_NR~"}, {{header::TabStops, "5;"}}};
    CodeRun run;
    auto printed = run.Print(stock, 1, false);
    ASSERT_EQ(printed.exitCode, 0) << printed.output;
    EXPECT_NE(run.Printed().find("\r\t~CODE~128,2,1,   101\r"), std::string::npos);
    EXPECT_EQ(run.Printed().find("\x1b*"), std::string::npos);
}

}  // namespace
}  // namespace yal::punktor::testing

namespace yal::punktor::testing {
namespace {

// Where the preview puts the lines that begin with a word, in the text view's millimetres.
std::vector<std::string> LinePositions(const std::string& textView, const std::string& word) {
    std::vector<std::string> positions;
    std::size_t start = 0;
    while (start < textView.size()) {
        std::size_t end = textView.find('\n', start);
        std::string line = textView.substr(start, end - start);
        std::size_t bar = line.find(" |");
        if (bar != std::string::npos && line.find(word, bar) != std::string::npos) positions.push_back(line.substr(0, bar));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return positions;
}

// A code of HEIGHT lines moves the paper on as HEIGHT text lines do: the lines below it and
// the next blocks stand where they would stand then, on either head, with a correction
// feed, a big feed and a page feed.
TEST(CodesOnPaper, ACodeTakesExactlyItsLines) {
    for (bool pins24 : {false, true}) {
        std::map<int, std::string> feeds = {{header::CorrectionInterval, "2"}, {header::Correction9, "5"}, {header::Correction24, "4"},
                                            {header::BigFeed, "1"}, {header::PageFeed, "3"}};
        LabelStock withCode{pins24, 2, {"Top ~SER_NR~", "~CODE~128,3,1,~SER_NR~", "Bottom"}, feeds};
        LabelStock withText{pins24, 2, {"Top ~SER_NR~", "x", "x", "x", "Bottom"}, feeds};
        std::string views[2];
        for (int i = 0; i < 2; ++i) {
            CodeRun run;
            auto printed = run.Print(i == 0 ? withCode : withText, 8);
            ASSERT_EQ(printed.exitCode, 0) << printed.output;
            auto view = RunProgram({"punktor", {"--nadeln", pins24 ? "24" : "9", "--text", run.Printer().string()}, {}, "", {}});
            ASSERT_EQ(view.exitCode, 0) << view.errors;
            views[i] = view.output;
        }
        EXPECT_EQ(LinePositions(views[0], "Bottom"), LinePositions(views[1], "Bottom")) << pins24;
        EXPECT_EQ(LinePositions(views[0], "Top"), LinePositions(views[1], "Top")) << pins24;
        EXPECT_EQ(LinePositions(views[0], "Top").size(), 4u) << views[0];
    }
}

}  // namespace
}  // namespace yal::punktor::testing
