#include "tui/editor/file_text.hpp"

#include <cstdint>

#include "platform/cp437.hpp"

namespace yal::tui {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether the bytes are UTF-8 throughout; beyondAscii tells whether any character is more
// than one byte.
bool IsUtf8(std::string_view bytes, bool& beyondAscii) {
    beyondAscii = false;
    while (!bytes.empty()) {
        char32_t codePoint = 0;
        int length = DecodeUtf8(bytes, codePoint);
        if (length <= 0) return false;
        beyondAscii = beyondAscii || length > 1;
        bytes.remove_prefix(static_cast<std::size_t>(length));
    }
    return true;
}

// The CP437 byte whose character the code point is, if there is one that writes back to
// the same code point.
bool ExactCp437(char32_t codePoint, std::uint8_t& character) {
    if (codePoint < 0x80) {
        character = static_cast<std::uint8_t>(codePoint);
        return true;
    }
    std::uint8_t found = 0;
    if (!Cp437FromCodePoint(codePoint, found) || found < 0x80 || Cp437Glyph(found) != codePoint) return false;
    character = found;
    return true;
}

}  // namespace

FileText TextFromFileBytes(std::string_view bytes) {
    FileText text;
    std::string_view body = bytes;
    bool mark = body.starts_with(kByteOrderMark);
    if (mark) body.remove_prefix(kByteOrderMark.size());
    bool beyondAscii = false;
    // A byte order mark says UTF-8 even where every character after it is ASCII.
    if (!IsUtf8(body, beyondAscii) || !(beyondAscii || mark)) {
        text.cp437.assign(bytes);
        return text;
    }
    text.form = FileTextForm::Utf8;
    text.byteOrderMark = mark;
    text.cp437.reserve(body.size());
    int line = 1;
    while (!body.empty()) {
        char32_t codePoint = 0;
        int length = DecodeUtf8(body, codePoint);
        body.remove_prefix(static_cast<std::size_t>(length));
        std::uint8_t character = '?';
        if (!ExactCp437(codePoint, character) && text.firstLineOutsideCp437 == 0) text.firstLineOutsideCp437 = line;
        if (codePoint == '\n') ++line;
        text.cp437.push_back(static_cast<char>(character));
    }
    return text;
}

std::string FileBytesFromText(std::string_view cp437, FileTextForm form, bool byteOrderMark) {
    if (form == FileTextForm::Cp437) return std::string(cp437);
    std::string bytes(byteOrderMark ? kByteOrderMark : std::string_view());
    bytes.reserve(bytes.size() + cp437.size() * 2);
    for (char c : cp437) {
        auto character = static_cast<std::uint8_t>(c);
        if (character < 0x80)
            bytes.push_back(c);
        else
            AppendUtf8(bytes, Cp437Glyph(character));
    }
    return bytes;
}

}  // namespace yal::tui
