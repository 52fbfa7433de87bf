/*
 * Builds small tables in memory and checks what the header reader and the row text make of them.
 * TableBuilder supplies the bytes, which some tests then cut or pad by hand so that header and
 * contents disagree. The header tests look at ReadTableHeader and FieldCount directly, while tests
 * that need rows go through RowTextThrough, which joins the pieces with "|" and hands back the
 * last status beside the text. Several tests repeat one table with different buffer sizes, because
 * a refill may fall inside a descriptor, a name or a value and must not change the result.
 */
#include <gtest/gtest.h>

#include "dbase/byte_reader.hpp"
#include "dbase/row_text.hpp"
#include "dbase/table_header.hpp"
#include "dbase/tests/table_builder.hpp"

namespace yal::dbase {
namespace {

using namespace std::string_literals;
using testing::TableBuilder;

// The rows of one table as text, read through a buffer of the given size.
std::string RowTextThrough(const std::string& table, std::size_t bufferSize, Status& last) {
    MemorySource source(table);
    ByteReader reader(source, bufferSize);
    Result<TableHeader> header = ReadTableHeader(reader);
    EXPECT_TRUE(header.ok());
    // One byte of starting capacity makes the text outgrow its buffer, so growing is exercised
    // along with reading.
    TextBuffer text(1);
    RowText rowText(*header, "|");
    // The first failure ends the loop and stays in last, and the text gathered up to then is still
    // returned. A table without rows leaves last as the caller passed it.
    for (std::uint32_t row = 0; row < header->rowCount; ++row) {
        last = NextRowPresent(reader);
        if (last) last = rowText.Append(reader, text);
        if (!last) break;
    }
    return text.str();
}


TEST(TableHeaderTest, ReadsCountLengthAndDescriptors) {
    std::string table = TableBuilder().Character("NAME", 10).Numeric("MENGE", 6, 2).Row("Meier      12.50").Bytes();
    MemorySource source(table);
    ByteReader reader(source);
    Result<TableHeader> header = ReadTableHeader(reader);
    ASSERT_TRUE(header.ok()) << header.error().message;
    EXPECT_EQ(header->rowCount, 1u);
    EXPECT_EQ(header->headerLength, 32 + 2 * 32 + 1);
    ASSERT_EQ(header->fields.size(), 2u);
    // The name keeps all ten bytes of its slot, zeros included, so the expected string needs an
    // explicit length; a plain literal would end at the first zero.
    EXPECT_EQ(header->fields[0].name, std::string("NAME\0\0\0\0\0\0", 10));
    EXPECT_EQ(header->fields[0].length, 10u);
    EXPECT_EQ(header->fields[1].length, 6u);  // the decimal count is not part of the length
    // One byte for the deletion flag, then 10 and 6 for the fields.
    EXPECT_EQ(header->RowLength(), 17u);
}

TEST(TableHeaderTest, CharacterFieldsTakeTheirLengthFromTwoBytes) {
    // 300 is 12Ch, stored as 2Ch in byte 16 and 1 in byte 17. For the numeric field byte 17 holds
    // the 3 decimals; taken as a high byte it would give 3 * 256 + 12 = 780.
    std::string table = TableBuilder().Character("LANG", 300).Numeric("BETRAG", 12, 3).Bytes();
    MemorySource source(table);
    ByteReader reader(source);
    Result<TableHeader> header = ReadTableHeader(reader);
    ASSERT_TRUE(header.ok());
    EXPECT_EQ(header->fields[0].length, 300u);
    EXPECT_EQ(header->fields[1].length, 12u);
}

TEST(TableHeaderTest, FieldCountFollowsTheHeaderLength) {
    struct Case {
        std::uint16_t headerLength;
        std::size_t fields;
    } cases[] = {{0, 0}, {31, 0}, {32, 0}, {33, 0}, {64, 0}, {65, 1}, {97, 2}, {128, 2}, {129, 3}, {65535, 2046}};
    // The count is (length - 33) / 32 rounded down, so 128 gives 95 / 32 = 2 and 129 gives 3.
    // Lengths below 33 must give 0 and not wrap around in the subtraction.
    for (const Case& c : cases) EXPECT_EQ(FieldCount(c.headerLength), c.fields) << c.headerLength;
}

TEST(TableHeaderTest, RowsStartAtTheHeaderLength) {
    // Some writers leave room after the descriptors; the rows begin where the header
    // length says, not after the terminator.
    std::string table = TableBuilder().Character("A", 2).Row("xy").HeaderLength(32 + 32 + 1 + 20).Bytes();
    // The builder puts the rows right behind the terminator, so the 20 bytes promised by the
    // header length are inserted here. They are not zero, so they would show in the text if taken
    // for a row.
    table.insert(32 + 32 + 1, 20, '\x55');
    Status last;
    EXPECT_EQ(RowTextThrough(table, 16, last), " |A\0\0\0\0\0\0\0\0\0: xy|"s);
    EXPECT_TRUE(last.ok());
}

TEST(TableHeaderTest, DescriptorsEndAtTheirTerminatorWithinTheHeaderLength) {
    // Visual FoxPro's database link: 263 bytes behind the terminator, inside the header.
    std::string link = "\x0D..\\KUNDEN.DBC"s;
    link.resize(263, '\0');
    // The header length is 360, which by itself would leave room for (360 - 33) / 32 = 10
    // descriptors; the terminator after the second one has to stop the reading.
    std::string table = TableBuilder().Character("NAME", 4).Character("ORT", 3).Row("AnnaBonn").HeaderLength(32 + 64 + 1 + 263).Bytes();
    table.insert(32 + 64 + 1, link);
    // Five bytes is less than one descriptor, so the header arrives over many refills; the other
    // size holds the whole table.
    for (std::size_t bufferSize : {5, 1 << 20}) {
        MemorySource source(table);
        ByteReader reader(source, bufferSize);
        Result<TableHeader> header = ReadTableHeader(reader);
        ASSERT_TRUE(header.ok());
        EXPECT_EQ(header->fields.size(), 2u) << bufferSize;
        Status last;
        EXPECT_EQ(RowTextThrough(table, bufferSize, last), " |NAME\0\0\0\0\0\0: Anna|ORT\0\0\0\0\0\0\0: Bon|"s);
        EXPECT_TRUE(last.ok());
    }
}

TEST(RowText, RowsEndAtTheEndOfFileMarkWhateverTheRowCount) {
    std::string withMark = TableBuilder().Character("A", 2).Row("12").RowCount(3).Bytes();
    // Drops the 1Ah mark, so the same missing second row is met once as a mark and once as the
    // bare end of the data.
    std::string withoutMark = withMark.substr(0, withMark.size() - 1);
    for (const std::string& table : {withMark, withoutMark}) {
        Status last;
        EXPECT_EQ(RowTextThrough(table, 4, last), " |A\0\0\0\0\0\0\0\0\0: 12|"s);
        ASSERT_FALSE(last.ok());
        EXPECT_EQ(last.error().code, platform::kReadPastEnd);
    }
}

TEST(RowText, SameTextWhateverTheBufferSize) {
    std::string table = TableBuilder()
                            .Character("NAME", 5)
                            .Character("LANG", 300)
                            .Row("Anna " + std::string(300, 'a'))
                            .DeletedRow("Bert " + std::string(299, 'b') + "!")
                            .Bytes();
    // Values keep their padding, as in "Anna ", and the "!" in the last byte of the long field
    // shows up a lost or shifted byte.
    std::string expected = " |NAME\0\0\0\0\0\0: Anna |LANG\0\0\0\0\0\0: "s + std::string(300, 'a') + "|" +
                           "*|NAME\0\0\0\0\0\0: Bert |LANG\0\0\0\0\0\0: "s + std::string(299, 'b') + "!|";
    for (std::size_t bufferSize : {1, 3, 7, 64, 1 << 20}) {
        Status last;
        EXPECT_EQ(RowTextThrough(table, bufferSize, last), expected) << bufferSize;
        EXPECT_TRUE(last.ok());
    }
}

TEST(RowText, TableEndingInsideARowGivesWhatWasThere) {
    std::string table = TableBuilder().Character("A", 2).Character("B", 3).Row("12345").Row("67890").Bytes();
    const std::string nameA = "A\0\0\0\0\0\0\0\0\0: "s, nameB = "B\0\0\0\0\0\0\0\0\0: "s;
    // bytesLeft counts the deletion flag too. With 0 no row begins and nothing is added; with 1
    // the flag and the first name are out before the value turns out to be missing; with 3 the
    // first field is complete, so its separator and the next name follow.
    struct Case {
        std::size_t bytesLeft;  // of the second row
        std::string text;
    } cases[] = {
        {0, ""},
        {1, " |" + nameA},
        {2, " |" + nameA + "6"},
        {3, " |" + nameA + "67|" + nameB},
        {5, " |" + nameA + "67|" + nameB + "89"},
    };
    const std::string firstRow = " |" + nameA + "12|" + nameB + "345|";
    for (const Case& c : cases) {
        Status last;
        // 97 bytes of header (32 + 2 * 32 + 1) and 6 of the first row (1 + 2 + 3) stay whole; the
        // cut falls in the second row, which the row count still promises.
        EXPECT_EQ(RowTextThrough(table.substr(0, 97 + 6 + c.bytesLeft), 4, last), firstRow + c.text) << c.bytesLeft;
        ASSERT_FALSE(last.ok()) << c.bytesLeft;
        EXPECT_EQ(last.error().code, platform::kReadPastEnd);
    }
}

}  // namespace
}  // namespace yal::dbase
