#pragma once

#include <cstdint>

#include "platform/terminal/input_event.hpp"

namespace yal::tui {

// What one key means to the editor.
struct EditorAction {
    enum class Kind {
        None,       // not an editor key: left to the window and the application
        Prefix,     // Ctrl-Q or Ctrl-K, or an unknown second key: taken, nothing to do
        Command,    // command (one of the editor's or the framework's cmCut, cmFind, ...)
        Character,  // character typed (1..255 without Esc), not turned into a command
    };
    Kind kind = Kind::None;
    std::uint16_t command = 0;
    std::uint8_t character = 0;
    bool extendSelection = false;  // Shift was held with a cursor movement

    friend bool operator==(const EditorAction&, const EditorAction&) = default;
};

// The WordStar-style key map with its two prefix keys. A prefix key is remembered until the
// next key, which is then read as its second key (letter with or without Ctrl).
class EditorKeyMap {
public:
    EditorAction Translate(const platform::InputEvent& key);
    bool prefixPending() const { return prefix_ != 0; }
    void Reset() { prefix_ = 0; }

private:
    std::uint8_t prefix_ = 0;  // 'Q', 'K' or 0
};

}  // namespace yal::tui
