#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/input_event.hpp"

namespace yal::platform {

// Turns the bytes a terminal sends (xterm, the Linux console, rxvt, tmux) into input events
// with BIOS key codes. Bytes may arrive split anywhere; an Esc that might begin a sequence
// is held until more bytes come or the caller declares a time-out with Flush(). A text
// between the bracketed-paste marks ESC [200~ and ESC [201~ becomes one Paste event, its
// characters never keys.
class KeyDecoder {
public:
    void Feed(std::string_view bytes);
    std::optional<InputEvent> Next();
    // The input is quiet: whatever is held is decoded as it stands (a lone Esc is Esc).
    void Flush();
    // The input has ended: a paste still open is given as far as it came, then Flush.
    void FinishInput();
    bool Holding() const { return !pending_.empty(); }
    // Inside a bracketed paste whose end mark has not come yet: a flush keeps what could be
    // the start of that mark.
    bool Pasting() const { return pasting_; }
    // Held bytes that wait for the escape time-out (a paste waits for its end mark instead).
    bool WaitingForEscapeTimeOut() const { return Holding() && !pasting_; }

private:
    enum class Parse { Done, NeedMore, NoMatch };
    Parse DecodeFront(bool final);
    Parse DecodeEscape(bool final);
    Parse DecodeCsi(std::string_view body, std::size_t consumed);
    void DecodeUtf8Character(bool final, Parse& parse);
    void Emit(InputEvent event, std::size_t consumed);
    Parse DecodePasted();

    std::string pending_;
    bool pasting_ = false;
    std::string pasted_;  // the pasted bytes (UTF-8) so far
    std::deque<InputEvent> events_;
};

// A pasted text (UTF-8 as the terminal sends it) in code page 437 with CR LF line ends:
// CR LF, a lone CR or a lone LF end a line; tabs stay; other control characters go.
std::string PastedTextToCp437(std::string_view utf8);

// The BIOS event for one plain character byte (ASCII control or printable, or a CP437
// character such as an umlaut), with the scan code of the key that types it.
InputEvent KeyForCharacter(std::uint8_t character);
// Alt together with a printable ASCII character.
InputEvent AltKeyForCharacter(std::uint8_t character);

}  // namespace yal::platform
