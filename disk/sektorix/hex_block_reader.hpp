#pragma once

#include <cstdint>
#include <span>

#include "disk/sektorix/work_file_lines.hpp"
#include "platform/result.hpp"

namespace yal::sektorix {

// Whether the text column of a row line is applied when a hex work file is read back.
enum class HexOnly { Off, On };

// Reads the sector blocks of a hex work file one after another. The first block of a run
// passes over the header line first.
class HexBlockReader {
public:
    explicit HexBlockReader(WorkFileLines& lines) : lines_(lines) {}

    // Fills the sector's bytes (buffer.size() is the sector size) from the next block and
    // returns the block's sector label, or the message that ends the run.
    Result<std::int32_t> ReadBlock(std::span<std::uint8_t> buffer, HexOnly hexOnly);
    std::uint32_t LineNumber() const { return lines_.LineNumber(); }

private:
    std::string_view NextNonEmptyLine();
    Status ReadRow(std::size_t offset, std::span<std::uint8_t> row, HexOnly hexOnly);

    WorkFileLines& lines_;
    bool headerSkipped_ = false;
};

}  // namespace yal::sektorix
