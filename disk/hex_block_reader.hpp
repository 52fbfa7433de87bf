#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "disk/work_file_lines.hpp"
#include "platform/result.hpp"

namespace yal::sektorix {

// Whether the text column of a row line is applied when a hex work file is read back.
enum class HexOnly { Off, On };

// A byte whose text column character is not what its digits say: which of the two the user
// changed is known only from the sector's present content.
struct TextDisagreement {
    std::uint16_t offset;  // in the sector
    std::uint8_t text;     // the character of the text column; the block holds the digits' value
    std::uint32_t line;    // the row line's number in the work file
};

// Settles a block's disagreements against the sector's present content: the side that
// differs from it wins. Returns the number of the first line where both sides were changed,
// to different values (nothing can be taken from it then), or 0.
std::uint32_t SettleDisagreements(std::span<std::uint8_t> block, std::span<const std::uint8_t> present,
                                  const std::vector<TextDisagreement>& disagreements);

// Reads the sector blocks of a hex work file one after another. The first block of a run
// passes over the header line first.
class HexBlockReader {
public:
    explicit HexBlockReader(WorkFileLines& lines) : lines_(lines) {}

    // Fills the sector's bytes (buffer.size() is the sector size) from the next block's
    // digits and returns the block's sector label, or the message that ends the run. In text
    // mode every character of the text column that is not a middle dot and differs from the
    // digits is kept as a disagreement of the block.
    Result<std::int32_t> ReadBlock(std::span<std::uint8_t> buffer, HexOnly hexOnly);
    std::uint32_t LineNumber() const { return lines_.LineNumber(); }
    const std::vector<TextDisagreement>& Disagreements() const { return disagreements_; }

private:
    std::string_view NextNonEmptyLine();
    Status ReadRow(std::size_t offset, std::span<std::uint8_t> row, HexOnly hexOnly);

    void NoteTextColumn(std::string_view rest, std::size_t offset, const std::uint8_t (&bytes)[16], std::size_t size);

    WorkFileLines& lines_;
    bool headerSkipped_ = false;
    std::vector<TextDisagreement> disagreements_;
};

}  // namespace yal::sektorix
