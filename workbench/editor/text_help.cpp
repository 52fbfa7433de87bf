/*
 * Turns a word into a help topic number by scanning one constant table, which is also handed out
 * whole as a span.
 */
#include "workbench/editor/text_help.hpp"

#include <array>
#include <string>
#include <utility>

namespace yal::workbench {
namespace {

constexpr std::array<std::pair<std::string_view, std::uint16_t>, 14> kKeywordTopics = {{
    {"SACHNUMMER", 82},
    {"SERIENNUMMER", 83},
    {"DRUCKSPALTEN", 84},
    {"KORREKTUR", 85},
    {"SONDERZEICHENDATEI", 86},
    {"TABULATOREN", 87},
    {"LABELTEXT:", 88},
    {"DRUCKERTYP", 90},
    {"ABSTAND", 80},
    {"DRUCKBEGINN", 81},
    {"IMPORTDATEI", 91},
    // The word before the cursor behind "~CODE~" is "CODE~"; "CODES" begins the switch.
    {"CODE~", 150},
    {"CODE", 150},
    {"CODES", 150},
}};

}  // namespace

std::uint16_t KeywordHelpTopic(std::string_view searchText) {
    std::string upper(searchText);
    // Bytes outside a..z stay as they are, so an umlaut is never folded.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    for (const auto& [word, topic] : kKeywordTopics)
        if (upper == word) return topic;
    // No partial match counts: "LABELTEXT" without its colon ends here.
    return kGeneralTextHelpTopic;
}

// The table has static storage, so the span stays valid for the whole run.
std::span<const std::pair<std::string_view, std::uint16_t>> KeywordHelpTopics() { return kKeywordTopics; }

}  // namespace yal::workbench
