#include "dbase/row_text.hpp"

namespace yal::dbase {
namespace {

Status TableEnded() { return Error{"", kReadPastEnd}; }

// Appends count bytes as they come; a field can be longer than the reader's buffer.
Status CopyBytes(ByteReader& reader, std::size_t count, std::string& out) {
    while (count > 0) {
        Result<std::string_view> piece = reader.Take(count);
        if (!piece) return piece.error();
        if (piece->empty()) return TableEnded();
        out.append(*piece);
        count -= piece->size();
    }
    return {};
}

}  // namespace

Status AppendRowText(ByteReader& reader, const TableHeader& header, std::string_view lineEnd, std::string& out) {
    if (Status flag = CopyBytes(reader, 1, out); !flag) return flag;
    out.append(lineEnd);
    for (const FieldDescriptor& field : header.fields) {
        out.append(field.name).append(": ");
        if (Status content = CopyBytes(reader, field.length, out); !content) return content;
        out.append(lineEnd);
    }
    return {};
}

}  // namespace yal::dbase
