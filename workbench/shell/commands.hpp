/*
 * Gives the shell one set of command numbers, made of the framework's commands under their own
 * names and the workbench's constants. The numbers are the keys of CommandDispatch, so two
 * commands with the same number would share one action. A constant alone does not make the
 * application consume a command: it must also stand in the dispatch table or be registered.
 */
#pragma once

#include <cstdint>

#include "tui/commands.hpp"

namespace yal::workbench {

// The framework's own commands keep the framework's numbers.
using tui::cmCancel;
using tui::cmCascade;
using tui::cmClear;
using tui::cmClose;
using tui::cmCopy;
using tui::cmCut;
using tui::cmFind;
using tui::cmMenu;
using tui::cmNext;
using tui::cmNo;
using tui::cmOK;
using tui::cmPaste;
using tui::cmPrev;
using tui::cmQuit;
using tui::cmReplace;
using tui::cmResize;
using tui::cmSave;
using tui::cmSaveAs;
using tui::cmSearchAgain;
using tui::cmTile;
using tui::cmUndo;
using tui::cmYes;
using tui::cmZoom;

// The workbench's commands, with their fixed numbers.
inline constexpr std::uint16_t cmOpenFile = 100;
inline constexpr std::uint16_t cmNewFile = 101;
inline constexpr std::uint16_t cmFileManager = 102;
inline constexpr std::uint16_t cmShowClipboard = 105;
// The file dialog's open button ends the dialog with this command.
inline constexpr std::uint16_t cmFileOpen = 800;
inline constexpr std::uint16_t cmAbout = 1002;
inline constexpr std::uint16_t cmCalculator = 1006;
// Opens the interactive command processor, whereas cmDosCommand asks for a single command and runs
// that.
inline constexpr std::uint16_t cmDosShell = 1009;
inline constexpr std::uint16_t cmToggleLines = 1012;
inline constexpr std::uint16_t cmCopySelected = 2002;
inline constexpr std::uint16_t cmDeleteSelected = 2003;
inline constexpr std::uint16_t cmPrintSelected = 2005;
// Not in the dispatch table, so Dispatch returns false for it unless an action is registered.
inline constexpr std::uint16_t cmInsertText = 3070;
inline constexpr std::uint16_t cmSaveDesktop = 6000;
inline constexpr std::uint16_t cmLoadDesktop = 6001;
inline constexpr std::uint16_t cmClearDesktop = 6002;
// Writes the current settings to the configuration file; the palette, file mask and printer port
// commands do not write it themselves.
inline constexpr std::uint16_t cmSaveConfig = 6003;
inline constexpr std::uint16_t cmLoadPrinterPresets = 6006;
inline constexpr std::uint16_t cmToggleClearScreen = 6008;
inline constexpr std::uint16_t cmToggleRedirect = 6010;
inline constexpr std::uint16_t cmToggleReturnPrompt = 6011;
inline constexpr std::uint16_t cmMacroFile = 6013;
inline constexpr std::uint16_t cmFileMask = 6027;
inline constexpr std::uint16_t cmDiskRead = 6030;
// Distinct from cmToggleDiskWrite, which has its own number and its own entry in the dispatch
// table.
inline constexpr std::uint16_t cmDiskWrite = 6031;
inline constexpr std::uint16_t cmDiskInfo = 6032;
inline constexpr std::uint16_t cmExit = 6034;
inline constexpr std::uint16_t cmTogglePins = 6035;
inline constexpr std::uint16_t cmFontMask = 6036;
inline constexpr std::uint16_t cmFontConvert = 6037;
inline constexpr std::uint16_t cmFontSend = 6038;
inline constexpr std::uint16_t cmPrinterInit = 6039;
inline constexpr std::uint16_t cmPrinterPort = 6040;
inline constexpr std::uint16_t cmToggleUpperEight = 6041;
inline constexpr std::uint16_t cmToggleEditMode = 6042;
inline constexpr std::uint16_t cmToggleDiskWrite = 6043;
inline constexpr std::uint16_t cmLinkCharset = 6044;
inline constexpr std::uint16_t cmAsciiCode = 6045;
inline constexpr std::uint16_t cmPrinterCode = 6046;
inline constexpr std::uint16_t cmTextMacro = 6047;
inline constexpr std::uint16_t cmAsciiTable = 6048;
inline constexpr std::uint16_t cmSerialPrint = 6049;
inline constexpr std::uint16_t cmReprint = 6050;
inline constexpr std::uint16_t cmTestPrint = 6051;
inline constexpr std::uint16_t cmNewLabel = 6052;
inline constexpr std::uint16_t cmPartNumber = 6053;
inline constexpr std::uint16_t cmDosCommand = 6054;
inline constexpr std::uint16_t cmPrinterPresets = 6055;
inline constexpr std::uint16_t cmDbaseConvert = 6057;
// The four palette commands are tied to sets 1 to 4 by their place in a list in
// InstallConfigurationCommands, not by arithmetic on their numbers; a fifth one needs an entry
// there and in the dispatch table.
inline constexpr std::uint16_t cmPalette1 = 6600;
inline constexpr std::uint16_t cmPalette2 = 6601;
inline constexpr std::uint16_t cmPalette3 = 6602;
inline constexpr std::uint16_t cmPalette4 = 6603;

// Commands that the focused editor or the event fetch answer, never the dispatch; their
// numbers only have to stay clear of all the others.
inline constexpr std::uint16_t cmHelpIndex = 1003;
// With cmHelpIndex this takes 1003 and 1004, between cmAbout and cmCalculator.
inline constexpr std::uint16_t cmTextHelp = 1004;
// Lies between cmPrinterPresets (6055) and cmDbaseConvert (6057), so the gap seen in the list
// above is not free.
inline constexpr std::uint16_t cmPrintText = 6056;
inline constexpr std::uint16_t cmGotoLine = 6058;

}  // namespace yal::workbench
