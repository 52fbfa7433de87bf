#include "common/port_routines.hpp"

#include <array>

#include "common/hex_text.hpp"
#include "platform/dos_find.hpp"
#include "platform/machine.hpp"

namespace yal {

bool PrinterReady(std::string_view portName) {
    int number = platform::PrinterNumber(UpperCase(portName));
    if (number < 0) return true;
    return platform::CurrentMachine().printers->Status(number) == 0x90;
}

Status ResetPrinter(std::string_view portName) {
    return platform::CurrentMachine().printers->Send(portName, "\x1b@");
}

bool FileExists(std::string_view name) {
    return !platform::FindEntries(name, platform::attribute::Any).empty();
}

void Beep3() {
    static constexpr std::array<platform::Tone, 3> kAlarm = {{{440, 30}, {220, 30}, {880, 30}}};
    platform::CurrentMachine().speaker->Play(kAlarm);
}

std::uint16_t ClockTicks() {
    return static_cast<std::uint16_t>(platform::TicksSinceMidnight(platform::CurrentMachine().clock->Now()) & 0xFFFF);
}

}  // namespace yal
