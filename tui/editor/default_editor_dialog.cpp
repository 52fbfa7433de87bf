/*
 * Maps each editor dialog code to a message box or to one of the input dialogs and returns the
 * command that closed it. Plain messages only read the file name and line text from data. Saving
 * under a name, finding, replacing and going to a line pass the whole structure on by reference to
 * their own functions.
 */
#include "platform/cp437.hpp"
#include "tui/editor/editor_commands.hpp"
#include "tui/editor/editor_dialog.hpp"
#include "tui/editor/editor_dialogs.hpp"
#include "tui/message_box.hpp"

namespace yal::tui {

// Plain boxes for every code; the workbench installs its own routine over this one.
std::uint16_t DefaultEditorDialog(ViewHost& host, EditorDialogCode code, EditorDialogData& data) {
    using Code = EditorDialogCode;
    // There is no default branch; a value outside the listed codes falls through to the cmCancel
    // at the end.
    switch (code) {
        case Code::OutOfMemory:
            return MessageBox(host, Cp437("\x03" "Der Text ist zu groß für den Editor."), mfError | mfOKButton);
        // Where the text after \x03 starts with a hex digit, as the D of "Der" does, the literal
        // must be split, or the escape would swallow it. Each line that has text starts with its
        // own \x03, also after \r.
        case Code::ReadError:
            return MessageBox(host, "\x03" "Fehler beim Lesen von\r\r\x03%s", {data.fileName}, mfError | mfOKButton);
        case Code::WriteError:
            return MessageBox(host, "\x03" "Fehler beim Schreiben von\r\r\x03%s", {data.fileName},
                              mfError | mfOKButton);
        case Code::CreateError:
            return MessageBox(host, "\x03Kann nicht erzeugen\r\r\x03%s", {data.fileName}, mfError | mfOKButton);
        case Code::SaveModified:
            // Yes, No and Cancel are three different answers here, so the caller must tell cmNo
            // from cmCancel.
            return MessageBox(host, "\x03%s\r\r\x03wurde bearbeitet. Speichern?", {data.fileName},
                              mfInformation | mfYesNoCancel);
        case Code::SaveUntitled:
            return MessageBox(host, "\x03\"Namenlos\" Speichern?", mfInformation | mfYesNoCancel);
        case Code::SaveAs: return RunSaveAsDialog(host, data);
        case Code::Find: return RunFindDialog(host, data);
        case Code::SearchFailed: return MessageBox(host, "\x03 Ausdruck nicht gefunden.", mfError | mfOKButton);
        case Code::Replace: return RunReplaceDialog(host, data);
        case Code::ReplacePrompt: return RunReplacePrompt(host, data);
        case Code::GotoLine: return RunGotoDialog(host, data);
        // Shows nothing and answers as if the user had cancelled.
        case Code::TextHelp: return cmCancel;
        case Code::NotRegularFile:
            return MessageBox(host, Cp437("\x03%s\r\r\x03ist keine gewöhnliche Datei und bleibt unberührt."),
                              {data.fileName}, mfError | mfOKButton);
        case Code::FileLocked:
            return MessageBox(host,
                              "\x03%s\r\r\x03wird gerade gedruckt: nicht gespeichert.\r\x03Nach dem Druck noch einmal speichern.",
                              {data.fileName}, mfError | mfOKButton);
        case Code::OutsideCodePage437:
            // The two placeholders take the file name and then lineText. The line number is
            // already text, hence %s and not %d.
            return MessageBox(host, Cp437("\x03%s\r\r\x03Zeile %s hat Zeichen außerhalb von Codepage 437:\r"
                                          "\x03" "Die Datei ist nur zum Lesen geöffnet."),
                              {data.fileName, data.lineText}, mfWarning | mfOKButton);
        case Code::FileChanged:
            // The only question here with mfDefaultNo: saving would replace a file that has
            // changed in the meantime, so Yes must be a deliberate choice.
            return MessageBox(host,
                              Cp437("\x03%s\r\r\x03" "Die Datei wurde inzwischen geändert.\r\x03Trotzdem speichern ?"),
                              {data.fileName}, mfWarning | mfYesButton | mfNoButton | mfDefaultNo);
    }
    return cmCancel;
}

}  // namespace yal::tui
