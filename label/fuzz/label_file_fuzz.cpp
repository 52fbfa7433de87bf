// Label files come from users' editors: the reader, the serial rewrite and the expansion of
// their text must take any bytes.

#include <algorithm>

#include "common/text_lines.hpp"
#include "platform/testing/fuzz_driver.hpp"
#include "label/code_line.hpp"
#include "label/code_raster.hpp"
#include "label/code_symbol.hpp"
#include "label/label_expansion.hpp"
#include "label/label_file.hpp"

namespace {

using namespace yal::label;

// A code line's parts, its symbol from whatever content, and its passes on both heads.
void CheckCodeLine(const std::string& line, LabelExpander& expander, const DataSetLookup& dataSet) {
    // Refusing a line is a valid outcome; the checks below concern accepted lines.
    auto code = ParseCodeLine(line);
    if (!code) return;
    if (code->module < 1 || code->module > kMaxCodeModule) yal::fuzz::Finding("module outside 1 to 9 accepted");
    // The serial number goes in as ready text, six digits to match the expander's width of 6, so
    // the counter does not move here.
    std::string content = expander.ExpandCodeContent(code->content, &dataSet, "000101");
    auto matrix = EncodeSymbol(code->type, content);
    if (!matrix) return;
    // One entry per cell: a symbol 21 wide and 21 high must have 441. This is checked before
    // DrawCode uses the matrix.
    if (matrix->dark.size() != static_cast<std::size_t>(matrix->width * matrix->height)) yal::fuzz::Finding("matrix size");
    for (bool pins9 : {true, false}) {
        DotGrid grid = GridOf(pins9);
        // A height below kMinCodeLines is raised to it before the rows are worked out.
        int lines = std::max(kMinCodeLines, code->height);
        CodeImage image = DrawCode(*matrix, code->module, RowsOfLines(lines, 36, grid), IsTwoDimensional(code->type), grid);
        if (CodeLineBytes({image}, lines, 36, grid, false).empty()) yal::fuzz::Finding("a code line without bytes");
    }
}

// Runs one input through parsing, the serial rewrite, a second parse and the expansion of the
// label text. A finding means that a result broke a rule, not that the input was malformed.
void CheckLabelFile(const std::string& input) {
    LabelFile file = ParseLabelFile(input);
    for (const std::string& value : file.headers)
        if (value.size() > 255 - kKeyLength) yal::fuzz::Finding("header value longer than a line");
    if (!file.hasLabelText && !file.textLines.empty()) yal::fuzz::Finding("label text without a marker");

    std::string rewritten = RewriteSerialNumber(input, "4711");
    const std::string_view serialKey = kHeaderKeys[header::LastSerialNumber - 1];
    // All lines with the key must carry the new number, because a later one overrides an earlier
    // one when the file is parsed.
    for (const std::string& line : yal::SplitTextLines(rewritten, 0))
        if (line.rfind(serialKey, 0) == 0 && line.compare(kKeyLength, 4, "4711") != 0)
            yal::fuzz::Finding("serial rewrite missed a header line");
    LabelFile again = ParseLabelFile(rewritten);
    if (again.hasLabelText != file.hasLabelText) yal::fuzz::Finding("rewrite changed the marker");

    DataSetLookup dataSet;
    // Field 1 contains its own mark, so a replacement brings in a new one and the line grows by 6
    // characters a round. This drives ReplaceImportMarks to its round bound or to the cut at 255.
    dataSet.fields[0] = " Feld ~IMP~01";
    LabelExpander expander({file.Header(header::PartNumber), "05.03.1993", 6, false});
    // This lies 47 below the largest 32-bit value, so the 48th number drawn makes the counter
    // wrap.
    expander.serial = 2147483600;
    for (const std::string& line : file.textLines) {
        if (expander.Expand(line, &dataSet).size() > 255) yal::fuzz::Finding("expanded line longer than 255");
        if (IsCodeLine(line)) CheckCodeLine(line, expander, dataSet);
    }
}

std::vector<std::string> Seeds() {
    std::array<std::string, kHeaderCount> values = {"4711", "100", "6", "", "36", "30", "", "", "", "0", "2", "12", "10",
                                                    "10;55.5;", "3", "36", "30", "0", "0", "09", "", "LPT1", "2", "", "K.TXT"};
    std::string file = NewLabelFileBytes(values);
    // The seeds are a full file with text marks, a bare marker, no bytes at all, and a full file
    // with code lines in three symbologies.
    return {file + "Nr ~SER_NR~ ~DATUM~\r\n~SACH_NUMMER~ ~IMP~01~IMP~99\r\n", "LABELTEXT:", "",
            file + "~CODE~128,3,1,PX~SER_NR~\r\n~CODE~DM,,3,~SACH_NUMMER~ ~IMP~01\r\n~CODE~EAN13,2,2,400638~SER_NR~\r\n"};
}

std::vector<std::string> Tokens() {
    // With whole header keys as tokens, mutated input can still form lines that the parser
    // recognises.
    std::vector<std::string> tokens(kHeaderKeys.begin(), kHeaderKeys.end());
    // Some tokens are broken on purpose: 99999999999 does not fit 32 bits, and ~IMP~9 lacks its
    // second digit.
    for (const char* token : {"\r\n", "\n", "\r", "LABELTEXT:", "~SER_NR~", "~SACH_NUMMER~", "~DATUM~", "~IMP~", "~IMP~01",
                              "~IMP~00", "~IMP~9", " ", "$", "-", "99999999999", "~CODE~", "128,", "EAN13,", "39,",
                              "25I,", "QR,", "DM,", ",", "9,"})
        tokens.emplace_back(token);
    return tokens;
}

}  // namespace

YAL_FUZZ_MAIN(CheckLabelFile, Seeds, Tokens)
