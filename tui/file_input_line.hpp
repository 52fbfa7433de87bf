#pragma once

#include <string>

#include "tui/input_line.hpp"

namespace yal::tui {

// The name line of a file dialog. While it does not have the focus it follows the file
// list: a file's name, or a directory's name with "\" and the mask, so that accepting it
// changes to that directory.
class FileInputLine : public InputLine {
public:
    FileInputLine(const Rect& bounds, int maxLength);
    void HandleEvent(Event& event) override;

    std::string mask = "*.*";
};

}  // namespace yal::tui
