#include "workbench/print/print_job.hpp"

#include <filesystem>
#include <new>
#include <system_error>

#include "common/hex_text.hpp"
#include "common/port_routines.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/host_file.hpp"
#include "platform/machine.hpp"
#include "platform/memory_info.hpp"
#include "print/driver_copy.hpp"
#include "print/page_layout.hpp"
#include "print/printer_driver.hpp"
#include "tui/message_box.hpp"
#include "workbench/print/escape_watch.hpp"
#include "workbench/print/print_job_messages.hpp"
#include "workbench/print/print_job_window.hpp"
#include "workbench/print/printer_presets_state.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

bool IsPort(const std::string& destination) { return platform::PrinterNumber(destination) >= 0; }

// A file destination is created anew when the copy starts (and by the reset before it), and
// a port mapped to a file is added to: the text, its driver or the presets file would be
// destroyed or spoilt.
bool DestinationIsRefused(const PrinterPresetsState& presetsState, const std::string& destination,
                          const std::string& fileName, const std::string& programDir) {
    platform::PrinterPorts& printers = *platform::CurrentMachine().printers;
    return printers.WritesInto(destination, fileName) || printers.WritesInto(destination, presetsState.DriverPath) ||
           printers.WritesInto(destination, PresetsFilePath(programDir));
}

// The text and its layout are held in memory together; a file they would not fit in is
// refused before it is read.
bool FitsInMemory(const std::string& fileName) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(platform::HostPath(fileName), error);
    std::uint64_t available = platform::AvailableMemoryBytes();
    if (error || available == 0) return true;  // unknown: the read itself will tell
    constexpr std::uintmax_t kLayoutFactor = 4;
    return size < available / kLayoutFactor;
}

enum class TextRead { Read, NotOpened, TooLarge };

// Only a regular file is read: a device or a pipe listed under the name would hang the job.
TextRead ReadText(const std::string& fileName, std::string& text) {
    if (!platform::IsExistingFile(fileName)) return TextRead::NotOpened;
    if (!FitsInMemory(fileName)) return TextRead::TooLarge;
    auto bytes = platform::ReadFileBytes(fileName);
    if (!bytes) return TextRead::NotOpened;
    text = std::move(*bytes);
    return TextRead::Read;
}

bool ConfirmPrinting(tui::ViewHost& host, const std::string& fileName) {
    return tui::MessageBox(host, "\x03" + fileName + "\r\r\x03 drucken ?", tui::mfWarning | tui::mfOKCancel) == cmOK;
}

// The copy pass: the driver, the destination created, every line through the driver.
void CopyToDestination(tui::ViewHost& host, const PrinterPresetsState& presetsState, const print::PrintLayout& layout,
                       const std::string& destination, EscapeWatch& escape) {
    auto driver = print::LoadDriver(presetsState.DriverPath);
    if (!driver) {
        ShowDriverNotLoaded(host);
        return;
    }
    platform::PrinterPorts& printers = *platform::CurrentMachine().printers;
    auto output = printers.Open(destination);
    if (!output) {
        ShowPrinterNotFound(host);
        return;
    }
    platform::PrinterOutput& printer = **output;
    print::CopyResult copied = print::CopyThroughDriver(
        layout, *driver, [&printer](std::string_view bytes) { return printer.Write(bytes); },
        [&escape] { return escape.Pressed(); });
    Status closed = printer.Close();
    // The job is printed only once a print queue behind the port has taken it.
    Status finished = printers.FinishJobs();
    if (copied.end == print::CopyEnd::WriteFailed)
        ShowPrintFailed(host, destination, copied.error);
    else if (!closed)
        ShowPrintFailed(host, destination, closed.error());
    else if (!finished)
        ShowPrintFailed(host, destination, finished.error());
}

void LayOutAndPrint(YalApplication& application, const PrinterPresetsState& presetsState, const std::string& fileName,
                    const std::string& text, const std::string& destination) {
    PrintJobWindow window(&application, fileName);
    EscapeWatch escape(&application);
    print::PrintLayout layout =
        print::LayOutText(text, PresetPageSettings(presetsState), [&escape] { return escape.Pressed(); });
    if (IsPort(destination) && !PrinterReady(destination)) {
        ShowPortNotReady(application, destination, PrinterNotReadyReason(destination));
        return;
    }
    CopyToDestination(application, presetsState, layout, destination, escape);
}

}  // namespace

void PrintJob(YalApplication& application, const PrinterPresetsState& presetsState, const std::string& fileName,
              const std::string& destination) {
    if (!ConfirmPrinting(application, fileName)) return;
    if (DestinationIsRefused(presetsState, destination, fileName, application.state().ProgramDir)) {
        ShowDestinationRefused(application, destination);
        return;
    }
    try {
        std::string text;
        switch (ReadText(fileName, text)) {
            case TextRead::NotOpened: ShowFileNotOpened(application, fileName); return;
            case TextRead::TooLarge: application.OutOfMemory(); return;
            case TextRead::Read: break;
        }
        LayOutAndPrint(application, presetsState, fileName, text, destination);
    } catch (const std::bad_alloc&) {
        application.OutOfMemory();
    }
}

void PrintFileWithReset(YalApplication& application, const PrinterPresetsState& presetsState,
                        const std::string& fileName) {
    const std::string port = UpperCase(presetsState.Presets.PresetPort);
    if (PresetPageSettings(presetsState).Has(print::option::ResetFirst)) {
        if (DestinationIsRefused(presetsState, port, fileName, application.state().ProgramDir)) {
            ShowDestinationRefused(application, port);
            return;
        }
        if (!PrinterReady(port)) {
            ShowPrinterNotReady(application, PrinterNotReadyReason(port));
            return;
        }
        // The reset opens the print job that the text then joins: behind a print command
        // or a queue they are one job, and a file destination receives both.
        if (!platform::CurrentMachine().printers->Send(port, "\x1b@")) {
            ShowPrinterNotFound(application);
            return;
        }
    }
    PrintJob(application, presetsState, fileName, port);
    // A print the user did not go on with still sends its reset, as a job of its own.
    platform::PrinterPorts& printers = *platform::CurrentMachine().printers;
    if (!printers.HasOpenJobs()) return;
    if (Status finished = printers.FinishJobs(); !finished) ShowPrintFailed(application, port, finished.error());
}

}  // namespace yal::workbench
