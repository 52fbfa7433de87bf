#include "print/printer_driver.hpp"

#include "common/hex_text.hpp"
#include "common/text_lines.hpp"
#include "platform/files/host_file.hpp"

namespace yal::print {
namespace {

constexpr std::string_view kHexMark = "[hex]";

std::string_view WithoutComment(std::string_view line) {
    std::size_t comment = line.find(';');
    return comment == std::string_view::npos ? line : line.substr(0, comment);
}

// Two digits per byte; an odd last digit is dropped, except that a single digit is a
// byte of its own and nothing at all is one zero byte.
std::string HexBytes(std::string_view digits) {
    std::string upper = UpperCase(digits);
    if (upper.size() <= 1) return std::string(1, static_cast<char>(HexByte(upper)));
    std::string bytes;
    for (std::size_t i = 0; i + 1 < upper.size(); i += 2)
        bytes.push_back(static_cast<char>(HexByte(std::string_view(upper).substr(i, 2))));
    return bytes;
}

}  // namespace

std::string PrepareDriverLine(std::string_view line) {
    std::string_view text = WithoutComment(line);
    std::string prepared = text.starts_with(kHexMark) ? HexBytes(text.substr(kHexMark.size())) : std::string(text);
    if (prepared.size() > kMaxDriverText) prepared.resize(kMaxDriverText);
    return prepared;
}

PrinterDriver ParseDriver(std::string_view bytes) {
    PrinterDriver driver;
    TextLineReader reader(bytes);
    std::string line;
    do {
        DriverPair pair;
        if (reader.Next(line)) pair.search = PrepareDriverLine(line);
        if (reader.Next(line)) pair.replacement = PrepareDriverLine(line);
        driver.pairs.push_back(std::move(pair));
    } while (!reader.AtEnd() && driver.pairs.size() < kMaxDriverPairs);
    return driver;
}

Result<PrinterDriver> LoadDriver(std::string_view dosName) {
    // A device or a pipe under the driver's name would block the workbench.
    if (!platform::IsExistingFile(dosName)) return platform::DosError(platform::kFileNotFound);
    YAL_TRY_ASSIGN(auto bytes, platform::ReadFileBytes(dosName));
    return ParseDriver(bytes);
}

}  // namespace yal::print
