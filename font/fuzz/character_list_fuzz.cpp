// A character list is a text users edit: any bytes must give the listed names as lines of
// at most 79 characters, none empty, in the order the list has them.

#include "common/text_lines.hpp"
#include "font/charset_link.hpp"
#include "platform/testing/fuzz_driver.hpp"

namespace {

using namespace yal::font;

void CheckCharacterList(const std::string& input) {
    std::vector<std::string> entries = CharacterListEntries(input);
    for (const std::string& entry : entries) {
        if (entry.empty()) yal::fuzz::Finding("an empty entry");
        if (entry.size() > kListEntryLength) yal::fuzz::Finding("an entry longer than 79");
        if (entry.find('\n') != std::string::npos) yal::fuzz::Finding("an entry with a line end");
    }
    if (CharacterListEntries(yal::JoinTextLines(entries)) != entries) yal::fuzz::Finding("entries listed again differ");
}

std::vector<std::string> Seeds() {
    return {"FNTE#127.DAT\r\nFNTE#128.DAT\r\n\r\nC:\\FONTS\\FNTP$80.DAT\r\n", std::string(100, 'L') + "\n\n", ""};
}

std::vector<std::string> Tokens() {
    return {"\r\n", "\n", "\r", "FNTE#127.DAT", "C:\\", "..\\", std::string(1, '\0'), std::string(80, 'x')};
}

}  // namespace

YAL_FUZZ_MAIN(CheckCharacterList, Seeds, Tokens)
