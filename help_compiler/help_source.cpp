/*
 * Turns help source text into topics with contexts, paragraphs and cross references, or into an
 * error that names the source line. Each text line is trimmed, converted to code page 437, freed
 * of its reference marks and added to the open topic, which the next .topic line or the end of the
 * source closes. Marks are parsed after the conversion so that offsets count single-byte
 * characters. Reference targets are checked only when every topic is known, since a reference may
 * point forward.
 */
#include "help_compiler/help_source.hpp"

#include <charconv>
#include <map>
#include <optional>
#include <string>

#include "platform/cp437.hpp"

namespace yal::help_compiler {
namespace {

constexpr std::string_view kTopicDirective = ".topic";
constexpr int kTabWidth = 8;

Error LineError(int line, const std::string& message) {
    return Error{"line " + std::to_string(line) + ": " + message};
}

// Removes the CR of a CR LF line end too. A line of blanks alone becomes empty and so ends a
// paragraph.
std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// A source line in code page 437, tabs expanded to the next multiple of eight.
Result<std::string> ToCp437(std::string_view utf8, int lineNumber) {
    std::string out;
    while (!utf8.empty()) {
        char32_t codePoint = 0;
        int length = DecodeUtf8(utf8, codePoint);
        // A length of zero must end the loop here, as nothing would be removed from the text.
        if (length <= 0) return LineError(lineNumber, "not UTF-8");
        utf8.remove_prefix(static_cast<std::size_t>(length));
        if (codePoint == '\t') {
            // With 3 characters in out this adds 5 blanks, with 8 it adds 8. Reference marks still
            // count towards the column.
            out.append(kTabWidth - out.size() % kTabWidth, ' ');
            continue;
        }
        std::uint8_t character = 0;
        // The glyph ♪ shares its code with CR, which starts a new line in a topic.
        if (codePoint < 0x20 || codePoint == 0x7F || !Cp437FromCodePoint(codePoint, character) || character == '\r')
            return LineError(lineNumber, "a character code page 437 does not have");
        out.push_back(static_cast<char>(character));
    }
    return out;
}

// A cross reference as the source marks it, before its target is known to exist.
struct PendingRef {
    tui::HelpCrossRef ref;
    int line = 0;
};

// A line's text without the reference marks, and its references (offsets in the line).
struct MarkedLine {
    std::string text;
    std::vector<PendingRef> refs;
};

// The whole text must be digits: from_chars takes no sign or leading blank for an unsigned value,
// and the end check refuses "12a". 65536 parses but fails the range check.
Result<std::uint16_t> ParseContext(std::string_view text, int lineNumber) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value > 0xFFFF)
        return LineError(lineNumber, "not a help context (0..65535): \"" + std::string(text) + "\"");
    return static_cast<std::uint16_t>(value);
}

// "See {Open:12} now" gives the text "See Open now" and a reference to context 12 at offset 4,
// length 4. "{{" stands for one brace, and a "}" outside a mark is plain text. A mark must close
// on its own line.
Result<MarkedLine> ParseMarks(std::string_view line, int lineNumber) {
    MarkedLine marked;
    while (!line.empty()) {
        std::size_t open = line.find('{');
        marked.text += line.substr(0, open);
        if (open == std::string_view::npos) break;
        line.remove_prefix(open + 1);
        if (!line.empty() && line.front() == '{') {
            marked.text += '{';
            line.remove_prefix(1);
            continue;
        }
        std::size_t close = line.find('}');
        // The last colon before the brace separates text and context, so the text may hold colons
        // itself: "{Note: open:7}" shows "Note: open".
        std::size_t colon = line.substr(0, close).rfind(':');
        if (close == std::string_view::npos || colon == std::string_view::npos || colon == 0)
            return LineError(lineNumber, "a cross reference is written {text:context}");
        YAL_TRY_ASSIGN(std::uint16_t target, ParseContext(line.substr(colon + 1, close - colon - 1), lineNumber));
        // The offset is the text's size before the reference's own text is appended below.
        PendingRef pending{{target, static_cast<std::uint32_t>(marked.text.size()), static_cast<std::uint32_t>(colon)},
                           lineNumber};
        marked.text += line.substr(0, colon);
        marked.refs.push_back(pending);
        line.remove_prefix(close + 1);
    }
    return marked;
}

// Builds one topic from its lines.
class TopicBuilder {
public:
    // Lines of one kind form a paragraph: those starting with a blank stay as they stand and are
    // joined by CR, the others wrap and are joined by a blank. An empty line or a change of kind
    // starts a new paragraph. The offsets in refs are changed in place.
    void Add(std::string_view cp437Line, std::vector<PendingRef>& refs) {
        if (cp437Line.empty()) {
            Flush();
            ++emptyLines_;
            return;
        }
        bool asItStands = cp437Line.front() == ' ';
        if (!open_ || current_.wrap == asItStands) {
            Flush();
            // Empty lines are kept as CRs in front of the next paragraph, two of them as "\r\r".
            // Those at the end of a topic are dropped.
            current_ = {!asItStands, std::string(emptyLines_, '\r')};
            emptyLines_ = 0;
            open_ = true;
        } else {
            current_.text += asItStands ? '\r' : ' ';
        }
        // Offsets run through all paragraphs of the topic. With 10 characters flushed and 5 in the
        // current paragraph, joining blank included, the line starts at 15, and a reference at 4
        // in it lands at 19. This must come after the joining character and before the line is
        // appended.
        std::size_t lineStart = textLength_ + current_.text.size();
        current_.text += cp437Line;
        for (PendingRef& pending : refs) {
            pending.ref.offset += static_cast<std::uint32_t>(lineStart);
            refs_.push_back(pending);
        }
    }

    bool Empty() const { return topic_.paragraphs.empty() && !open_; }

    // Moves the contents out, so the builder must be replaced before it takes another topic.
    std::pair<tui::HelpTopic, std::vector<PendingRef>> Finish() {
        Flush();
        for (const PendingRef& pending : refs_) topic_.crossRefs.push_back(pending.ref);
        return {std::move(topic_), std::move(refs_)};
    }

private:
    void Flush() {
        if (!open_) return;
        // The length must be added before the text is moved away.
        textLength_ += current_.text.size();
        topic_.paragraphs.push_back(std::move(current_));
        current_ = {};
        open_ = false;
    }

    tui::HelpTopic topic_;
    tui::HelpParagraph current_;
    bool open_ = false;
    std::size_t emptyLines_ = 0;
    std::size_t textLength_ = 0;
    std::vector<PendingRef> refs_;
};

struct SourceTopic {
    tui::HelpFileEntry entry;
    std::vector<PendingRef> refs;
    int line = 0;
};

// Commas and blanks both separate contexts, and repeated ones are skipped: " 3, 4,,5" gives 3, 4
// and 5.
Result<std::vector<std::uint16_t>> ParseTopicLine(std::string_view rest, int lineNumber) {
    std::vector<std::uint16_t> contexts;
    std::string list(rest);
    for (char& c : list)
        if (c == ',') c = ' ';
    std::string_view items(list);
    while (true) {
        std::size_t start = items.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        items.remove_prefix(start);
        std::size_t end = items.find(' ');
        YAL_TRY_ASSIGN(std::uint16_t context, ParseContext(items.substr(0, end), lineNumber));
        contexts.push_back(context);
        if (end == std::string_view::npos) break;
        items.remove_prefix(end);
    }
    if (contexts.empty()) return LineError(lineNumber, ".topic needs a help context");
    return contexts;
}

// Leaves both builder and topic moved from on success; the caller starts new ones.
Status FinishTopic(TopicBuilder& builder, SourceTopic& topic, std::vector<SourceTopic>& topics) {
    if (builder.Empty()) return LineError(topic.line, "topic without text");
    auto [helpTopic, refs] = builder.Finish();
    topic.entry.topic = std::move(helpTopic);
    topic.refs = std::move(refs);
    topics.push_back(std::move(topic));
    return {};
}

// Collects all contexts first, then looks up the references, so that the order of topics does not
// matter. emplace keeps the first entry, which lets the message name the earlier line. A context
// given twice on one .topic line is refused as well.
Status CheckContexts(const std::vector<SourceTopic>& topics) {
    std::map<std::uint16_t, int> defined;
    for (const SourceTopic& topic : topics)
        for (std::uint16_t context : topic.entry.contexts)
            if (!defined.emplace(context, topic.line).second)
                return LineError(topic.line, "help context " + std::to_string(context) + " has a topic at line " +
                                                 std::to_string(defined[context]) + " already");
    for (const SourceTopic& topic : topics)
        for (const PendingRef& pending : topic.refs)
            if (!defined.contains(pending.ref.target))
                return LineError(pending.line, "cross reference to help context " + std::to_string(pending.ref.target) +
                                                   ", which has no topic");
    return {};
}

}  // namespace

Result<std::vector<tui::HelpFileEntry>> CompileHelpSource(std::string_view source) {
    std::vector<SourceTopic> topics;
    std::optional<SourceTopic> current;
    TopicBuilder builder;
    int lineNumber = 0;
    while (!source.empty()) {
        std::size_t end = source.find('\n');
        std::string_view line = TrimRight(source.substr(0, end));
        // A last line without a line end is still taken, while a final line end adds no empty
        // line.
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        ++lineNumber;
        // A comment line counts for line numbers but does not end a paragraph, unlike an empty
        // line.
        if (line.starts_with('#')) continue;
        // The name must end there or be followed by a blank, so ".topics" is ordinary text.
        if (line.starts_with(kTopicDirective) &&
            (line.size() == kTopicDirective.size() || line[kTopicDirective.size()] == ' ')) {
            if (current)
                YAL_TRY(FinishTopic(builder, *current, topics));
            YAL_TRY_ASSIGN(std::vector<std::uint16_t> contexts,
                           ParseTopicLine(line.substr(kTopicDirective.size()), lineNumber));
            current = SourceTopic{{contexts, {}}, {}, lineNumber};
            builder = TopicBuilder();
            continue;
        }
        if (!current) {
            if (line.empty()) continue;
            return LineError(lineNumber, "text before the first .topic");
        }
        YAL_TRY_ASSIGN(std::string cp437, ToCp437(line, lineNumber));
        YAL_TRY_ASSIGN(MarkedLine marked, ParseMarks(cp437, lineNumber));
        builder.Add(marked.text, marked.refs);
    }
    if (current)
        YAL_TRY(FinishTopic(builder, *current, topics));
    // Must follow the closing of the last topic, or its contexts and references would not be seen.
    YAL_TRY(CheckContexts(topics));
    std::vector<tui::HelpFileEntry> entries;
    for (SourceTopic& topic : topics) entries.push_back(std::move(topic.entry));
    return entries;
}

}  // namespace yal::help_compiler
