#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "tui/editor/text_buffer.hpp"

namespace yal::tui {

// The first match of pattern at or after from, towards the end of the text (no wrap-around).
// Without efCaseSensitive only a..z match A..Z; with efWholeWordsOnly the characters on both
// sides of a match must not be word characters. An empty pattern matches nothing.
std::optional<std::size_t> FindForward(const TextBuffer& text, std::size_t from, std::string_view pattern,
                                       std::uint16_t flags);

}  // namespace yal::tui
