#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tui/geometry.hpp"

namespace yal::tui {

class ViewHost;

// Kinds (the title) and buttons of a message box.
inline constexpr std::uint16_t mfWarning = 0x0000;
inline constexpr std::uint16_t mfError = 0x0001;
inline constexpr std::uint16_t mfInformation = 0x0002;
inline constexpr std::uint16_t mfConfirmation = 0x0003;
inline constexpr std::uint16_t mfYesButton = 0x0100;
inline constexpr std::uint16_t mfNoButton = 0x0200;
inline constexpr std::uint16_t mfOKButton = 0x0400;
inline constexpr std::uint16_t mfCancelButton = 0x0800;
// Nein is the default button (focused, taken by Enter) in place of the first one: for a
// question whose Ja cannot be undone.
inline constexpr std::uint16_t mfDefaultNo = 0x1000;
inline constexpr std::uint16_t mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;
inline constexpr std::uint16_t mfOKCancel = mfOKButton | mfCancelButton;

using MessageArg = std::variant<std::string, long>;

// Fills %s and %d from the arguments in order (%% is a percent sign); a placeholder
// without an argument stays as it is.
std::string FormatMessage(std::string_view format, const std::vector<MessageArg>& args);

// A 60 × 9 box centred on the desktop of the program it runs in; returns the command of the
// button pressed (Esc gives cmCancel). Texts are CP437.
std::uint16_t MessageBox(ViewHost& host, std::string_view text, std::uint16_t options);
std::uint16_t MessageBox(ViewHost& host, std::string_view format, const std::vector<MessageArg>& args,
                         std::uint16_t options);
// The same in given bounds on the desktop.
std::uint16_t MessageBoxRect(ViewHost& host, const Rect& bounds, std::string_view text, std::uint16_t options);

}  // namespace yal::tui
