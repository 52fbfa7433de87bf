// Macro files are edited by hand: for every key, any bytes must give either no macro or a
// text of at most one line's length with its line-break marks turned into CR LF.

#include "platform/testing/fuzz_driver.hpp"
#include "workbench/macros/macro_file.hpp"

namespace {

using namespace yal::workbench;

void CheckMacroFile(const std::string& input) {
    for (int key = 0; key < 256; ++key) {
        std::optional<std::string> text = FindMacro(input, static_cast<char>(key));
        if (!text) continue;
        if (!IsMacroKey(static_cast<unsigned char>(key))) yal::fuzz::Finding("a macro under a key that is none");
        if (text->size() > MaxMacroTextLength) yal::fuzz::Finding("macro text longer than 252");
        if (text->find("#<") != std::string::npos) yal::fuzz::Finding("a line-break mark left in the text");
        std::string line = std::string("\"") + static_cast<char>(key) + '"';
        if (input.find(line) == std::string::npos) yal::fuzz::Finding("a macro for a key the file does not name");
    }
}

std::vector<std::string> Seeds() {
    return {"Kommentar\r\n\"a\"Sehr geehrte Damen und Herren,#<#<\r\n\"A\"Hallo\r\n\"a\"zweite\r\n",
            "\"~\"#<\n\"\"\"x\n\" \"" + std::string(300, 'y') + "\n", "\"", ""};
}

std::vector<std::string> Tokens() {
    return {"\r\n", "\n", "\"", "\"a\"", "\"~\"", "\"\x7f\"", "#<", "#", "<", "##<<", std::string(1, '\0'),
            std::string(253, 'z')};
}

}  // namespace

YAL_FUZZ_MAIN(CheckMacroFile, Seeds, Tokens)
