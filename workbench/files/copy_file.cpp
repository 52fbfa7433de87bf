#include "workbench/files/copy_file.hpp"

#include <memory>
#include <optional>

#include "platform/cp437.hpp"
#include "platform/files/dos_find.hpp"
#include "platform/files/file_copy.hpp"
#include "platform/files/file_lock.hpp"
#include "platform/files/file_links.hpp"
#include "platform/host_error.hpp"
#include "platform/files/host_file.hpp"
#include "platform/terminal/input_event.hpp"
#include "tui/button.hpp"
#include "tui/dialog.hpp"
#include "tui/history.hpp"
#include "tui/input_line.hpp"
#include "tui/program.hpp"
#include "tui/static_text.hpp"
#include "workbench/files/working_window.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {


namespace {

constexpr std::uint16_t kCopyHelp = 36;
constexpr std::uint16_t kCopyHistory = 14;
constexpr int kTargetLength = 80;
constexpr std::size_t kCopyBlockBytes = 64 * 1024;

// Cuts after the last separator or colon: "C:\DATEN\A.TXT" and "D:A.TXT" both give "A.TXT". A name
// ending in a separator gives an empty part.
std::string_view NamePart(std::string_view name) {
    std::size_t split = name.find_last_of("\\/:");
    return split == std::string_view::npos ? name : name.substr(split + 1);
}

std::optional<std::string> AskTarget(tui::Program& program, const std::string& preset, const std::string& source) {
    tui::Dialog dialog(tui::Rect(5, 6, 75, 15), "Kopiere  " + source + "  nach");
    dialog.helpCtx = kCopyHelp;
    auto* input = dialog.Insert(std::make_unique<tui::InputLine>(tui::Rect(3, 3, 64, 4), kTargetLength));
    input->SetText(preset);
    dialog.Insert(std::make_unique<tui::Label>(tui::Rect(2, 2, 46, 3), "Laufwerk:\\Pfad\\[~N~ame.Ext] der Zieldatei", input));
    dialog.Insert(std::make_unique<tui::History>(tui::Rect(64, 3, 67, 4), input, kCopyHistory));
    dialog.Insert(std::make_unique<tui::StaticText>(
        tui::Rect(3, 4, 69, 5), "LW mit : oder :\\ bzw. LW:\\ + Verzeichnis mit \\ am Ende eingeben !"));
    dialog.Insert(std::make_unique<tui::Button>(tui::Rect(17, 6, 28, 8), "~O~k", cmOK, tui::bfDefault));
    dialog.Insert(std::make_unique<tui::Button>(tui::Rect(42, 6, 53, 8), "Abbruch", cmCancel, tui::bfNormal));
    input->Select();
    if (program.ExecuteDialog(dialog) == cmCancel) return std::nullopt;
    return input->text();
}

void Inform(tui::ViewHost& host, std::string_view utf8Lines) {
    MessageBox(host, Cp437(utf8Lines), mfInformation | mfOKButton);
}

bool Confirmed(tui::ViewHost& host, std::string_view utf8Lines) {
    return MessageBox(host, Cp437(utf8Lines), mfWarning | mfOKCancel) == cmOK;
}

void ReportCopyFailure(tui::ViewHost& host, const platform::CopyFailure& failure, bool targetExisted) {
    using platform::CopyStep;
    switch (failure.step) {
        case CopyStep::OpenSource: Inform(host, "\x03" "Falsche Eingabe oder\r\r\x03" "Quelldatei nicht vorhanden"); break;
        case CopyStep::CreateTarget:
            if (failure.error.code == platform::kLockViolation)
                Inform(host, "\x03" "Die Zieldatei wird gerade gedruckt\r\r\x03" "Kopieren abgebrochen");
            else if (platform::NamesItsReason(failure.error))
                MessageBox(host, "\x03" "Kann die Zieldatei\r\x03 \r\x03" "nicht anlegen\r\x03" + failure.error.message,
                           mfInformation | mfOKButton);
            else if (targetExisted)
                Inform(host, "\x03" "Kann die Zieldatei\r\x03 \r\x03" "nicht anlegen");
            else
                Inform(host, "\x03" "Kann die Zieldatei nicht anlegen\r\x03 \r\x03"
                             "Keinen Namen angegeben ? / Schreibschutz ?");
            break;
        case CopyStep::Stopped:
            Inform(host, std::string("\x03" "Kopieren abgebrochen\r\r\x03") +
                         (targetExisted ? "Die alte Zieldatei bleibt erhalten." : "Es wurde keine Zieldatei angelegt."));
            break;
        case CopyStep::Read:
        case CopyStep::Write:
            MessageBox(host, "\x03" + Cp437("Fehler beim Kopieren:") + "\r\x03" + failure.error.message + "\r\x03" +
                           Cp437(targetExisted ? "Die alte Zieldatei bleibt erhalten." : "Es wurde keine Zieldatei angelegt."),
                       mfError | mfOKButton);
            break;
    }
}

// Copying a file onto itself would empty it; every name that leads to the source counts.
bool IsTheSource(const std::string& source, const std::string& target) {
    return platform::SameFile(source, target);
}

// Whether the user wants the copy to go on: Esc (or the system asking the workbench to end)
// stops it; any other key pressed meanwhile is dropped.
bool NoEscapePressed(tui::Program& program) {
    std::optional<std::uint16_t> key = program.ReadWaitingKey();
    bool escape = key && (*key & 0xFF) == (platform::key::Esc & 0xFF);
    return !escape && !program.endRequested();
}

void CopyTo(tui::Program& program, const std::string& source, const std::string& target) {
    WorkingWindow working(program, {60, 8}, "Bitte warten...",
                          "\x03kopiere\r\x03" + source + "\r\x03nach\r\x03" + target + "\r\r\x03" + "Kopieren abbrechen mit <ESC>");
    if (!platform::IsExistingFile(source)) {
        Inform(program, "\x03" "Falsche Eingabe oder\r\r\x03" "Quelldatei nicht vorhanden");
        return;
    }
    if (IsTheSource(source, target)) {
        Inform(program, "\x03" "Quelle und Ziel sind dieselbe Datei\r\r\x03" "Kopieren abgebrochen");
        return;
    }
    std::optional<platform::DirectoryEntry> existing = platform::EntryOf(target);
    bool targetExists = existing.has_value();
    if (targetExists) {
        // Only a plain file is ever replaced; a read-only one, as on DOS, is not.
        bool replaceable = platform::IsExistingFile(target) && (existing->attributes & platform::attribute::ReadOnly) == 0;
        if (!replaceable) {
            Inform(program, "\x03" "Kann die Zieldatei\r\x03 \r\x03" "nicht anlegen");
            return;
        }
        if (!Confirmed(program, "\x03" "DIE DATEI EXISTIERT BEREITS\r\r\x03" "Ü B E R S C H R E I B E N  ?")) return;
        working.Show();  // in place of the question, while the copy runs
    }
    if (std::optional<platform::CopyFailure> failure =
            platform::CopyFileSafely(source, target, kCopyBlockBytes, [&program] { return NoEscapePressed(program); }))
        ReportCopyFailure(program, *failure, targetExists);
}

}  // namespace

// With the source C:\DATEN\A.TXT, "D:" becomes "D:A.TXT" and "D:\NEU\" becomes "D:\NEU\A.TXT".
// "D:\NEU" stays as typed: without the final backslash NEU counts as the file's name.
std::string CopyTargetName(std::string_view typed, std::string_view source) {
    std::string target(typed);
    bool hasName = !target.empty() && target.back() != '\\' && target.back() != '/' && target.back() != ':';
    if (!hasName) target += NamePart(source);
    return target;
}

void CopySelectedFile(YalApplication& application, const std::string& source) {
    std::string& copyTarget = application.state().CopyTarget;
    std::optional<std::string> typed = AskTarget(application, copyTarget, source);
    if (!typed) return;
    copyTarget = *typed;
    std::string target = CopyTargetName(*typed, source);
    if (target.empty()) {
        Inform(application, "\x03" "Keine Zieldatei angegeben\r\r\x03" "Kopieren abgebrochen");
        return;
    }
    CopyTo(application, source, target);
}

}  // namespace yal::workbench
