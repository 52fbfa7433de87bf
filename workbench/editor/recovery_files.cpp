#include "workbench/editor/recovery_files.hpp"

#include <vector>

#include "common/text_lines.hpp"
#include "platform/cp437.hpp"
#include "platform/files/host_file.hpp"
#include "tui/desktop.hpp"
#include "tui/editor/edit_window.hpp"
#include "tui/editor/full_file_name.hpp"
#include "tui/message_box.hpp"
#include "workbench/editor/open_editor.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

// A name that is taken is never overwritten: the next free one of NAME.RETTUNG,
// NAME.RETTUNG2 … NAME.RETTUNG9 is used.
constexpr int kRecoveryNamesPerText = 9;
// What fits in the message box beside the question.
constexpr std::size_t kNamedInBox = 2;
constexpr int kNameCells = 52;

// Untitled texts are told apart by their window number: window 5 gives NAMENLOS5, completed to a
// full name.
std::string RecoveryBase(const tui::EditWindow& window) {
    const std::string& fileName = window.editor().fileName;
    if (!fileName.empty()) return fileName;
    return tui::FullFileName("NAMENLOS" + std::to_string(window.number));
}

// The first free recovery name for base that could be created with the text; empty when
// none could.
std::string CreateRecoveryFile(const std::string& base, const std::string& text) {
    // For A.TXT the first try is A.TXT.RETTUNG and the second A.TXT.RETTUNG2. In a directory that
    // takes no file all nine tries fail, and the caller goes on to the program directory.
    for (int attempt = 1; attempt <= kRecoveryNamesPerText; ++attempt) {
        std::string name = base + RecoveryExtension + (attempt == 1 ? std::string() : std::to_string(attempt));
        if (platform::CreateNewFile(name, text)) return name;
    }
    return {};
}

// Beside the text's file, or in the program directory where that directory takes no file.
std::string KeepText(const tui::EditWindow& window, const std::string& programDir) {
    std::string base = RecoveryBase(window);
    // In the form of its file, so that a UTF-8 text comes back as UTF-8.
    std::string text = window.editor().FileBytes();
    if (std::string name = CreateRecoveryFile(base, text); !name.empty()) return name;
    return CreateRecoveryFile(programDir + base.substr(base.find_last_of("\\:") + 1), text);
}

std::vector<std::string> KeepModifiedTexts(YalApplication& application) {
    std::vector<std::string> kept;
    if (application.desktop() == nullptr) return kept;
    const std::string& programDir = application.state().ProgramDir;
    application.desktop()->FirstThat([&kept, &programDir](tui::View* view) {
        auto* window = dynamic_cast<tui::EditWindow*>(view);
        if (window == nullptr || !window->editor().modified || window->editor().isClipboard()) return false;
        if (std::string name = KeepText(*window, programDir); !name.empty()) kept.push_back(name);
        return false;
    });
    return kept;
}

std::string ListName(const std::string& programDir) { return programDir + RecoveryListName; }

// A long name keeps its end, where the file's own name is.
std::string Shortened(const std::string& name) {
    if (static_cast<int>(name.size()) <= kNameCells) return name;
    // The dots count towards the 52 cells: of a name with 60 characters the last 49 remain.
    return "..." + name.substr(name.size() - (kNameCells - 3));
}

std::string OfferText(const std::vector<std::string>& names) {
    std::string text = "\x03Gerettete Texte vom letzten Ende:\r";
    // Two names are both shown. From three on, one is shown and the second line counts the rest,
    // so three names give one name and "und 2 weitere".
    std::size_t named = names.size() <= kNamedInBox ? names.size() : kNamedInBox - 1;
    for (std::size_t i = 0; i < named; ++i) text += "\x03" + Shortened(names[i]) + "\r";
    if (named < names.size()) text += "\x03und " + std::to_string(names.size() - named) + " weitere\r";
    return text + Cp437("\x03Jetzt öffnen?");
}

}  // namespace

int WriteRecoveryFiles(YalApplication& application) {
    std::vector<std::string> kept = KeepModifiedTexts(application);
    if (kept.empty()) return 0;
    std::string listName = ListName(application.state().ProgramDir);
    std::string list;
    if (auto earlier = platform::ReadFileBytes(listName)) list = *earlier;
    std::vector<std::string> lines = SplitTextLines(list);
    lines.insert(lines.end(), kept.begin(), kept.end());
    (void)platform::ReplaceFileSafely(listName, JoinTextLines(lines));
    return static_cast<int>(kept.size());
}

void OfferRecoveryFiles(YalApplication& application, EditorState& editorState) {
    std::string listName = ListName(application.state().ProgramDir);
    if (!platform::IsExistingFile(listName)) return;
    std::vector<std::string> names;
    if (auto bytes = platform::ReadFileBytes(listName))
        for (std::string& line : SplitTextLines(*bytes))
            if (!line.empty() && platform::IsExistingFile(line)) names.push_back(std::move(line));
    (void)platform::RemoveFile(listName);
    if (names.empty()) return;
    if (tui::MessageBox(application, OfferText(names), tui::mfConfirmation | tui::mfYesButton | tui::mfNoButton) !=
        cmYes)
        return;
    for (const std::string& name : names) OpenEditor(application, editorState, name, true);
}

}  // namespace yal::workbench
