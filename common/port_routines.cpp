/*
 * Wraps the current machine's printers, speaker and clock, and the file search, in small calls.
 * The machine is looked up anew in each call that needs it, so one put in place by a test takes
 * effect at once.
 */
#include "common/port_routines.hpp"

#include <array>

#include "common/hex_text.hpp"
#include "platform/files/dos_find.hpp"
#include "platform/files/host_file.hpp"
#include "platform/machine.hpp"

namespace yal {

bool PrinterReady(std::string_view portName) {
    // The name is upper-cased for the lookup, so "lpt2" finds its port; a negative number marks a
    // name that is no port.
    int number = platform::PrinterNumber(UpperCase(portName));
    if (number < 0) return true;
    return platform::CurrentMachine().printers->Status(number) == 0x90;
}

std::string PrinterNotReadyReason(std::string_view portName) {
    int number = platform::PrinterNumber(UpperCase(portName));
    if (number < 0) return {};
    return platform::CurrentMachine().printers->NotReadyReason(number);
}

Status ResetPrinter(std::string_view portName) {
    platform::PrinterPorts& printers = *platform::CurrentMachine().printers;
    YAL_TRY(printers.Send(portName, "\x1b@"));
    // The reset is a job of its own: a print command behind the port has taken it only
    // when it ended well.
    return printers.FinishJobs();
}

bool FileExists(std::string_view name) {
    return !platform::FindEntries(name, platform::attribute::Any).empty();
}

bool InputFileExists(std::string_view name) {
    return FileExists(name) && (platform::IsExistingFile(name) || platform::IsExistingDirectory(name));
}

void Beep3() {
    static constexpr std::array<platform::Tone, 3> kAlarm = {{{440, 30}, {220, 30}, {880, 30}}};
    platform::CurrentMachine().speaker->Play(kAlarm);
}

std::uint16_t ClockTicks() {
    // A day has about 1573040 ticks, so the 16-bit value wraps roughly every hour and elapsed time
    // has to be taken modulo 65536.
    return static_cast<std::uint16_t>(platform::TicksSinceMidnight(platform::CurrentMachine().clock->Now()) & 0xFFFF);
}

}  // namespace yal
