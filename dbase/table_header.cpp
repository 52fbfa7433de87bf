#include "dbase/table_header.hpp"

#include "platform/cp437.hpp"
#include "platform/little_endian.hpp"

namespace yal::dbase {
namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr char kDescriptorsEnd = '\x0D';

// Where the field descriptors stand and how they are laid out: dBase III and its heirs
// (FoxPro, Visual FoxPro, dBase IV) after the 32 header bytes, 32 bytes each; dBase 7
// after a language driver name and four reserved bytes, 48 bytes each with 32 name bytes.
struct DescriptorLayout {
    std::size_t start;
    std::size_t size;
    std::size_t lengthOffset;
    bool longCharacterFields;  // a character field keeps the high byte of its length in byte 17
};
constexpr DescriptorLayout kDbase3Layout{32, 32, 16, true};
constexpr DescriptorLayout kDbase7Layout{68, 48, 33, false};

// dBase 7 marks its tables with level 4 in the low three bits of the version byte (04h, 8Ch).
const DescriptorLayout& LayoutOf(std::uint8_t version) { return (version & 0x07) == 4 ? kDbase7Layout : kDbase3Layout; }

std::uint8_t ByteAt(std::string_view bytes, std::size_t offset) { return static_cast<std::uint8_t>(bytes[offset]); }

// Fills exactly count bytes, or says why it could not.
Result<std::string> ReadExactly(ByteReader& reader, std::size_t count, const char* whatEnded) {
    std::string bytes;
    bytes.reserve(count);
    while (bytes.size() < count) {
        YAL_TRY_ASSIGN(std::string_view piece, reader.Take(count - bytes.size()));
        if (piece.empty()) return Error::Numbered(Cp437(whatEnded), platform::kReadPastEnd);
        bytes.append(piece);
    }
    return bytes;
}

FieldDescriptor Decode(std::string_view descriptor, const DescriptorLayout& layout) {
    FieldDescriptor field;
    field.name = std::string(descriptor.substr(0, 10));
    field.length = ByteAt(descriptor, layout.lengthOffset);
    if (layout.longCharacterFields && descriptor[11] == 'C')
        field.length |= static_cast<std::size_t>(ByteAt(descriptor, 17)) << 8;
    return field;
}

// (length - start - 1) div size: the descriptors that fit before the terminator byte.
std::size_t DescriptorRoom(std::uint16_t headerLength, const DescriptorLayout& layout) {
    if (headerLength < layout.start + layout.size + 1) return 0;
    return (headerLength - layout.start - 1u) / layout.size;
}

// The descriptors up to the 0Dh that ends them or as many as the header length leaves room
// for, whichever comes first: Visual FoxPro keeps a database link behind the terminator,
// within the header length, that is no field. Returns the header bytes read.
Result<std::size_t> ReadDescriptors(ByteReader& reader, TableHeader& header, const DescriptorLayout& layout) {
    std::size_t read = 0;
    for (std::size_t room = DescriptorRoom(header.headerLength, layout); header.fields.size() < room;) {
        YAL_TRY_ASSIGN(std::string first, ReadExactly(reader, 1, "Feldbeschreibungen unvollständig"));
        ++read;
        if (first[0] == kDescriptorsEnd) break;
        YAL_TRY_ASSIGN(std::string rest, ReadExactly(reader, layout.size - 1, "Feldbeschreibungen unvollständig"));
        read += layout.size - 1;
        header.fields.push_back(Decode(first + rest, layout));
    }
    return read;
}

}  // namespace

std::uint64_t TableHeader::RowLength() const {
    std::uint64_t length = 1;
    for (const FieldDescriptor& field : fields) length += field.length;
    return length;
}

std::size_t FieldCount(std::uint16_t headerLength) { return DescriptorRoom(headerLength, kDbase3Layout); }

Result<TableHeader> ReadTableHeader(ByteReader& reader) {
    YAL_TRY_ASSIGN(std::string head, ReadExactly(reader, kHeaderBytes, "Tabellenkopf unvollständig"));
    TableHeader header;
    header.rowCount = Read32(head, 4);
    header.headerLength = Read16(head, 8);
    const DescriptorLayout& layout = LayoutOf(ByteAt(head, 0));
    if (header.headerLength < layout.start)
        return Error{Cp437("keine dBase-Tabelle: Kopflänge ") + std::to_string(header.headerLength) + " Bytes", platform::kReadPastEnd, ErrorKind::RunTimeError};
    // What lies between the header and the field descriptors is read past.
    YAL_TRY(ReadExactly(reader, layout.start - kHeaderBytes, "Tabellenkopf unvollständig"));

    YAL_TRY_ASSIGN(std::size_t descriptors, ReadDescriptors(reader, header, layout));
    YAL_TRY(reader.Skip(header.headerLength - layout.start - descriptors));
    return header;
}

}  // namespace yal::dbase
