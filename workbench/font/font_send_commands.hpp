#pragma once

namespace yal::workbench {

class YalApplication;

// "~S~ende Zeichen" (Alt-F4): resets the printer on the state's PrinterPort, selects the style's print
// quality, copies its characters into the download area and sends a font data file.
void SendFontCharacter(YalApplication& application);
// "~I~nitialisiere Drucker": the reset and the copy into the download area alone.
void InitialiseFontPrinter(YalApplication& application);

}  // namespace yal::workbench
