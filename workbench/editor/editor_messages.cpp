/*
 * Turns an editor message code into the text, kind and buttons of its box, without showing
 * anything. The small helpers build the centred lines and fill in the usual kinds, so that each
 * case holds little more than its wording. Literals with umlauts or ß go through Cp437, while the
 * file name is inserted as it comes.
 */
#include "workbench/editor/editor_messages.hpp"

#include "platform/cp437.hpp"

namespace yal::workbench {
namespace {

constexpr char kCentre = '\x03';

// The mark works for one line only, so each line of a text needs its own.
std::string Centred(const std::string& line) { return kCentre + line; }

// A centred line, an empty line and the argument centred on its own line.
std::string WithName(const std::string& line, const std::string& fileName) {
    // The first \r ends the line and the second leaves an empty one before the name.
    return Centred(line) + "\r\r" + Centred(fileName);
}

// Leaves the answers at their default, a single OK button.
EditorMessage Error(std::string text) { return {EditorMessage::Kind::Error, std::move(text)}; }
EditorMessage Information(std::string text, EditorMessage::Answers answers = EditorMessage::Answers::Ok) {
    return {EditorMessage::Kind::Information, std::move(text), answers};
}

}  // namespace

std::optional<EditorMessage> EditorMessageFor(tui::EditorDialogCode code, const std::string& fileName) {
    using Code = tui::EditorDialogCode;
    switch (code) {
        case Code::OutOfMemory:
            return Information(Centred("Der  H A U P T S P E I C H E R  ist  V O L L !") + "\r\r" +
                               Centred(Cp437("Oder die Datei ist zum Editieren zu groß ( > 64 KB ).")));
        case Code::ReadError: return Error(WithName("Fehler beim Lesen von", fileName));
        case Code::WriteError: return Error(WithName("Fehler beim Schreiben von", fileName));
        case Code::CreateError: return Error(WithName("Kann nicht erzeugen", fileName));
        case Code::SaveModified:
            return Information(Centred(fileName) + "\r\r" + Centred("wurde bearbeitet. Speichern?"),
                               EditorMessage::Answers::YesNoCancel);
        case Code::SaveUntitled:
            return Information(Centred("\"Namenlos\" Speichern?"), EditorMessage::Answers::YesNoCancel);
        case Code::NotRegularFile:
            return Error(Centred(fileName) + "\r\r" + Centred(Cp437("ist keine gewöhnliche Datei und bleibt unberührt.")));
        case Code::FileChanged:
            // The one box where Enter means Nein: a hasty key press must not overwrite what
            // another program wrote to the file.
            return EditorMessage{EditorMessage::Kind::Warning,
                                 Centred(fileName) + "\r\r" + Centred(Cp437("Die Datei wurde inzwischen geändert.")) +
                                     "\r" + Centred("Trotzdem speichern ?"),
                                 EditorMessage::Answers::YesNo, true};
        case Code::FileLocked:
            return Error(Centred(fileName) + "\r\r" + Centred("wird gerade gedruckt: nicht gespeichert.") + "\r" +
                         Centred("Nach dem Druck noch einmal speichern."));
        case Code::SearchFailed: return Error(Centred(" Ausdruck nicht gefunden."));
        // No value tells the caller that the code needs a dialog or other handling, not a box.
        default: return std::nullopt;
    }
}

}  // namespace yal::workbench
