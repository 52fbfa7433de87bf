#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/byte_stream.hpp"

namespace yal::sektorix {

// The physical lines of a hex work file, read front to back: CR LF or a lone LF ends a
// line. Lines are kept whole up to a generous limit (row lines are 77 characters); the rest
// of a longer line is skipped. The counter numbers every line handed out, empty ones too.
class WorkFileLines {
public:
    static constexpr std::size_t kLineLimit = 4096;

    explicit WorkFileLines(platform::ByteReader& file) : file_(&file) {}
    explicit WorkFileLines(std::string_view text) : file_(nullptr), data_(text.data()), size_(text.size()) {}

    // The next line without its end; false at the end of the file. The view stays valid
    // until the next call.
    bool Next(std::string_view& line);
    std::uint32_t LineNumber() const { return lineNumber_; }
    // A read error of the file, if one ended the lines early.
    const Status& ReadStatus() const { return readStatus_; }

private:
    bool Refill();

    platform::ByteReader* file_;
    std::unique_ptr<char[]> chunk_;  // what data_ points into when reading a file
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t position_ = 0;
    bool ended_ = false;
    std::uint32_t lineNumber_ = 0;
    std::string longLine_;
    Status readStatus_;
};

}  // namespace yal::sektorix
