// The symbologies themselves are libzint's; this side checks what a label may ask of them,
// in the words the label printer uses, and adds the quiet zones a scanner needs.

#include "label/code_symbol.hpp"

#include <zint.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/cp437.hpp"

namespace yal::label {
namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

struct QuietZone {
    int left, right, vertical;  // in modules
};

// What scanners need around the symbol: ten modules beside a bar code (EAN-13 its own 11
// and 7), four around a QR Code, and two around a Data Matrix (one is the least it may have).
QuietZone QuietZoneOf(CodeType type) {
    switch (type) {
        case CodeType::Ean13: return {11, 7, 0};
        case CodeType::QrCode: return {4, 4, 4};
        case CodeType::DataMatrix: return {2, 2, 2};
        default: return {10, 10, 0};
    }
}

int SymbologyOf(CodeType type) {
    switch (type) {
        case CodeType::Code128: return BARCODE_CODE128;
        case CodeType::Ean13: return BARCODE_EANX;
        case CodeType::Code39: return BARCODE_CODE39;
        case CodeType::Interleaved2of5: return BARCODE_C25INTER;
        case CodeType::QrCode: return BARCODE_QRCODE;
        case CodeType::DataMatrix: return BARCODE_DATAMATRIX;
    }
    return BARCODE_CODE128;
}

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }); }

bool Code39Character(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || std::string_view(" -.$/+%").find(c) != std::string_view::npos;
}

bool PrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// The EAN check digit of the first twelve digits.
char EanCheckDigit(std::string_view digits) {
    int sum = 0;
    for (std::size_t i = 0; i < 12; ++i) sum += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// The rules of each symbology for its content, before libzint is asked.
Status CheckContent(CodeType type, std::string_view content) {
    switch (type) {
        case CodeType::Ean13:
            if (!AllDigits(content) || (content.size() != 12 && content.size() != 13))
                return Error{Cp437("EAN-13 braucht 12 Ziffern (oder 13 mit der Prüfziffer): \"") + std::string(content) + "\"", 0};
            if (content.size() == 13 && content[12] != EanCheckDigit(content))
                return Error{Cp437("Die Prüfziffer von ") + std::string(content) + " ist falsch, richtig ist " +
                                 EanCheckDigit(content),
                             0};
            return {};
        case CodeType::Interleaved2of5:
            if (!AllDigits(content) || content.size() % 2 != 0)
                return Error{"Interleaved 2 of 5 braucht eine gerade Anzahl Ziffern: \"" + std::string(content) + "\"", 0};
            return {};
        case CodeType::Code39:
            if (!std::all_of(content.begin(), content.end(), Code39Character))
                return Error{"Code 39 kennt nur 0-9, A-Z, Leerzeichen und - . $ / + %: \"" + std::string(content) + "\"", 0};
            return {};
        case CodeType::Code128:
            if (!PrintableAscii(content))
                return Error{"Code 128 kennt nur die Zeichen von Leerzeichen bis ~: \"" + std::string(content) + "\"", 0};
            return {};
        default: return {};
    }
}

// libzint's picture at one pixel a module, without quiet zones. One symbol serves every
// code of the run: a new one costs more than the encoding of a short code.
Result<zint_symbol*> Encode(CodeType type, std::string_view content) {
    static thread_local Symbol reused(ZBarcode_Create());
    if (!reused) return Error{Cp437("Kein Speicher für den Code"), 0};
    zint_symbol* symbol = reused.get();
    ZBarcode_Clear(symbol);
    symbol->symbology = SymbologyOf(type);
    symbol->show_hrt = 0;
    symbol->scale = 0.5f;
    symbol->height = 1;
    symbol->output_options = BARCODE_NO_QUIET_ZONES;
    // Square Data Matrix only: the rectangular forms are what scanners and people expect least.
    symbol->option_3 = type == CodeType::DataMatrix ? DM_SQUARE : 0;
    symbol->input_mode = DATA_MODE;
    // 2D codes carry any text: code page 437 goes in as UTF-8, which libzint turns into the
    // symbol's own character set.
    std::string data(content);
    if (IsTwoDimensional(type)) {
        data = Cp437ToUtf8(content);
        symbol->input_mode = UNICODE_MODE;
    }
    int status = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    if (status < ZINT_ERROR) status = ZBarcode_Buffer(symbol, 0);
    if (status >= ZINT_ERROR)
        return Error{std::string(CodeTypeName(type)) + " kann \"" + std::string(content) + "\" nicht codieren (" + symbol->errtxt + ")", 0};
    return symbol;
}

bool DarkPixel(const zint_symbol& symbol, int x, int y) {
    const unsigned char* pixel = symbol.bitmap + 3 * (static_cast<std::size_t>(y) * symbol.bitmap_width + x);
    return pixel[0] < 128;
}

}  // namespace

Result<ModuleMatrix> EncodeSymbol(CodeType type, std::string_view content) {
    if (auto checked = CheckContent(type, content); !checked) return checked.error();
    YAL_TRY_ASSIGN(auto symbol, Encode(type, content));
    const zint_symbol& picture = *symbol;
    QuietZone quiet = QuietZoneOf(type);
    // A bar code's first row has every bar.
    int rows = IsTwoDimensional(type) ? picture.bitmap_height : 1;
    ModuleMatrix matrix;
    matrix.width = quiet.left + picture.bitmap_width + quiet.right;
    matrix.height = rows + 2 * quiet.vertical;
    matrix.dark.assign(static_cast<std::size_t>(matrix.width * matrix.height), 0);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < picture.bitmap_width; ++x)
            matrix.dark[static_cast<std::size_t>((y + quiet.vertical) * matrix.width + x + quiet.left)] = DarkPixel(picture, x, y);
    return matrix;
}

}  // namespace yal::label
