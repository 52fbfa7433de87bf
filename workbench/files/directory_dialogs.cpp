#include "workbench/files/directory_dialogs.hpp"

#include <memory>

#include "platform/cp437.hpp"
#include "platform/files/directory_services.hpp"
#include "platform/files/host_file.hpp"
#include "tui/button.hpp"
#include "tui/dialog.hpp"
#include "tui/input_line.hpp"
#include "tui/static_text.hpp"
#include "tui/view_host.hpp"
#include "workbench/files/tree_source.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/message_boxes.hpp"

namespace yal::workbench {
namespace {

constexpr int kNameLength = 70;
constexpr std::uint16_t kMakeDirHelp = 123;
constexpr std::uint16_t kRemoveDirHelp = 124;
constexpr std::uint16_t kRenameHelp = 125;

struct NameDialog {
    std::uint16_t helpContext;
    std::string title;
    std::string caption;
    tui::Rect captionBounds;
    tui::Rect inputBounds;
    std::string preset;
    std::string text = {};  // a line of text above the caption
};

std::optional<std::string> AskName(tui::ViewHost& host, const NameDialog& request) {
    tui::Dialog dialog(tui::Rect(10, 6, 70, 15), request.title);
    dialog.helpCtx = request.helpContext;
    if (!request.text.empty())
        dialog.Insert(std::make_unique<tui::StaticText>(tui::Rect(14, 1, 58, 2), request.text));
    auto* input = dialog.Insert(std::make_unique<tui::InputLine>(request.inputBounds, kNameLength));
    input->SetText(request.preset);
    dialog.Insert(std::make_unique<tui::Label>(request.captionBounds, request.caption, input));
    dialog.Insert(std::make_unique<tui::Button>(tui::Rect(17, 6, 28, 8), "~O~k", cmOK, tui::bfDefault));
    dialog.Insert(std::make_unique<tui::Button>(tui::Rect(32, 6, 43, 8), "Abbruch", cmCancel, tui::bfNormal));
    input->Select();
    if (host.ExecuteDialog(dialog) == cmCancel) return std::nullopt;
    return input->text();
}

std::optional<std::string> AskDirectory(tui::ViewHost& host, std::uint16_t helpContext, std::string title,
                                        const std::string& currentPath) {
    return AskName(host, {helpContext, std::move(title), "~V~erzeichnis", tui::Rect(2, 2, 16, 3), tui::Rect(3, 3, 57, 4),
                          currentPath});
}

void Inform(tui::ViewHost& host, std::string_view utf8Lines) {
    MessageBox(host, Cp437(utf8Lines), mfInformation | mfOKButton);
}

bool HasDrive(std::string_view name) { return name.size() >= 2 && name[1] == ':'; }

}  // namespace

std::string NameFromCurrentPath(const std::string& currentPath, std::string_view typed) {
    if (HasDrive(typed) || (!typed.empty() && (typed[0] == '\\' || typed[0] == '/'))) return std::string(typed);
    std::string name = currentPath;
    if (name.empty() || name.back() != '\\') name += '\\';
    return name + std::string(typed);
}

void MakeDirectoryDialog(tui::ViewHost& host, const std::string& currentPath, const std::string& programDir) {
    std::optional<std::string> typed = AskDirectory(host, kMakeDirHelp, "Neues Verzeichnis anlegen", currentPath);
    if (!typed) return;
    DeleteTreeCache(programDir);
    if (typed->empty() || !platform::MakeDirectory(NameFromCurrentPath(currentPath, *typed)))
        Inform(host, "\x03" "Das Verzeichnis kann nicht angelegt werden\r\x03" "oder das Verzeichnis existiert bereits\r\x03"
                     "oder MkDir wurde abgebrochen.");
}

void RemoveDirectoryDialog(tui::ViewHost& host, const std::string& currentPath, const std::string& programDir) {
    std::optional<std::string> typed = AskDirectory(host, kRemoveDirHelp, Cp437("! Verzeichnis löschen !"), currentPath);
    if (!typed) return;
    DeleteTreeCache(programDir);
    std::string name = NameFromCurrentPath(currentPath, *typed);
    // Removing the directory the workbench stands in, or a drive's root, would leave it
    // nowhere; neither is ever empty of meaning, so both are refused outright.
    if (!typed->empty() && (platform::IsCurrentDirectory(name) || platform::IsDriveRoot(name))) {
        Inform(host, "\x03" "Das aktuelle Verzeichnis und das Stammverzeichnis\r\x03"
                     "eines Laufwerks können nicht gelöscht werden.");
        return;
    }
    if (typed->empty() || !platform::IsExistingDirectory(name) || !platform::RemoveDirectory(name))
        Inform(host, "\x03" "Das Verzeichnis kann nicht gelöscht werden\r\x03"
                     "- wahrscheinlich ist das Verzeichnis nicht leer -,\r\x03" "oder RmDir wurde abgebrochen.");
}

bool RenameDialog(tui::ViewHost& host, const std::string& currentPath, const std::string& fileName) {
    std::optional<std::string> typed = AskName(host, {kRenameHelp, fileName, "~N~euer Pfad\\Name", tui::Rect(2, 3, 20, 4),
                                                      tui::Rect(3, 4, 57, 5), "", "umbenennen / verschieben nach"});
    if (!typed) return false;
    std::string from = NameFromCurrentPath(currentPath, fileName);
    std::string to = NameFromCurrentPath(currentPath, *typed);
    bool sameDrive = !HasDrive(to) || !HasDrive(currentPath) || (to[0] & ~0x20) == (currentPath[0] & ~0x20);
    if (typed->empty() || !sameDrive || !platform::RenameFile(from, to)) {
        Inform(host, "\x03" "Umbenennen / Verschieben kann nicht ausgeführt werden\r\x03 \r\x03" "oder wurde abgebrochen");
        return false;
    }
    return true;
}

}  // namespace yal::workbench
