#include <gtest/gtest.h>

#include "dbase/byte_reader.hpp"
#include "dbase/row_text.hpp"
#include "dbase/table_header.hpp"
#include "dbase/tests/table_builder.hpp"

namespace yal::dbase {
namespace {

using testing::TableBuilder;

TEST(TableHeaderTest, ReadsCountLengthAndDescriptors) {
    std::string table = TableBuilder().Character("NAME", 10).Numeric("MENGE", 6, 2).Row("Meier      12.50").Bytes();
    MemorySource source(table);
    ByteReader reader(source);
    Result<TableHeader> header = ReadTableHeader(reader);
    ASSERT_TRUE(header.ok()) << header.error().message;
    EXPECT_EQ(header->rowCount, 1u);
    EXPECT_EQ(header->headerLength, 32 + 2 * 32 + 1);
    ASSERT_EQ(header->fields.size(), 2u);
    EXPECT_EQ(header->fields[0].name, std::string("NAME\0\0\0\0\0\0", 10));
    EXPECT_EQ(header->fields[0].length, 10u);
    EXPECT_EQ(header->fields[1].length, 6u);  // the decimal count is not part of the length
    EXPECT_EQ(header->RowLength(), 17u);
}

}  // namespace
}  // namespace yal::dbase
