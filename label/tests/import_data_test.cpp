/*
 * Checks the import index on export texts built in memory, against fixed values and against a
 * reference reader that works on the raw bytes for each number. DataSet and Field assemble the
 * texts, Lookup queries the index, and ExpectSameAsReference compares fields and passed end lines
 * over a range of numbers. The ranges reach beyond the numbers present, so that failed searches
 * are compared as well.
 */
#include "label/import_data.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "label/tests/import_reference.hpp"

namespace yal::label {
namespace {

// The first line is the identification; the other two stand before the first data set, and a
// search has to pass over them.
const std::string kHead = "TABLEXOR TEXT EXPORT  FORMAT A 12/1992\r\nCONVERT K.DBF TO K.TXT\r\nBEGIN K.DBF\r\n";

std::string DataSet(int number, int total, const std::vector<std::string>& fields) {
    char line[40];
    // The number is right-aligned in six places: 1 becomes five blanks and a 1. The line break put
    // before this line makes the empty line that ends the fields of the data set in front.
    std::snprintf(line, sizeof line, "DATA SET  #%6d / %6d ", number, total);
    std::string text = std::string("\r\n") + line + "\r\n";
    for (const std::string& field : fields) text += field + "\r\n";
    return text;
}

std::string Field(const std::string& name, const std::string& content) {
    std::string padded = name;
    // The name fills exactly ten bytes, padded with NUL, so the colon is always at index 10 and
    // the content follows the blank at index 11.
    padded.resize(10, '\0');
    return padded + ": " + content;
}

DataSetLookup Lookup(const ImportIndex& index, std::int32_t number) {
    // A new result for each query, so that nothing left from an earlier one can pass for a field
    // that was found.
    DataSetLookup lookup;
    index.Lookup(number, lookup);
    return lookup;
}

void ExpectSameAsReference(const std::string& bytes, std::int32_t from, std::int32_t to) {
    ImportIndex index(bytes);
    for (std::int32_t n = from; n <= to; ++n) {
        DataSetLookup indexed = Lookup(index, n);
        DataSetLookup reread = reference::ReadDataSet(bytes, n);
        EXPECT_EQ(indexed.fields, reread.fields) << n;
        EXPECT_EQ(indexed.endLinesPassed, reread.endLinesPassed) << n;
    }
}

TEST(ImportIndex, FieldsCarryTheirLeadingBlankAndLoseTrailingOnes) {
    std::string bytes = kHead + DataSet(1, 2, {Field("NAME", "Meier     "), Field("ORT", "Bonn    ")}) +
                        DataSet(2, 2, {Field("NAME", "          "), Field("ORT", "        ")}) + "\r\nEND IMPORT K.DBF\r\n";
    ImportIndex index(bytes);
    DataSetLookup first = Lookup(index, 1);
    // The text is taken from right behind the colon: the blank there stays, the five after the
    // name go.
    EXPECT_EQ(first.fields[0], " Meier");
    EXPECT_EQ(first.fields[1], " Bonn");
    // The empty line after the second field ended the data set, so the third stays empty.
    EXPECT_EQ(first.fields[2], "");
    EXPECT_EQ(first.endLinesPassed, 0);
    DataSetLookup blank = Lookup(index, 2);  // all-blank fields are still field lines
    EXPECT_EQ(blank.fields[0], "");
    EXPECT_EQ(blank.fields[1], "");
    EXPECT_EQ(Lookup(index, 3).endLinesPassed, 1);  // beyond the end: the end line is passed
    ExpectSameAsReference(bytes, -1, 4);
}

TEST(ImportIndex, OnlyNinetyNineFieldsAreRead) {
    std::vector<std::string> fields;
    for (int i = 1; i <= 120; ++i) fields.push_back(Field("F" + std::to_string(i), "Wert " + std::to_string(i)));
    std::string bytes = kHead + DataSet(1, 2, fields) + DataSet(2, 2, {Field("X", "zwei")}) + "\r\nEND IMPORT K.DBF\r\n";
    DataSetLookup lookup = Lookup(ImportIndex(bytes), 1);
    // Index 98 is the ninety-ninth field; the 21 fields after it must not keep the next data set
    // from being found.
    EXPECT_EQ(lookup.fields[98], " Wert 99");
    EXPECT_EQ(Lookup(ImportIndex(bytes), 2).fields[0], " zwei");
    ExpectSameAsReference(bytes, 0, 3);
}

TEST(ImportIndex, OddFilesGiveWhatRereadingGives) {
    std::string longField = Field("LANG", std::string(200, 'L'));
    // A repeated number (the first counts), an end line before a later data set, a data set
    // number that does not convert (0), field lines without an empty line after them.
    std::string bytes = kHead + DataSet(1, 3, {Field("A", "eins")}) + DataSet(1, 3, {Field("A", "doppelt")}) +
                        "END IMPORT K.DBF\r\n" + DataSet(2, 3, {longField}) + "DATA SET  #  x   / 3\r\nEND IMPORT \r\n" +
                        "DATA SET  #     3\r\n" + Field("A", "drei") + "\r\nEND IMPORT K.DBF";
    ImportIndex index(bytes);
    EXPECT_EQ(Lookup(index, 1).fields[0], " eins");
    // The end line stands between data sets 1 and 2, so it is passed on the way and the data set
    // is still found.
    EXPECT_EQ(Lookup(index, 2).endLinesPassed, 1);
    // The blank and the 200 letters make 201 characters, of which 80 are kept.
    EXPECT_EQ(Lookup(index, 2).fields[0].size(), 80u);
    EXPECT_EQ(Lookup(index, 0).fields[0], "");  // its "field" is the next END IMPORT line, cut to nothing
    ExpectSameAsReference(bytes, -2, 5);
}

// Numbers outside the table of data sets (negative ones, hexadecimal ones, the highest
// ones), the same number written two ways, lines ended by a lone LF, lines of more than
// 255 characters, a last line without its end.
TEST(ImportIndex, NumbersOfEveryFormAndEveryLineEnd) {
    std::string bytes = kHead + "DATA SET  #    -5\r\n" + Field("A", "minus") + "\r\n\r\n" +
                        "DATA SET  # $FFFFF\r\n" + Field("A", "hex") + "\r\n\r\n" +
                        "DATA SET  #   $10\n" + Field("A", "sechzehn") + "\n\n" +
                        "DATA SET  #    16\r\n" + Field("A", "zweimal") + "\r\n\r\n" +
                        "END IMPORT \n" +
                        "DATA SET  #999999" + std::string(300, ' ') + "\r\n" + Field("A", std::string(300, 'x')) + "\n" +
                        "DATA SET  #    -5\r\nEND IMPORT K.DBF\r\nDATA SET  #     7\r\n" + Field("A", "ohne Ende");
    ImportIndex index(bytes);
    EXPECT_EQ(Lookup(index, -5).fields[0], " minus");
    // $10 is hexadecimal for 16 and stands before the decimal 16, so the first of the two counts.
    EXPECT_EQ(Lookup(index, 16).fields[0], " sechzehn");
    // One end line stands before this data set and another after it; a count of 1 shows that the
    // search stopped here, despite the 300 blanks in its line.
    EXPECT_EQ(Lookup(index, 999999).endLinesPassed, 1);
    EXPECT_EQ(Lookup(index, 7).fields[0], " ohne Ende");
    ExpectSameAsReference(bytes, -7, 20);
    // Numbers around the highest one of six digits, the lowest that six characters can hold, and
    // the smallest 32-bit number, which LoadDataSet looks up in place of a number out of range.
    for (std::int32_t n : {999998, 999999, 1000000, 1048575, -99999, std::numeric_limits<std::int32_t>::min()}) {
        DataSetLookup indexed = Lookup(index, n);
        DataSetLookup reread = reference::ReadDataSet(bytes, n);
        EXPECT_EQ(indexed.fields, reread.fields) << n;
        EXPECT_EQ(indexed.endLinesPassed, reread.endLinesPassed) << n;
    }
}

TEST(ImportIndex, IdentificationLineMustBeExact) {
    EXPECT_TRUE(ImportIndex::HasIdentification(kHead));
    // The line end is not part of the comparison, but a trailing blank, or one blank where the
    // line has two, is enough to refuse the file.
    EXPECT_TRUE(ImportIndex::HasIdentification("TABLEXOR TEXT EXPORT  FORMAT A 12/1992"));
    EXPECT_FALSE(ImportIndex::HasIdentification("TABLEXOR TEXT EXPORT  FORMAT A 12/1992 \r\n"));
    EXPECT_FALSE(ImportIndex::HasIdentification("TABLEXOR TEXT EXPORT FORMAT A 12/1992\r\n"));
    EXPECT_FALSE(ImportIndex::HasIdentification(""));
}

}  // namespace
}  // namespace yal::label
