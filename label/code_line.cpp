/*
 * Recognises the code lines of a label text and takes them apart. ParseCodeLine cuts type, height
 * and module off at the first three commas, checks them in that order and reports the first that
 * is wrong; what remains is the content. One table of names serves both the parser and
 * CodeTypeName.
 */
#include "label/code_line.hpp"

#include <array>
#include <charconv>
#include <utility>

#include "common/hex_text.hpp"
#include "platform/cp437.hpp"

namespace yal::label {
namespace {

// TypeOfName compares upper-cased input with these names, so they must be in capitals themselves.
constexpr std::array<std::pair<std::string_view, CodeType>, 6> kTypeNames = {{
    {"128", CodeType::Code128},
    {"EAN13", CodeType::Ean13},
    {"39", CodeType::Code39},
    {"25I", CodeType::Interleaved2of5},
    {"QR", CodeType::QrCode},
    {"DM", CodeType::DataMatrix},
}};

std::optional<CodeType> TypeOfName(std::string_view name) {
    for (const auto& [typeName, type] : kTypeNames)
        if (UpperCase(name) == typeName) return type;
    return std::nullopt;
}

// A whole number from low to high, digits only.
std::optional<int> SmallNumber(std::string_view text, int low, int high) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the check of end refuses "12x";
    // a number too large for int sets error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

// The text up to the next comma, taken from rest.
std::optional<std::string_view> NextPart(std::string_view& rest) {
    std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::string_view part = rest.substr(0, comma);
    rest.remove_prefix(comma + 1);
    return part;
}

Error LineError(std::string_view reason) { return Error{std::string(reason), 0}; }

}  // namespace

bool CodesSwitchedOn(const LabelFile& file) { return UpperCase(file.codeSwitch) == "J"; }

// A line shorter than the mark gives a shorter substr, which compares unequal.
bool IsCodeLine(std::string_view rawLine) { return rawLine.substr(0, kCodeMark.size()) == kCodeMark; }

bool IsTwoDimensional(CodeType type) { return type == CodeType::QrCode || type == CodeType::DataMatrix; }

std::string_view CodeTypeName(CodeType type) {
    for (const auto& [name, each] : kTypeNames)
        if (each == type) return name;
    return {};
}

// The line must begin with kCodeMark, which is cut off unchecked. "~CODE~128,5,2,A,B" gives
// Code128, height 5, module 2 and content "A,B", since later commas are left alone.
Result<CodeLine> ParseCodeLine(std::string_view rawLine) {
    std::string_view rest = rawLine.substr(kCodeMark.size());
    auto typeText = NextPart(rest);
    auto heightText = NextPart(rest);
    auto moduleText = NextPart(rest);
    if (!typeText || !heightText || !moduleText) return LineError("Form ~CODE~TYP,HOEHE,MODUL,INHALT erwartet");
    CodeLine line;
    auto type = TypeOfName(*typeText);
    if (!type) return LineError("Unbekannter Codetyp \"" + std::string(*typeText) + "\" (128, EAN13, 39, 25I, QR, DM)");
    line.type = *type;
    // A 2D code is as tall as its modules make it: its height may be left empty.
    auto height = SmallNumber(*heightText, IsTwoDimensional(line.type) ? 0 : kMinCodeLines, kMaxCodeHeight);
    // SmallNumber refuses empty text, so a 2D code gets its 0 here, while a bar code without a
    // height fails below.
    if (IsTwoDimensional(line.type) && heightText->empty()) height = 0;
    if (!height) return LineError(Cp437("Die Höhe muß eine Zahl von 2 bis 99 Zeilen sein"));
    line.height = *height;
    auto module = SmallNumber(*moduleText, 1, kMaxCodeModule);
    if (!module) return LineError(Cp437("Das Modul muß eine Zahl von 1 bis 9 Punkten sein"));
    line.module = *module;
    // Placeholders are not expanded yet, so whether the type can carry the content is left to
    // EncodeSymbol.
    if (rest.empty()) return LineError("Der Code hat keinen Inhalt");
    line.content = std::string(rest);
    return line;
}

}  // namespace yal::label
