#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace yal {

// Text lines read as DOS read them: CR LF ends a line, and so does a lone LF (files edited
// on Linux); a line longer than the limit is cut after it and the rest of it is skipped.
inline constexpr std::size_t kDosLineLength = 255;

class TextLineReader {
public:
    // maxLength 0 keeps lines whole.
    explicit TextLineReader(std::string_view bytes, std::size_t maxLength = kDosLineLength)
        : bytes_(bytes), maxLength_(maxLength) {}

    // The next line without its line end; false at the end of the text.
    bool Next(std::string& line);
    // How many lines Next has handed out.
    int lineNumber() const { return lineNumber_; }
    bool AtEnd() const { return position_ >= bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t maxLength_;
    std::size_t position_ = 0;
    int lineNumber_ = 0;
};

std::vector<std::string> SplitTextLines(std::string_view bytes, std::size_t maxLength = kDosLineLength);

// Lines written the DOS way, each ended by CR LF.
std::string JoinTextLines(const std::vector<std::string>& lines);

}  // namespace yal
