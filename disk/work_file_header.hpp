#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace yal::sektorix {

inline constexpr std::size_t kHeaderLength = 32;

enum class Access { Logical, Absolute };  // header letters R and A
enum class Form { Hex, Binary };          // header letters H and B

// The 32 characters that open every work file: "sektorix," then access and form letters,
// drive, first sector and count in hexadecimal.
struct WorkFileHeader {
    Access access = Access::Logical;
    Form form = Form::Hex;
    std::int32_t drive = 0;  // 0..255 as read back
    std::int32_t firstSector = 0;
    std::int32_t count = 0;
};

// The header text; numbers wider than their field keep their low-order digits.
std::string FormatHeader(const WorkFileHeader& header);
// Decodes the first 32 bytes of a file; nullopt when they are not a work file header.
std::optional<WorkFileHeader> ParseHeader(std::span<const std::uint8_t> bytes);
// Opens the file, reads its first 32 bytes and closes it again; nullopt for a file that
// cannot be opened, is too short or has no valid header. Reports nothing itself.
std::optional<WorkFileHeader> ReadHeader(std::string_view fileName);

}  // namespace yal::sektorix
