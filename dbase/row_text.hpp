#pragma once

#include <string>
#include <string_view>

#include "dbase/byte_reader.hpp"
#include "dbase/table_header.hpp"
#include "platform/result.hpp"

namespace yal::dbase {

// Reads the next row and appends the rest of its text: the deletion flag byte and the line
// end, then one line per field, the 10 stored name bytes, ": " and the field's bytes as
// stored. When the table ends inside the row, the text goes as far as the bytes did (a
// field line then has its name and what there was of its content, and no line end) and
// the result is an error numbered kReadPastEnd.
Status AppendRowText(ByteReader& reader, const TableHeader& header, std::string_view lineEnd, std::string& out);

}  // namespace yal::dbase
