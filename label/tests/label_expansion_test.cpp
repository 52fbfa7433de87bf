#include "label/label_expansion.hpp"

#include <gtest/gtest.h>

namespace yal::label {
namespace {

LabelExpander Expander(int width, bool testPrint = false) {
    return LabelExpander({"SN-4711", "05.03.1993", width, testPrint});
}

TEST(LabelExpansion, SerialNumberWidth) {
    struct Case {
        int width;
        const char* expected;
    } cases[] = {{6, "[    42]"}, {1, "[42]"}, {0, "[42]"}, {-3, "[42]"}, {2, "[42]"}};
    for (const Case& c : cases) {
        LabelExpander expander = Expander(c.width);
        expander.serial = 41;
        EXPECT_EQ(expander.Expand("[~SER_NR~]", nullptr), c.expected) << c.width;
        EXPECT_EQ(expander.serial, 42);
    }
}

TEST(LabelExpansion, EachPlaceholderLandsWhereItStood) {
    LabelExpander expander = Expander(3);
    expander.serial = 7;
    EXPECT_EQ(expander.Expand("A~SER_NR~B~DATUM~C~SACH_NUMMER~D", nullptr), "A  8B05.03.1993CSN-4711D");
    // Only the first of each is replaced in a copy; lower case is no placeholder.
    EXPECT_EQ(expander.Expand("~SER_NR~ ~SER_NR~ ~datum~ ~DATUM~~DATUM~", nullptr), "  9 ~SER_NR~ ~datum~ 05.03.1993~DATUM~");
    EXPECT_EQ(expander.Expand("ohne", nullptr), "ohne");
    EXPECT_EQ(expander.serial, 9);
}

TEST(LabelExpansion, TestPrintShowsProbeAndKeepsImportMarks) {
    LabelExpander expander = Expander(6, true);
    expander.serial = -1;
    EXPECT_EQ(expander.Expand("~SER_NR~|~IMP~01", nullptr), "PROBE|~IMP~01");
    EXPECT_EQ(expander.serial, 0);
}

TEST(LabelExpansion, ImportMarks) {
    DataSetLookup dataSet;
    dataSet.fields[0] = " Eins";
    dataSet.fields[1] = " Zwei";
    dataSet.fields[98] = " Letztes";
    struct Case {
        const char* line;
        const char* expected;
    } cases[] = {
        {"<~IMP~01>", "< Eins>"},
        {"~IMP~01~IMP~02", " Eins Zwei"},
        {"[~IMP~03]", "[]"},      // a field the data set does not have
        {"[~IMP~00]", "[]"},      // no field 0
        {"[~IMP~xy]", "[]"},      // not a number
        {"[~IMP~99]", "[ Letztes]"},
        {"[~IMP~ 2]", "[ Zwei]"}, // leading blanks are allowed in a number
        {"[~IMP~", "["},          // a mark at the very end of the line
        {"[~IMP~1", "[ Eins"},    // one character left: it is the number
        {"~imp~01", "~imp~01"},
    };
    for (const Case& c : cases) {
        LabelExpander expander = Expander(6);
        EXPECT_EQ(expander.Expand(c.line, &dataSet), c.expected) << c.line;
    }
}

TEST(LabelExpansion, FieldHoldingAMarkCannotLoopForEver) {
    DataSetLookup dataSet;
    dataSet.fields[0] = "~IMP~01~IMP~01";
    std::string line = "~IMP~01";
    ReplaceImportMarks(line, dataSet);
    EXPECT_LE(line.size(), 255u);
}

TEST(LabelExpansion, LinesAreCutAt255) {
    LabelExpander expander({std::string(200, 'p'), "05.03.1993", 0, false});
    EXPECT_EQ(expander.Expand(std::string(100, 'a') + "~SACH_NUMMER~", nullptr).size(), 255u);
}

TEST(LabelExpansion, DateText) {
    EXPECT_EQ(DateText({1993, 3, 5}), "05.03.1993");
    EXPECT_EQ(DateText({2026, 12, 22}), "22.12.2026");
}

}  // namespace
}  // namespace yal::label
