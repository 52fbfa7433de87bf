#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/byte_reader.hpp"
#include "dbase/table_header.hpp"
#include "dbase/text_buffer.hpp"
#include "platform/result.hpp"

namespace yal::dbase {

// Whether another row follows: the data goes on, and not with dBase's end-of-file mark 1Ah
// where a row's deletion flag belongs. A header may count more rows than the table holds;
// the rows end there, with an error numbered platform::kReadPastEnd.
Status NextRowPresent(ByteReader& reader);

// The text of a table's rows: the deletion flag byte and the line end, then one line per
// field, the 10 stored name bytes, ": " and the field's bytes as stored.
class RowText {
public:
    RowText(const TableHeader& header, std::string_view lineEnd);

    // Reads the next row and appends its text. When the table ends inside the row, the
    // text goes as far as the bytes did (a field line then has its name and what there was
    // of its content, and no line end) and the result is an error numbered platform::kReadPastEnd.
    Status Append(ByteReader& reader, TextBuffer& out) const;

private:
    // Between two fields' contents: the line end of the one, name and ": " of the next.
    struct Segment {
        std::size_t glueOffset;
        std::size_t glueLength;
        std::size_t contentLength;
    };

    void AppendWholeRow(std::string_view row, TextBuffer& out) const;
    Status AppendPieceByPiece(ByteReader& reader, TextBuffer& out) const;

    std::string glue_;  // every segment's glue, then the last line end, then slack
    std::string_view lastLineEnd_;
    std::vector<Segment> segments_;
    std::uint64_t rowLength_ = 1;
    std::uint64_t textLength_ = 1;
};

}  // namespace yal::dbase
