#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/byte_reader.hpp"
#include "platform/host_error.hpp"
#include "platform/result.hpp"

namespace yal::dbase {

// A table that ends before the bytes its header promises is an error numbered
// platform::kReadPastEnd, as the run time reports a read past the end of a file.

struct FieldDescriptor {
    std::string name;  // the 10 name bytes as stored, zero bytes included
    std::size_t length = 0;
};

struct TableHeader {
    std::uint32_t rowCount = 0;
    std::uint16_t headerLength = 0;
    std::vector<FieldDescriptor> fields;

    // The deletion flag byte and every field's bytes.
    std::uint64_t RowLength() const;
};

// How many dBase III descriptors a header of this length has room for: (length - 1) div 32
// - 1. The descriptors may end earlier, at their 0Dh terminator.
std::size_t FieldCount(std::uint16_t headerLength);

// Reads the 32 header bytes and the field descriptors (name bytes 0 to 9 and the length;
// dBase III's 32-byte layout, where a character field longer than 255 bytes keeps the high
// byte of its length in byte 17, or dBase 7's 48-byte one) and passes over the rest of the
// header, so that the reader stands at the first row. A header that ends early leaves the
// missing part to the first row's read, as a table with no rows needs none of it.
Result<TableHeader> ReadTableHeader(ByteReader& reader);

}  // namespace yal::dbase
