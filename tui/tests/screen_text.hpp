#pragma once

#include <string>

#include "platform/cp437.hpp"
#include "platform/terminal/headless_terminal.hpp"

namespace yal::tui::testing {

// The text of a row from column `from` for `length` cells, in UTF-8.
inline std::string Text(const platform::HeadlessTerminal& terminal, int row, int from, int length) {
    std::string all = terminal.RowUtf8(row);
    std::string out;
    int column = 0;
    for (std::size_t i = 0; i < all.size();) {
        char32_t cp;
        int n = DecodeUtf8(std::string_view(all).substr(i), cp);
        // Taking at least one byte keeps the loop moving when the decoder reports no valid
        // sequence.
        if (n <= 0) n = 1;
        if (column >= from && column < from + length) out.append(all, i, static_cast<std::size_t>(n));
        // A column is one decoded character, not one byte: "═" fills a single cell but takes three
        // bytes.
        ++column;
        i += static_cast<std::size_t>(n);
    }
    return out;
}

inline std::uint8_t Attr(const platform::HeadlessTerminal& terminal, int column, int row) {
    return terminal.picture().at(column, row).attribute;
}

inline std::string Screen(const platform::HeadlessTerminal& terminal) {
    std::string out;
    for (int row = 0; row < terminal.picture().height(); ++row) out += terminal.RowUtf8(row) + "\n";
    return out;
}

}  // namespace yal::tui::testing
