// Help files come from the installation and may be damaged or not help files at all: the
// reader and the layout must take any bytes without reading outside them.
#include "platform/testing/fuzz_driver.hpp"
#include "tui/help_file.hpp"
#include "tui/help_file_writer.hpp"
#include "tui/help_layout.hpp"

namespace {

using namespace yal::tui;

void CheckTopic(const HelpTopic& topic) {
    for (int width : {1, 7, 66}) {
        HelpLayout layout = LayoutTopic(topic, width);
        for (const HelpCrossRef& ref : topic.crossRefs)
            if (ref.offset + std::size_t{ref.length} > layout.text.size()) yal::fuzz::Finding("cross reference outside the text");
        for (const HelpLine& line : layout.lines) {
            if (line.offset + std::size_t{line.length} > layout.text.size()) yal::fuzz::Finding("line outside the text");
            if (topic.paragraphs.size() == 1 && topic.paragraphs[0].wrap && line.length > static_cast<std::uint32_t>(width))
                yal::fuzz::Finding("wrapped line wider than the view");
        }
    }
}

void CheckFile(const std::string& bytes) {
    HelpFile file = HelpFile::FromBytes(bytes);
    for (const auto& [context, position] : file.index()) {
        if (position >= bytes.size()) yal::fuzz::Finding("topic position outside the file");
        CheckTopic(file.Topic(context));
    }
    CheckTopic(file.Topic(0));
}

const std::string& SoundFile();

// The input is taken as a help file, and also as byte changes (a 16-bit offset, a value) to a sound
// one, so that damage reaches the topics behind an intact index.
void CheckHelpFile(const std::string& input) {
    CheckFile(input);
    std::string patched = SoundFile();
    for (std::size_t at = 0; at + 2 < input.size(); at += 3) {
        std::size_t offset = static_cast<std::uint8_t>(input[at]) << 8 | static_cast<std::uint8_t>(input[at + 1]);
        patched[offset % patched.size()] = input[at + 2];
    }
    CheckFile(patched);
}

std::vector<std::string> Seeds() { return {SoundFile(), "FBHF", ""}; }

const std::string& SoundFile() {
    HelpTopic overview{{{true, "Die Werkbank: Labels, Fonts und Sektoren, mit Verweisen."}, {false, "\r  Tabelle\r  Zeile"}}, {}};
    overview.crossRefs = {{66, 4, 8}, {94, 25, 5}, {0, 60, 7}};
    HelpTopic plain{{{true, std::string(300, 'x') + " kurz"}}, {}};
    static const std::string bytes =
        WriteHelpFile({{{0, 3}, overview}, {{66}, plain}, {{94}, NoHelpTopic()}}).value();
    return bytes;
}

std::vector<std::string> Tokens() {
    return {"FBHF", std::string("\x10\0\0\0", 4), std::string("\xFF\xFF\xFF\xFF", 4), std::string("\0\0", 2),
            std::string("\x01\0", 2), "\r", " ", std::string("\xFF\xFF", 2), std::string(8, '\0')};
}

}  // namespace

YAL_FUZZ_MAIN(CheckHelpFile, Seeds, Tokens)
