#pragma once

#include <cstddef>
#include <string_view>

namespace yal::tui {

// The application palette: 71 text attributes in the classic layout.
//  1 desktop; 2-7 menu bar, menus and status line (normal, disabled, short-cut, selected,
//  selected disabled, selected short-cut); 8-15 blue, 16-23 cyan, 24-31 grey window (frame
//  passive, frame active, frame icons, scroll bar page, scroll bar controls, scroller normal,
//  scroller selected, reserved); 32-63 dialog (see the dialog's own map); 64-71 help window.
inline constexpr std::size_t kApplicationPaletteSize = 71;

// The framework's standard palettes for colour, black-and-white and monochrome displays.
extern const std::string_view kColorPalette;
extern const std::string_view kBlackWhitePalette;
extern const std::string_view kMonochromePalette;

// Indices into the application palette that some views use directly.
namespace palette_index {
inline constexpr int Desktop = 1;
inline constexpr int MenuNormal = 2;
inline constexpr int BlueWindow = 8;
inline constexpr int CyanWindow = 16;
inline constexpr int GrayWindow = 24;
inline constexpr int Dialog = 32;
inline constexpr int HelpWindow = 64;
}  // namespace palette_index

}  // namespace yal::tui
