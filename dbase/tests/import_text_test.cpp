/*
 * Checks the fixed wording of the import text in memory, without a table file: how the text file
 * gets its name, the line that starts a data set, and the head and end lines.
 */
#include "dbase/import_text.hpp"

#include <gtest/gtest.h>

namespace yal::dbase {
namespace {

// The name is kept up to its first point and TXT follows, so A.B.DBF loses "B.DBF" as well.
// Without a point nothing of the name is kept, and KUNDEN gives TXT alone.
TEST(TextFileName, EndsAfterTheFirstPoint) {
    struct Case {
        const char* dbaseName;
        const char* textName;
    } cases[] = {
        {"KUNDEN.DBF", "KUNDEN.TXT"},
        {"kunden.dbf", "kunden.TXT"},
        {"KUNDEN", "TXT"},
        {"A.B.DBF", "A.TXT"},
        {"D:\\DATEN\\ADRESSEN.DBF", "D:\\DATEN\\ADRESSEN.TXT"},
        {"KUNDEN.", "KUNDEN.TXT"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFileNameFor(c.dbaseName), c.textName) << c.dbaseName;
}

TEST(DataSetLine, NumbersTakeSixColumnsAndWiderNumbersTheirOwnWidth) {
    TextBuffer line;
    DataSetStart(123).Append(line, 7);
    EXPECT_EQ(line.view(), "\r\nDATA SET  #     7 /    123");
    // Append adds behind what the buffer holds, so the first line must go.
    line.clear();
    DataSetStart(1234567).Append(line, 1234567);
    EXPECT_EQ(line.view(), "\r\nDATA SET  #1234567 / 1234567");
}

TEST(HeadAndEndLines, NameTheTableAndTheTextFile) {
    TextBuffer text;
    AppendHeadLines(text, "KUNDEN.DBF", "KUNDEN.TXT");
    AppendEndLines(text, "KUNDEN.DBF");
    EXPECT_EQ(text.view(),
              "TABLEXOR TEXT EXPORT  FORMAT A 12/1992\r\n"
              "CONVERT KUNDEN.DBF TO KUNDEN.TXT\r\n"
              "BEGIN KUNDEN.DBF\r\n"
              "\r\n"
              "END IMPORT KUNDEN.DBF\r\n");
}

}  // namespace
}  // namespace yal::dbase
