#include "workbench/editor/raw_print.hpp"

#include "platform/machine.hpp"

namespace yal::workbench {

RawPrintFailure SendRaw(std::string_view destination, std::string_view bytes,
                        const std::function<void()>& whileWriting) {
    platform::PrinterPorts& printers = *platform::CurrentMachine().printers;
    auto output = printers.Open(destination);
    if (!output) return RawPrintFailure::Create;
    if (whileWriting) whileWriting();
    bool written = (*output)->Write(bytes).ok();
    bool closed = (*output)->Close().ok();
    // Each printing is a job of its own: a print queue behind a pipe has taken it only when
    // its command ended well.
    bool taken = printers.FinishJobs().ok();
    return written && closed && taken ? RawPrintFailure::None : RawPrintFailure::Write;
}

}  // namespace yal::workbench
