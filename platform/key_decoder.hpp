#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input_event.hpp"

namespace yal::platform {

// Turns the bytes a terminal sends (xterm, the Linux console, rxvt, tmux) into input events
// with BIOS key codes. Bytes may arrive split anywhere; an Esc that might begin a sequence
// is held until more bytes come or the caller declares a time-out with Flush().
class KeyDecoder {
public:
    void Feed(std::string_view bytes);
    std::optional<InputEvent> Next();
    // The input is quiet: whatever is held is decoded as it stands (a lone Esc is Esc).
    void Flush();
    bool Holding() const { return !pending_.empty(); }

private:
    enum class Parse { Done, NeedMore, NoMatch };
    Parse DecodeFront(bool final);
    Parse DecodeEscape(bool final);
    Parse DecodeCsi(std::string_view body, std::size_t consumed);
    void DecodeUtf8Character(bool final, Parse& parse);
    void Emit(InputEvent event, std::size_t consumed);

    std::string pending_;
    std::deque<InputEvent> events_;
};

// The BIOS event for one plain character byte (ASCII control or printable, or a CP437
// character such as an umlaut), with the scan code of the key that types it.
InputEvent KeyForCharacter(std::uint8_t character);
// Alt together with a printable ASCII character.
InputEvent AltKeyForCharacter(std::uint8_t character);

}  // namespace yal::platform
