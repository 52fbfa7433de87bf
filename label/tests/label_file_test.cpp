/*
 * Checks the label file code in both directions: ParseLabelFile turns bytes into header values and
 * text lines, NewLabelFileBytes builds a fresh file from an array of values, and
 * RewriteSerialNumber changes the number inside existing bytes. Inputs are built in memory from
 * the keys below, so no test needs a file on disk or the result of another test.
 */
#include "label/label_file.hpp"

#include <gtest/gtest.h>

namespace yal::label {
namespace {

// Each key is 29 characters long with its colon, and the value starts right behind it; the sizes
// expected below count on that.
const std::string kSerialKey = "LETZTE SERIENNUMMER ________:";
const std::string kPortKey = "DRUCKERPORT PRN/LPT1..LPT3 _:";
const std::string kReserved = "____________________________:";

TEST(LabelFileReader, HeadersAreFoundByKeyAndTheLastLineWins) {
    // The serial number stands as 100 before the marker and as 200 behind it. The reserved headers
    // share one key, so a single line sets them all at once.
    LabelFile file = ParseLabelFile(kPortKey + "LPT2\r\n" + kSerialKey + "100\r\n" + kReserved + "a\r\n" + kReserved + "b\r\n" +
                                    "LABELTEXT:\r\nText\r\n" + kSerialKey + "200 \r\n" + kPortKey);
    EXPECT_EQ(file.Header(header::LastSerialNumber), "200 ");  // nothing trimmed, a text line may carry a header
    EXPECT_EQ(file.Header(header::PrinterPort), "");           // the key alone is an empty value
    for (int reserved : {4, 7, 8, 9, 24}) EXPECT_EQ(file.Header(reserved), "b");
    EXPECT_EQ(file.Header(header::ImportFile), "");
    EXPECT_TRUE(file.hasLabelText);
    EXPECT_EQ(file.textLines, (std::vector<std::string>{"Text", kSerialKey + "200 ", kPortKey}));
}

TEST(LabelFileReader, MarkerRules) {
    LabelFile none = ParseLabelFile(kSerialKey + "1\r\nLABELTEXT\r\nx\r\n");
    EXPECT_FALSE(none.hasLabelText);
    EXPECT_TRUE(none.textLines.empty());
    // Text after the marker on its line is ignored; a second marker line is label text.
    LabelFile marked = ParseLabelFile("LABELTEXT: egal\nEins\nLABELTEXT:\n");
    EXPECT_TRUE(marked.hasLabelText);
    EXPECT_EQ(marked.textLines, (std::vector<std::string>{"Eins", "LABELTEXT:"}));
    LabelFile empty = ParseLabelFile("LABELTEXT:");
    EXPECT_TRUE(empty.hasLabelText);
    EXPECT_TRUE(empty.textLines.empty());
}

TEST(LabelFileReader, LinesAreCutAfter255Characters) {
    LabelFile file = ParseLabelFile(kSerialKey + std::string(300, '7') + "\r\nLABELTEXT:\r\n" + std::string(300, 'x') + "\r\n");
    // The limit holds for the whole line: 29 characters of key leave room for 226 of the 300
    // sevens.
    EXPECT_EQ(file.Header(header::LastSerialNumber).size(), 255u - 29u);
    EXPECT_EQ(file.textLines.at(0).size(), 255u);
}

TEST(LabelFileWriter, NewFileHasTheHeadersInOrderAndTheMarker) {
    std::array<std::string, kHeaderCount> values;
    // Header numbers start at 1 and the array at 0, so header 25 is at index 24 and holds v25; a
    // shift by one would show.
    for (int i = 0; i < kHeaderCount; ++i) values[static_cast<std::size_t>(i)] = "v" + std::to_string(i + 1);
    std::string bytes = NewLabelFileBytes(values);
    // 33 characters are 29 of key, 2 of value and the line end.
    EXPECT_EQ(bytes.substr(0, 33), " SACHNUMMER ________________:v1\r\n");
    EXPECT_NE(bytes.find("\r\n" + kReserved + "\r\nZEILEN IN N/216"), std::string::npos);  // reserved: key alone
    EXPECT_EQ(bytes.substr(bytes.size() - 12), "LABELTEXT:\r\n");
    LabelFile file = ParseLabelFile(bytes);
    EXPECT_EQ(file.Header(header::ImportFile), "v25");
    EXPECT_EQ(file.Header(header::PrinterType), "v20");
    EXPECT_TRUE(file.hasLabelText);
}

TEST(SerialRewrite, ReplacesTwentyCharactersOfEveryHeaderTwoLine) {
    std::string value25 = "1234567890123456789012345";
    std::string bytes = "A\r\n" + kSerialKey + value25 + "\r\nLABELTEXT:\n" + kSerialKey + "7\nB";
    // The first twenty characters of value25 give way to 105 and its last five stay, hence
    // 10512345. The shorter value 7 goes entirely. Bare line feeds become CR LF, and the
    // unfinished line B gets a line end.
    EXPECT_EQ(RewriteSerialNumber(bytes, "105"),
              "A\r\n" + kSerialKey + "10512345\r\nLABELTEXT:\r\n" + kSerialKey + "105\r\nB\r\n");
    // A line longer than the reader's limit is kept whole.
    std::string longLine(400, 'z');
    EXPECT_EQ(RewriteSerialNumber(longLine, "1"), longLine + "\r\n");
    EXPECT_EQ(RewriteSerialNumber(kSerialKey, "-3"), kSerialKey + "-3\r\n");
}

}  // namespace
}  // namespace yal::label
