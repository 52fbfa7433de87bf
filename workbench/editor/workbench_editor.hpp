#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tui/editor/file_editor.hpp"

namespace yal::workbench {

// The pin cells of a font mask: "+" an unset pin, "█" a set one.
inline constexpr std::uint8_t kUnsetPin = '+';
inline constexpr std::uint8_t kSetPin = 0xDB;

// The workbench's file editor: the framework's, plus the font editing mode, in which a
// typed character toggles the pin cell under the cursor and nothing else changes the text
// but block commands, undo and inserted text.
class WorkbenchEditor : public tui::FileEditor {
public:
    // fontMode is the workbench's editing-mode switch, read at every key.
    WorkbenchEditor(std::string_view name, const bool& fontMode);

    bool TypeCharacter(std::uint8_t character) override;
    bool ExecuteCommand(std::uint16_t command, bool extend = false) override;

    // What raw printing sends: the marked bytes when a block is marked, else the whole text.
    std::string TextToPrint() const;

protected:
    // A label file keeps the higher serial number a serial print stored meanwhile.
    std::string TextOverChangedFile(const std::string& asRead, const std::string& onDisk, std::string text) override;
    void SavedAdjusted() override;

private:
    bool TogglePinAtCursor();

    const bool& fontMode_;
    std::int32_t keptSerial_ = 0;
};

}  // namespace yal::workbench
