/*
 * Cuts a text held in memory into lines and joins lines back into a text. SplitTextLines repeats
 * Next until it returns false; a last line without LF still counts, and a closing LF opens no
 * further line.
 */
#include "common/text_lines.hpp"

namespace yal {

bool TextLineReader::Next(std::string& line) {
    if (position_ >= bytes_.size()) return false;
    std::size_t end = bytes_.find('\n', position_);
    std::size_t next = end == std::string_view::npos ? bytes_.size() : end + 1;
    if (end == std::string_view::npos) end = bytes_.size();
    std::size_t contentEnd = end;
    // The bound keeps the look back inside this line; on an empty line at position 0 it would
    // otherwise read before the text.
    if (contentEnd > position_ && bytes_[contentEnd - 1] == '\r') --contentEnd;
    std::size_t length = contentEnd - position_;
    // Cut after the CR is dropped, so with a limit of 255 a line of 255 characters and CR LF stays
    // whole.
    if (maxLength_ != 0 && length > maxLength_) length = maxLength_;
    line.assign(bytes_.substr(position_, length));
    position_ = next;
    ++lineNumber_;
    return true;
}

std::vector<std::string> SplitTextLines(std::string_view bytes, std::size_t maxLength) {
    std::vector<std::string> lines;
    TextLineReader reader(bytes, maxLength);
    std::string line;
    while (reader.Next(line)) lines.push_back(line);
    return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace yal
