/*
 * Takes the list of newly arrived file versions from the platform layer and shows it in one
 * information box. The text has at most four lines, however long the list is.
 */
#include "workbench/shell/new_versions_notice.hpp"

#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/files/seeded_files.hpp"
#include "workbench/shell/message_boxes.hpp"

namespace yal::workbench {
namespace {

// The box has room for two names between its first and last line.
constexpr std::size_t kNamedInBox = 2;

std::string DosName(std::string name) {
    for (char& c : name)
        if (c == '/') c = '\\';
    return HostTextToCp437(name);
}

std::string NoticeText(const std::vector<std::string>& names) {
    std::string text = Cp437("\x03Neue Fassungen liegen neben Ihren geänderten Dateien:\r");
    // Two names are both listed. With five, one is listed and the next line reads "und 4 weitere",
    // so the middle part stays at two lines.
    std::size_t named = names.size() <= kNamedInBox ? names.size() : kNamedInBox - 1;
    for (std::size_t i = 0; i < named; ++i) text += "\x03" + DosName(names[i]) + "\r";
    if (named < names.size()) text += "\x03und " + std::to_string(names.size() - named) + " weitere\r";
    // A hex escape takes in all hex digits after it, so a text starting with a letter from A to F
    // could not follow \x03 in the same literal.
    return text + Cp437("\x03Ihre Dateien bleiben, wie sie sind.");
}

}  // namespace

void ShowNewVersionsNotice(tui::ViewHost& host) {
    std::vector<std::string> names = platform::TakeNewVersionsBeside();
    if (names.empty()) return;
    MessageBox(host, NoticeText(names), mfInformation | mfOKButton);
}

}  // namespace yal::workbench
