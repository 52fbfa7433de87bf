#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/result.hpp"
#include "tui/help_topic.hpp"

namespace yal::tui {

// The help file: "FBHF", the position of its index at offset 8, an index from help context
// to topic position, and the topics (the layout in full is in ARCHITECTURE.md). A file that
// does not begin with "FBHF", or whose index does not fit in it, has no topics; a topic
// that does not fit gives way to the built-in one. Nothing in the file can make the reader
// read outside it or allocate more than it holds.
class HelpFile {
public:
    static HelpFile FromBytes(std::string bytes);
    // Reads the file by its DOS name, only ever for reading. A file that cannot be read is
    // an error; one too large to be a help file is one without topics.
    static Result<HelpFile> Open(std::string_view dosName);

    bool HasTopics() const { return !index_.empty(); }
    // The topic of a help context: its own, or the built-in one.
    HelpTopic Topic(std::uint16_t context) const;
    // The topic at a position of the file, or nothing when it does not fit in the file.
    std::optional<HelpTopic> TopicAt(std::uint32_t position) const;
    // Every help context of the index with its topic position, in ascending order.
    const std::vector<std::pair<std::uint16_t, std::uint32_t>>& index() const { return index_; }

private:
    void LoadIndex();

    std::string bytes_;
    std::vector<std::pair<std::uint16_t, std::uint32_t>> index_;
};

// The fixed parts of the layout, shared by the reader and the writer.
namespace help_format {
inline constexpr std::string_view kMagic = "FBHF";
inline constexpr std::uint16_t kVersion = 1;
inline constexpr std::size_t kIndexPositionOffset = 8;
inline constexpr std::size_t kHeaderSize = 16;
inline constexpr std::size_t kIndexEntrySize = 6;      // context (16 bits), position (32 bits)
inline constexpr std::size_t kParagraphHeadSize = 3;   // kind (8 bits), length (16 bits)
inline constexpr std::size_t kCrossRefSize = 8;        // target (16), offset (32), length (16)
inline constexpr std::uint8_t kUnwrapped = 0;
inline constexpr std::uint8_t kWrapped = 1;
// A larger file is not taken for a help file.
inline constexpr std::size_t kMaxFileBytes = 16u << 20;
}  // namespace help_format

}  // namespace yal::tui
