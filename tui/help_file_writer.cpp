/*
 * Builds a help file in one string: header, topics, then the index. The index position is known
 * only after the last topic, so the header first gets a zero that is patched later. Each topic
 * passes CheckTopic before PutTopic writes it, because PutTopic narrows sizes to 16 bits without
 * looking.
 */
#include "tui/help_file_writer.hpp"

#include <limits>

#include "tui/help_file.hpp"

namespace yal::tui {
namespace {

using namespace help_format;

void Put8(std::string& out, std::uint8_t value) { out.push_back(static_cast<char>(value)); }
// Low byte first: 0x1234 is written as 34 12. Put32 builds on this with the low half first.
void Put16(std::string& out, std::uint16_t value) {
    Put8(out, static_cast<std::uint8_t>(value));
    Put8(out, static_cast<std::uint8_t>(value >> 8));
}
void Put32(std::string& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value));
    Put16(out, static_cast<std::uint16_t>(value >> 16));
}
void Patch32(std::string& out, std::size_t at, std::uint32_t value) {
    std::string field;
    Put32(field, value);
    // Replaces four bytes by four, so the positions already recorded stay right.
    out.replace(at, 4, field);
}

constexpr std::size_t kMax16 = std::numeric_limits<std::uint16_t>::max();

Status CheckTopic(const HelpTopic& topic) {
    if (topic.paragraphs.size() > kMax16 || topic.crossRefs.size() > kMax16)
        return Error{"too many paragraphs or cross references in a topic"};
    std::size_t textLength = 0;
    for (const HelpParagraph& paragraph : topic.paragraphs) {
        if (paragraph.text.size() > kMax16) return Error{"paragraph longer than 65535 characters"};
        textLength += paragraph.text.size();
    }
    // The same bounds that the reader applies, with the offset tested before the subtraction so
    // that it cannot wrap.
    for (const HelpCrossRef& ref : topic.crossRefs)
        if (ref.length == 0 || ref.length > kMax16 || ref.offset > textLength || ref.length > textLength - ref.offset)
            return Error{"cross reference outside its topic"};
    return {};
}

void PutTopic(std::string& out, const HelpTopic& topic) {
    Put16(out, static_cast<std::uint16_t>(topic.paragraphs.size()));
    for (const HelpParagraph& paragraph : topic.paragraphs) {
        Put8(out, paragraph.wrap ? kWrapped : kUnwrapped);
        Put16(out, static_cast<std::uint16_t>(paragraph.text.size()));
        out += paragraph.text;
    }
    Put16(out, static_cast<std::uint16_t>(topic.crossRefs.size()));
    for (const HelpCrossRef& ref : topic.crossRefs) {
        Put16(out, ref.target);
        Put32(out, ref.offset);
        Put16(out, static_cast<std::uint16_t>(ref.length));
    }
}

}  // namespace

Result<std::string> WriteHelpFile(const std::vector<HelpFileEntry>& entries) {
    std::string out(kMagic);
    Put16(out, kVersion);
    Put16(out, 0);
    Put32(out, 0);  // the index position, known at the end
    // Completes the header: 4 + 2 + 2 + 4 + 4 bytes make kHeaderSize, 16.
    Put32(out, 0);
    std::vector<std::pair<std::uint16_t, std::uint32_t>> index;
    for (const HelpFileEntry& entry : entries) {
        YAL_TRY(CheckTopic(entry.topic));
        if (out.size() > kMaxFileBytes) return Error{"help file larger than 16 MB"};
        // The present size is where the topic will begin, so this must come before PutTopic. All
        // contexts of an entry share that one position; an entry without contexts is written but
        // gets no index entry.
        for (std::uint16_t context : entry.contexts) index.emplace_back(context, static_cast<std::uint32_t>(out.size()));
        PutTopic(out, entry.topic);
    }
    if (out.size() > kMaxFileBytes) return Error{"help file larger than 16 MB"};
    // Must run before the count is appended, while the size is still the start of the index.
    Patch32(out, kIndexPositionOffset, static_cast<std::uint32_t>(out.size()));
    Put32(out, static_cast<std::uint32_t>(index.size()));
    for (const auto& [context, position] : index) {
        Put16(out, context);
        Put32(out, position);
    }
    return out;
}

}  // namespace yal::tui
