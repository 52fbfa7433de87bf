/*
 * Keeps a save from an open window from setting the serial number back. Three versions of the
 * label file are compared: the text to be saved, the text as first read and the one on disk now.
 */
#include "label/stored_serial_kept.hpp"

#include "common/number_text.hpp"
#include "label/label_file.hpp"

namespace yal::label {
namespace {

constexpr std::size_t kSerialFieldLength = 20;

std::optional<std::int32_t> SerialNumberOf(const LabelFile& file) {
    std::int32_t number = 0;
    if (ParseNumber32(file.Header(header::LastSerialNumber), number) != 0) return std::nullopt;
    return number;
}

// Every serial number line of the text with its value replaced, line ends kept.
void ReplaceSerialValues(std::string& text, std::string_view value) {
    // Header numbers count from 1, the key table from 0.
    std::string_view key = kHeaderKeys[header::LastSerialNumber - 1];
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t lineEnd = end > start && text[end - 1] == '\r' ? end - 1 : end;
        if (lineEnd - start >= kKeyLength && std::string_view(text).substr(start, kKeyLength) == key) {
            std::size_t valueStart = start + kKeyLength;
            std::size_t replaced = std::min(kSerialFieldLength, lineEnd - valueStart);
            text.replace(valueStart, replaced, value);
            // The line end moves with the length of the value: 999 replaced by 1005 pushes it one
            // byte on, and the next line must start after it.
            end = end - replaced + value.size();
        }
        start = end + 1;
    }
}

}  // namespace

std::optional<std::int32_t> KeepStoredSerialNumber(std::string_view asRead, std::string_view onDisk, std::string& text) {
    LabelFile window = ParseLabelFile(text);
    LabelFile read = ParseLabelFile(asRead);
    if (window.Header(header::LastSerialNumber) != read.Header(header::LastSerialNumber)) return std::nullopt;
    std::optional<std::int32_t> shown = SerialNumberOf(window);
    std::optional<std::int32_t> stored = SerialNumberOf(ParseLabelFile(onDisk));
    // With 100 in the window and 105 on disk, 105 is kept. A value that does not parse on either
    // side leaves the text alone.
    if (!shown || !stored || *stored <= *shown) return std::nullopt;
    ReplaceSerialValues(text, std::to_string(*stored));
    return stored;
}

}  // namespace yal::label
