/*
 * Turns table rows into text by laying stored field bytes between pieces of glue that the
 * constructor prepares once for all rows. Append takes the fast way when the reader's buffer holds
 * the whole row, and otherwise goes piece by piece through refills. Both ways produce the same
 * text for a complete row.
 */
#include "dbase/row_text.hpp"

#include <cstring>

namespace yal::dbase {
namespace {

constexpr std::size_t kBlock = 16;
static_assert(TextBuffer::kSlack >= kBlock && ByteReader::kSlack >= kBlock);

// Copies count bytes in whole blocks: up to a block more is read and written, which the
// slack behind both sides allows and the next piece overwrites.
inline char* CopyInBlocks(char* to, const char* from, std::size_t count) {
    char* end = to + count;
    while (to < end) {
        std::memcpy(to, from, kBlock);
        to += kBlock;
        from += kBlock;
    }
    // The real end is returned, not the block end: 20 bytes write 32, but the next piece starts at
    // 20.
    return end;
}

Status TableEnded() { return Error::Numbered("", platform::kReadPastEnd); }

// Appends count bytes as they come; a field can be longer than the reader's buffer.
Status CopyBytes(ByteReader& reader, std::size_t count, TextBuffer& out) {
    while (count > 0) {
        YAL_TRY_ASSIGN(std::string_view piece, reader.Take(count));
        // An empty piece while bytes are still due means that the data ended inside the row.
        if (piece.empty()) return TableEnded();
        out.Append(piece);
        count -= piece.size();
    }
    return {};
}

constexpr char kEndOfFileMark = '\x1A';

}  // namespace

Status NextRowPresent(ByteReader& reader) {
    YAL_TRY_ASSIGN(std::optional<char> next, reader.Peek());
    if (!next || *next == kEndOfFileMark) return TableEnded();
    return {};
}

RowText::RowText(const TableHeader& header, std::string_view lineEnd) {
    std::string_view previousEnd = lineEnd;  // the flag's line
    for (const FieldDescriptor& field : header.fields) {
        Segment segment{glue_.size(), 0, field.length};
        glue_.append(previousEnd).append(field.name).append(": ");
        segment.glueLength = glue_.size() - segment.glueOffset;
        segments_.push_back(segment);
        rowLength_ += field.length;
        // With CR LF and one field of 5 bytes, the glue is 2 + 10 + 2 = 14 bytes, so the row is 6
        // bytes and its text 1 + 14 + 5 + 2 = 22.
        textLength_ += segment.glueLength + field.length;
    }
    std::size_t lastOffset = glue_.size();
    glue_.append(lineEnd);
    textLength_ += lineEnd.size();
    // Lets the block copy of the last line end read a full block without leaving glue_.
    glue_.append(kBlock, '\0');
    // The view is taken after the last append, since growing glue_ can move its bytes; glue_ must
    // not change from here on.
    lastLineEnd_ = std::string_view(glue_).substr(lastOffset, lineEnd.size());
}

Status RowText::Append(ByteReader& reader, TextBuffer& out) const {
    std::string_view row = reader.TakeBuffered(static_cast<std::size_t>(rowLength_));
    // rowLength_ is at least 1, so an empty view can only mean that the row is not fully buffered.
    // Nothing was taken then, and the slow way starts at the same flag byte.
    if (row.empty()) return AppendPieceByPiece(reader, out);
    AppendWholeRow(row, out);
    return {};
}

void RowText::AppendWholeRow(std::string_view row, TextBuffer& out) const {
    // The room must match the bytes written below exactly, so textLength_ has to follow every
    // change to the row's layout.
    char* to = out.Extend(static_cast<std::size_t>(textLength_));
    const char* from = row.data();
    *to++ = *from++;
    for (const Segment& segment : segments_) {
        to = CopyInBlocks(to, glue_.data() + segment.glueOffset, segment.glueLength);
        to = CopyInBlocks(to, from, segment.contentLength);
        from += segment.contentLength;
    }
    CopyInBlocks(to, lastLineEnd_.data(), lastLineEnd_.size());
}

Status RowText::AppendPieceByPiece(ByteReader& reader, TextBuffer& out) const {
    YAL_TRY(CopyBytes(reader, 1, out));
    for (const Segment& segment : segments_) {
        out.Append(std::string_view(glue_).substr(segment.glueOffset, segment.glueLength));
        YAL_TRY(CopyBytes(reader, segment.contentLength, out));
    }
    out.Append(lastLineEnd_);
    return {};
}

}  // namespace yal::dbase
