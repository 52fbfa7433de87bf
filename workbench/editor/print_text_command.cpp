/*
 * Prints the text of an editor window after a confirmation. PrintEditorText looks up the
 * destination, lets SendRaw send the bytes while a PrintingNotice stands on the desktop, and then
 * reports a failure through the editors' dialog routine. The notice lives exactly as long as its
 * object, so its scope decides when it disappears.
 */
#include "workbench/editor/print_text_command.hpp"

#include <memory>
#include <string>

#include "tui/dialog.hpp"
#include "tui/editor/editor_dialog.hpp"
#include "tui/editor/editor_view.hpp"
#include "tui/message_box.hpp"
#include "tui/program.hpp"
#include "tui/static_text.hpp"
#include "workbench/editor/raw_print.hpp"
#include "workbench/editor/workbench_edit_window.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/config_file.hpp"
#include "workbench/shell/program_dir.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

// The small window that stands while the bytes go out.
class PrintingNotice {
public:
    explicit PrintingNotice(tui::Program& program) : program_(program) {
        // Without a desktop no window is made; window_ stays null and the destructor has nothing
        // to remove.
        if (program_.desktop() == nullptr) return;
        auto window = std::make_unique<tui::Window>(tui::Rect(0, 0, 35, 3), "Es wird gedruckt..", tui::wnNoNumber);
        window->options |= tui::ofCentered;
        window->flags = 0;
        window->Insert(std::make_unique<tui::StaticText>(tui::Rect(1, 1, 34, 2), "\x03" "Bitte warten..."));
        window_ = program_.InsertWindow(std::move(window));
        // Drawn at once, because the output that follows does not return to the event loop.
        program_.Redraw();
    }
    ~PrintingNotice() {
        if (window_ != nullptr) program_.Dispose(window_->owner()->Remove(window_));
    }
    // A copy would remove and dispose of the same window a second time.
    PrintingNotice(const PrintingNotice&) = delete;
    PrintingNotice& operator=(const PrintingNotice&) = delete;

private:
    tui::Program& program_;
    tui::Window* window_ = nullptr;
};

}  // namespace

void PrintEditorText(YalApplication& application, WorkbenchEditWindow& window) {
    if (tui::MessageBox(application, "\x03" "Aktive Datei / markierten Block  drucken ?",
                        tui::mfConfirmation | tui::mfOKCancel) != tui::cmOK)
        return;
    WorkbenchEditor& editor = window.workbenchEditor();
    std::string destination = ConfiguredPrinterPort(StartingProgramDir(), application.state().PrinterPort);
    RawPrintFailure failure;
    {
        // Filled by the callback once the destination is open, so a failed opening shows no
        // notice. The block ends before the error boxes, which therefore don't appear with the
        // notice still standing.
        std::unique_ptr<PrintingNotice> notice;
        failure = SendRaw(destination, editor.TextToPrint(),
                          [&] { notice = std::make_unique<PrintingNotice>(application); });
    }
    // Nothing was sent, so the marking stays for another try. A write error, by contrast, is
    // reported after the marking is gone.
    if (failure == RawPrintFailure::Create) {
        tui::EditorDialog(&application, tui::EditorDialogCode::CreateError, destination);
        return;
    }
    if (editor.hasSelection()) editor.ClearSelection();
    window.editorView()->Update();
    if (failure == RawPrintFailure::Write)
        tui::EditorDialog(&application, tui::EditorDialogCode::WriteError, destination);
    if (editor.isClipboard()) window.Hide();
}

}  // namespace yal::workbench
