/*
 * Compiles short help sources and compares the paragraphs, cross references and error messages
 * that come out. OnlyTopic hands a test the first topic of its source, and RefText cuts out the
 * text a reference marks. One test goes on to write the help file and reads it back by context.
 * Expected text with umlauts goes through Cp437, the code page of the compiled text.
 */
#include <gtest/gtest.h>

#include "platform/cp437.hpp"
#include "help_compiler/help_source.hpp"
#include "tui/help_file.hpp"

namespace yal::help_compiler {
namespace {

tui::HelpTopic OnlyTopic(std::string_view source) {
    auto entries = CompileHelpSource(source);
    EXPECT_TRUE(entries.ok()) << (entries.ok() ? "" : entries.error().message);
    // ASSERT_ macros need a void function, so a failed compilation returns an empty topic, and the
    // callers assert their counts before indexing into it.
    if (!entries.ok() || entries->empty()) return {};
    return entries->front().topic;
}

std::string RefText(const tui::HelpTopic& topic, std::size_t index) {
    std::string text;
    // Offsets count through the paragraphs joined without a separator. In the cross reference test
    // the first paragraph has 31 characters and 7 more precede "Ende" in the second, so its offset
    // is 38.
    for (const auto& paragraph : topic.paragraphs) text += paragraph.text;
    return text.substr(topic.crossRefs[index].offset, topic.crossRefs[index].length);
}

TEST(HelpSource, LinesBecomeWrappedAndUnwrappedParagraphs) {
    tui::HelpTopic topic = OnlyTopic(
        "# a comment\n"
        ".topic 7\n"
        "Erste Zeile   \n"
        "geht weiter.\r\n"
        "\n"
        "\n"
        "  Tabelle 1\n"
        "  Tabelle\t2\n"
        "Schluß.\n"
        "\n");
    ASSERT_EQ(topic.paragraphs.size(), 3u);
    EXPECT_TRUE(topic.paragraphs[0].wrap);
    EXPECT_EQ(topic.paragraphs[0].text, "Erste Zeile geht weiter.");
    EXPECT_FALSE(topic.paragraphs[1].wrap);
    // Both empty lines before the table open this paragraph as \r. The tab runs to the next
    // multiple of eight: nine characters precede it, so seven spaces fill up to 16.
    EXPECT_EQ(topic.paragraphs[1].text, "\r\r  Tabelle 1\r  Tabelle       2");
    EXPECT_TRUE(topic.paragraphs[2].wrap);
    EXPECT_EQ(topic.paragraphs[2].text, Cp437("Schluß."));
}

TEST(HelpSource, CrossReferencesMarkTheirTextAcrossParagraphs) {
    tui::HelpTopic topic = OnlyTopic(
        ".topic 1\n"
        "Siehe {Farben:2} und {Ablage: Kopie:3}.\n"
        "\n"
        "  {{x} {Ende:1}\n"
        ".topic 2, 3\n"
        "Anderes\n");
    ASSERT_EQ(topic.crossRefs.size(), 3u);
    EXPECT_EQ(topic.paragraphs[0].text, "Siehe Farben und Ablage: Kopie.");
    EXPECT_EQ(topic.paragraphs[1].text, "\r  {x} Ende");
    EXPECT_EQ(topic.crossRefs[0].target, 2);
    EXPECT_EQ(RefText(topic, 0), "Farben");
    // The context follows the last colon; the colon before it belongs to the text.
    EXPECT_EQ(topic.crossRefs[1].target, 3);
    EXPECT_EQ(RefText(topic, 1), "Ablage: Kopie");
    EXPECT_EQ(topic.crossRefs[2].target, 1);
    EXPECT_EQ(RefText(topic, 2), "Ende");
}

TEST(HelpSource, OneTopicForSeveralContextsIsFoundUnderEach) {
    // Commas or blanks part the numbers, topics may come out of numerical order, and a reference
    // may name a later number of a shared topic.
    auto entries = CompileHelpSource(".topic 24, 25 26\nDesktop\n.topic 0\nÜbersicht {Desktop:25}\n");
    ASSERT_TRUE(entries.ok());
    auto bytes = tui::WriteHelpFile(*entries);
    ASSERT_TRUE(bytes.ok());
    tui::HelpFile file = tui::HelpFile::FromBytes(*bytes);
    for (std::uint16_t context : {24, 25, 26}) EXPECT_EQ(file.Topic(context).paragraphs[0].text, "Desktop");
    EXPECT_EQ(file.Topic(0).paragraphs[0].text, Cp437("Übersicht Desktop"));
    EXPECT_EQ(file.Topic(0).crossRefs[0].target, 25);
}

// A topic without text is reported at its own .topic line, although the mistake shows only when
// the next topic begins.
TEST(HelpSource, MistakesAreReportedWithTheirLine) {
    struct Case {
        const char* source;
        const char* message;
    } cases[] = {
        {"Text\n", "line 1: text before the first .topic"},
        {".topic\nx\n", "line 1: .topic needs a help context"},
        {".topic 70000\nx\n", "line 1: not a help context (0..65535): \"70000\""},
        {".topic 1x\nx\n", "line 1: not a help context (0..65535): \"1x\""},
        {".topic 1\nx\n.topic 2, 1\ny\n", "line 3: help context 1 has a topic at line 1 already"},
        {".topic 1\n\n.topic 2\ny\n", "line 1: topic without text"},
        {".topic 1\nsiehe {Ende\n", "line 2: a cross reference is written {text:context}"},
        {".topic 1\nsiehe {Ende}\n", "line 2: a cross reference is written {text:context}"},
        {".topic 1\nsiehe {:1}\n", "line 2: a cross reference is written {text:context}"},
        {".topic 1\nsiehe {Ende:x}\n", "line 2: not a help context (0..65535): \"x\""},
        {".topic 1\n\nsiehe {Ende:9}\n", "line 3: cross reference to help context 9, which has no topic"},
        {".topic 1\nPfeil \xE2\x86\x97\n", "line 2: a character code page 437 does not have"},
        {".topic 1\nkaputt \xC3\n", "line 2: not UTF-8"},
        {".topic 1\nSteuer\x01zeichen\n", "line 2: a character code page 437 does not have"},
        {".topic 1\nNote \xE2\x99\xAA\n", "line 2: a character code page 437 does not have"},
    };
    for (const Case& c : cases) {
        auto entries = CompileHelpSource(c.source);
        ASSERT_FALSE(entries.ok()) << c.source;
        EXPECT_EQ(entries.error().message, c.message) << c.source;
    }
}

}  // namespace
}  // namespace yal::help_compiler
