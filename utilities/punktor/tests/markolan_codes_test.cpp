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
                                 {"--nadeln", pins24 ? "24" : "9", "--punktgroesse", std::to_string(dotMillimetres), "--endlos",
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
