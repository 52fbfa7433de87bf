#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yal::dbase::testing {

// Writes small dBase III tables for the edge and damage cases: the header with version,
// date, row count, header and record length, the descriptors, the 0Dh terminator, the
// rows and the 1Ah end mark. Row count and header length can be set to lie.
class TableBuilder {
public:
    TableBuilder& Field(std::string_view name, char type, int length, int decimals = 0) {
        fields_.push_back({std::string(name), type, length, decimals});
        return *this;
    }
    TableBuilder& Character(std::string_view name, int length) { return Field(name, 'C', length); }
    TableBuilder& Numeric(std::string_view name, int length, int decimals) { return Field(name, 'N', length, decimals); }
    // A row: the deletion flag (blank, or "*" for a deleted row), then the field bytes.
    TableBuilder& Row(std::string_view fieldBytes) { return RawRow(" " + std::string(fieldBytes)); }
    TableBuilder& DeletedRow(std::string_view fieldBytes) { return RawRow("*" + std::string(fieldBytes)); }
    TableBuilder& RawRow(std::string_view bytes) {
        rows_.emplace_back(bytes);
        return *this;
    }
    TableBuilder& RowCount(std::uint32_t count) {
        rowCount_ = count;
        return *this;
    }
    TableBuilder& HeaderLength(std::uint16_t length) {
        headerLength_ = length;
        return *this;
    }

    std::string Bytes() const {
        std::string bytes(32, '\0');
        bytes[0] = 0x03;
        bytes[1] = 124;  // 2024-12-22
        bytes[2] = 12;
        bytes[3] = 22;
        PutLittle(bytes, 4, rowCount_.value_or(static_cast<std::uint32_t>(rows_.size())), 4);
        PutLittle(bytes, 8, headerLength_.value_or(static_cast<std::uint16_t>(32 + 32 * fields_.size() + 1)), 2);
        int recordLength = 1;
        for (const FieldSpec& field : fields_) recordLength += field.length;
        PutLittle(bytes, 10, static_cast<std::uint32_t>(recordLength), 2);
        for (const FieldSpec& field : fields_) {
            std::string descriptor(32, '\0');
            descriptor.replace(0, field.name.size(), field.name);
            descriptor[11] = field.type;
            PutLittle(descriptor, 16, static_cast<std::uint32_t>(field.length & 0xFF), 1);
            int highByte = field.type == 'C' ? field.length >> 8 : field.decimals;
            PutLittle(descriptor, 17, static_cast<std::uint32_t>(highByte), 1);
            bytes += descriptor;
        }
        bytes += '\x0D';
        for (const std::string& row : rows_) bytes += row;
        bytes += '\x1A';
        return bytes;
    }

private:
    struct FieldSpec {
        std::string name;
        char type;
        int length;
        int decimals;
    };

    static void PutLittle(std::string& bytes, std::size_t offset, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    }

    std::vector<FieldSpec> fields_;
    std::vector<std::string> rows_;
    std::optional<std::uint32_t> rowCount_;
    std::optional<std::uint16_t> headerLength_;
};

}  // namespace yal::dbase::testing
