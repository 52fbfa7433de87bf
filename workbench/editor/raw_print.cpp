#include "workbench/editor/raw_print.hpp"

#include "platform/machine.hpp"

namespace yal::workbench {

RawPrintFailure SendRaw(std::string_view destination, std::string_view bytes,
                        const std::function<void()>& whileWriting) {
    auto output = platform::CurrentMachine().printers->Open(destination);
    if (!output) return RawPrintFailure::Create;
    if (whileWriting) whileWriting();
    bool written = (*output)->Write(bytes).ok();
    bool closed = (*output)->Close().ok();
    return written && closed ? RawPrintFailure::None : RawPrintFailure::Write;
}

}  // namespace yal::workbench
