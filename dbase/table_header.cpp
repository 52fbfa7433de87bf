#include "dbase/table_header.hpp"

#include "platform/cp437.hpp"
#include "platform/little_endian.hpp"

namespace yal::dbase {
namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kDescriptorBytes = 32;

std::uint8_t ByteAt(std::string_view bytes, std::size_t offset) { return static_cast<std::uint8_t>(bytes[offset]); }

// Fills exactly count bytes, or says why it could not.
Result<std::string> ReadExactly(ByteReader& reader, std::size_t count, const char* whatEnded) {
    std::string bytes;
    bytes.reserve(count);
    while (bytes.size() < count) {
        Result<std::string_view> piece = reader.Take(count - bytes.size());
        if (!piece) return piece.error();
        if (piece->empty()) return Error{Cp437(whatEnded), kReadPastEnd};
        bytes.append(*piece);
    }
    return bytes;
}

}  // namespace

std::uint64_t TableHeader::RowLength() const {
    std::uint64_t length = 1;
    for (const FieldDescriptor& field : fields) length += field.length;
    return length;
}

FieldDescriptor DecodeFieldDescriptor(std::string_view descriptor) {
    FieldDescriptor field;
    field.name = std::string(descriptor.substr(0, 10));
    field.length = ByteAt(descriptor, 16);
    if (descriptor[11] == 'C') field.length |= static_cast<std::size_t>(ByteAt(descriptor, 17)) << 8;
    return field;
}

std::size_t FieldCount(std::uint16_t headerLength) {
    if (headerLength < kHeaderBytes + kDescriptorBytes + 1) return 0;
    return (headerLength - 1u) / kDescriptorBytes - 1u;
}

Result<TableHeader> ReadTableHeader(ByteReader& reader) {
    Result<std::string> head = ReadExactly(reader, kHeaderBytes, "Tabellenkopf unvollständig");
    if (!head) return head.error();
    TableHeader header;
    header.rowCount = Read32(*head, 4);
    header.headerLength = Read16(*head, 8);
    if (header.headerLength < kHeaderBytes)
        return Error{Cp437("keine dBase-Tabelle: Kopflänge ") + std::to_string(header.headerLength) + " Bytes", kReadPastEnd};

    std::size_t count = FieldCount(header.headerLength);
    Result<std::string> descriptors =
        ReadExactly(reader, count * kDescriptorBytes, "Feldbeschreibungen unvollständig");
    if (!descriptors) return descriptors.error();
    header.fields.reserve(count);
    for (std::size_t f = 0; f < count; ++f)
        header.fields.push_back(DecodeFieldDescriptor(std::string_view(*descriptors).substr(f * kDescriptorBytes, kDescriptorBytes)));

    Result<std::uint64_t> skipped = reader.Skip(header.headerLength - kHeaderBytes - count * kDescriptorBytes);
    if (!skipped) return skipped.error();
    return header;
}

}  // namespace yal::dbase
