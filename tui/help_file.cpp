/*
 * Decodes help topics from a byte string held in memory. LoadIndex runs once, when the file object
 * is made, and leaves a sorted table of contexts and positions; Topic searches that table and
 * TopicAt decodes the topic afresh on each call. Both read through FieldReader, which checks each
 * field against the end of the bytes, so damaged data ends in a missing topic instead of a read
 * outside the string.
 */
#include "tui/help_file.hpp"

#include <algorithm>

#include "platform/cp437.hpp"
#include "platform/files/host_file.hpp"
#include "platform/little_endian.hpp"

namespace yal::tui {
namespace {

using namespace help_format;

// Reads front to back within the file's bytes; every read says whether it fitted.
class FieldReader {
public:
    FieldReader(std::string_view bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    // Subtracts instead of adding at_ and count, which could overflow. With 10 bytes and at_ = 8,
    // a count of 2 fits and 3 does not; the first test keeps a start beyond the end from wrapping
    // the subtraction.
    bool Has(std::size_t count) const { return at_ <= bytes_.size() && count <= bytes_.size() - at_; }
    bool Take8(std::uint8_t& value) { return Take(1, [&] { value = static_cast<std::uint8_t>(bytes_[at_]); }); }
    bool Take16(std::uint16_t& value) { return Take(2, [&] { value = Read16(bytes_, at_); }); }
    bool Take32(std::uint32_t& value) { return Take(4, [&] { value = Read32(bytes_, at_); }); }
    bool TakeText(std::size_t count, std::string& text) {
        return Take(count, [&] { text.assign(bytes_.substr(at_, count)); });
    }

private:
    template <typename Read>
    bool Take(std::size_t count, Read read) {
        // A failed read leaves both the position and the caller's value as they were.
        if (!Has(count)) return false;
        read();
        at_ += count;
        return true;
    }
    std::string_view bytes_;
    std::size_t at_;
};

bool ReadParagraphs(FieldReader& reader, HelpTopic& topic, std::size_t& textLength) {
    std::uint16_t count = 0;
    // The count is tested against the bytes left before anything is reserved: 65535 paragraphs
    // need at least 196605 bytes, three for each head.
    if (!reader.Take16(count) || !reader.Has(std::size_t{count} * kParagraphHeadSize)) return false;
    topic.paragraphs.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        std::uint8_t kind = 0;
        std::uint16_t length = 0;
        HelpParagraph paragraph;
        if (!reader.Take8(kind) || kind > kWrapped || !reader.Take16(length) || !reader.TakeText(length, paragraph.text))
            return false;
        paragraph.wrap = kind == kWrapped;
        textLength += length;
        topic.paragraphs.push_back(std::move(paragraph));
    }
    return true;
}

bool ReadCrossRefs(FieldReader& reader, HelpTopic& topic, std::size_t textLength) {
    std::uint16_t count = 0;
    if (!reader.Take16(count) || !reader.Has(std::size_t{count} * kCrossRefSize)) return false;
    topic.crossRefs.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        HelpCrossRef ref;
        std::uint16_t length = 0;
        if (!reader.Take16(ref.target) || !reader.Take32(ref.offset) || !reader.Take16(length)) return false;
        ref.length = length;
        // Testing the offset first keeps the subtraction from wrapping. With 100 characters of
        // text and offset 90, a length of 10 passes and 11 fails the whole topic.
        if (length == 0 || ref.offset > textLength || length > textLength - ref.offset) return false;
        topic.crossRefs.push_back(ref);
    }
    return true;
}

}  // namespace

HelpTopic NoHelpTopic() {
    return {{{false, Cp437("\r Für diesen Ausdruck existiert keine Hilfe. ")}}, {}};
}

HelpFile HelpFile::FromBytes(std::string bytes) {
    HelpFile file;
    file.bytes_ = std::move(bytes);
    file.LoadIndex();
    return file;
}

Result<HelpFile> HelpFile::Open(std::string_view dosName) {
    Result<std::string> bytes = platform::ReadFileBytes(dosName, kMaxFileBytes);
    if (bytes) return FromBytes(std::move(*bytes));
    // Only this error turns into an empty file; the others go back to the caller.
    if (bytes.error().code == platform::kFileTooLarge) return FromBytes({});
    return bytes.error();
}

// The index is taken whole or not at all: an index that does not fit, or a position that
// lies outside the file, means the file is damaged and has no topics.
void HelpFile::LoadIndex() {
    if (bytes_.size() < kHeaderSize || std::string_view(bytes_).substr(0, 4) != kMagic) return;
    std::uint32_t indexPosition = Read32(bytes_, kIndexPositionOffset);
    FieldReader reader(bytes_, indexPosition);
    std::uint32_t count = 0;
    if (!reader.Take32(count) || !reader.Has(std::size_t{count} * kIndexEntrySize)) return;
    std::vector<std::pair<std::uint16_t, std::uint32_t>> index(count);
    // The results can be ignored because Has above covered the whole index.
    for (auto& [context, position] : index) {
        (void)reader.Take16(context);
        (void)reader.Take32(position);
        if (position >= bytes_.size()) return;
    }
    // The first entry of a context counts.
    std::stable_sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Relies on the stable sort: equal contexts stay in file order and unique keeps the first of
    // them. The entries (5,100), (3,40), (5,16) become (3,40), (5,100).
    index.erase(std::unique(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                index.end());
    // Assigned only here, so each early return above leaves the index empty.
    index_ = std::move(index);
}

std::optional<HelpTopic> HelpFile::TopicAt(std::uint32_t position) const {
    FieldReader reader(bytes_, position);
    HelpTopic topic;
    std::size_t textLength = 0;
    if (!ReadParagraphs(reader, topic, textLength) || !ReadCrossRefs(reader, topic, textLength)) return std::nullopt;
    return topic;
}

HelpTopic HelpFile::Topic(std::uint16_t context) const {
    // The binary search needs the ascending order that LoadIndex set up.
    auto entry = std::lower_bound(index_.begin(), index_.end(), context,
                                  [](const auto& item, std::uint16_t wanted) { return item.first < wanted; });
    if (entry == index_.end() || entry->first != context) return NoHelpTopic();
    return TopicAt(entry->second).value_or(NoHelpTopic());
}

}  // namespace yal::tui
