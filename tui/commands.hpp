/*
 * Defines the numbers through which views, events and the program understand each other. Commands,
 * broadcasts and help contexts are plain numbers compared for equality, while event kinds, state,
 * options, grow and drag modes are bits to be combined with | and tested with &. Bits have a
 * meaning only within their own group: 0x0001 is evMouseDown in an event mask, sfVisible in a
 * state and ofSelectable in the options.
 */
#pragma once

#include <cstdint>

namespace yal::tui {

// The framework's own command numbers. The workbench's help file and menus depend on
// these values, so they never change.
inline constexpr std::uint16_t cmValid = 0;
// Commands and the broadcasts below share one range of numbers, with 50 to 62 lying between
// cmCascade and cmSave. A new one needs a number free in both lists, because CommandSet keeps a
// single bit per number whatever kind of event carries it.
inline constexpr std::uint16_t cmQuit = 1;
inline constexpr std::uint16_t cmError = 2;
inline constexpr std::uint16_t cmMenu = 3;
inline constexpr std::uint16_t cmClose = 4;
inline constexpr std::uint16_t cmZoom = 5;
inline constexpr std::uint16_t cmResize = 6;
inline constexpr std::uint16_t cmNext = 7;
inline constexpr std::uint16_t cmPrev = 8;
inline constexpr std::uint16_t cmHelp = 9;
inline constexpr std::uint16_t cmOK = 10;
inline constexpr std::uint16_t cmCancel = 11;
inline constexpr std::uint16_t cmYes = 12;
inline constexpr std::uint16_t cmNo = 13;
// Button listens for this as a broadcast, not as a command: the enabled button that holds the
// default role takes it and presses itself.
inline constexpr std::uint16_t cmDefault = 14;
inline constexpr std::uint16_t cmCut = 20;
inline constexpr std::uint16_t cmCopy = 21;
inline constexpr std::uint16_t cmPaste = 22;
inline constexpr std::uint16_t cmUndo = 23;
inline constexpr std::uint16_t cmClear = 24;
inline constexpr std::uint16_t cmTile = 25;
inline constexpr std::uint16_t cmCascade = 26;
inline constexpr std::uint16_t cmSave = 80;
inline constexpr std::uint16_t cmSaveAs = 81;
inline constexpr std::uint16_t cmFind = 82;
inline constexpr std::uint16_t cmReplace = 83;
inline constexpr std::uint16_t cmSearchAgain = 84;

// Broadcasts the framework sends between its own views.
inline constexpr std::uint16_t cmReceivedFocus = 50;
inline constexpr std::uint16_t cmReleasedFocus = 51;
inline constexpr std::uint16_t cmCommandSetChanged = 52;
inline constexpr std::uint16_t cmScrollBarChanged = 53;
inline constexpr std::uint16_t cmScrollBarClicked = 54;
inline constexpr std::uint16_t cmSelectWindowNum = 55;
inline constexpr std::uint16_t cmListItemSelected = 56;
inline constexpr std::uint16_t cmRecordHistory = 60;
// A button without bfDefault sends this on gaining the focus and cmReleaseDefault on losing it.
// Buttons with bfDefault answer by giving up the default role and taking it back.
inline constexpr std::uint16_t cmGrabDefault = 61;
inline constexpr std::uint16_t cmReleaseDefault = 62;

// Help contexts.
inline constexpr std::uint16_t hcNoContext = 0;
inline constexpr std::uint16_t hcDragging = 1;

// Event kinds, usable as masks.
inline constexpr std::uint16_t evNothing = 0x0000;
inline constexpr std::uint16_t evMouseDown = 0x0001;
inline constexpr std::uint16_t evMouseUp = 0x0002;
inline constexpr std::uint16_t evMouseMove = 0x0004;
inline constexpr std::uint16_t evMouseAuto = 0x0008;
inline constexpr std::uint16_t evKeyDown = 0x0010;
inline constexpr std::uint16_t evMouseWheel = 0x0020;
// A text the terminal pasted as a whole (Event::pastedText), for the focused view.
inline constexpr std::uint16_t evPaste = 0x0040;
inline constexpr std::uint16_t evCommand = 0x0100;
inline constexpr std::uint16_t evBroadcast = 0x0200;
// The five mouse kinds together, 0x002F.
inline constexpr std::uint16_t evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel;
inline constexpr std::uint16_t evKeyboard = evKeyDown;
// Covers the whole upper byte, so evCommand and evBroadcast both match it, and so would a further
// kind from 0x0400 up.
inline constexpr std::uint16_t evMessage = 0xFF00;
inline constexpr std::uint16_t positionalEvents = evMouse;
// Comes to 0x0150. evBroadcast is in neither this mask nor positionalEvents. evPaste is listed
// separately because evKeyboard does not contain it.
inline constexpr std::uint16_t focusedEvents = evKeyboard | evPaste | evCommand;

// View state flags.
inline constexpr std::uint16_t sfVisible = 0x0001;
inline constexpr std::uint16_t sfCursorVis = 0x0002;
inline constexpr std::uint16_t sfCursorIns = 0x0004;
inline constexpr std::uint16_t sfShadow = 0x0008;
inline constexpr std::uint16_t sfActive = 0x0010;
inline constexpr std::uint16_t sfSelected = 0x0020;
// Button and Cluster both watch for this flag in SetState: the button to trade the default role,
// the cluster to redraw its selected item.
inline constexpr std::uint16_t sfFocused = 0x0040;
inline constexpr std::uint16_t sfDragging = 0x0080;
inline constexpr std::uint16_t sfDisabled = 0x0100;
inline constexpr std::uint16_t sfModal = 0x0200;
inline constexpr std::uint16_t sfExposed = 0x0800;

// View options.
inline constexpr std::uint16_t ofSelectable = 0x0001;
inline constexpr std::uint16_t ofTopSelect = 0x0002;
inline constexpr std::uint16_t ofFirstClick = 0x0004;
inline constexpr std::uint16_t ofFramed = 0x0008;
inline constexpr std::uint16_t ofPreProcess = 0x0010;
// Views with this or ofPreProcess can meet a key outside their owner's Focused phase, so their
// handlers check phase() before taking keys such as arrows or plain letters.
inline constexpr std::uint16_t ofPostProcess = 0x0020;
inline constexpr std::uint16_t ofTileable = 0x0080;
inline constexpr std::uint16_t ofCenterX = 0x0100;
inline constexpr std::uint16_t ofCenterY = 0x0200;
inline constexpr std::uint16_t ofCentered = ofCenterX | ofCenterY;
inline constexpr std::uint16_t ofValidate = 0x0400;

// How a view follows when its owner changes size.
inline constexpr std::uint8_t gfGrowLoX = 0x01;
inline constexpr std::uint8_t gfGrowLoY = 0x02;
inline constexpr std::uint8_t gfGrowHiX = 0x04;
inline constexpr std::uint8_t gfGrowHiY = 0x08;
inline constexpr std::uint8_t gfGrowAll = 0x0F;
// Lies outside gfGrowAll, so it has to be added by name.
inline constexpr std::uint8_t gfGrowRel = 0x10;

// How a view may be dragged.
inline constexpr std::uint8_t dmDragMove = 0x01;
inline constexpr std::uint8_t dmDragGrow = 0x02;
inline constexpr std::uint8_t dmLimitLoX = 0x10;
inline constexpr std::uint8_t dmLimitLoY = 0x20;
inline constexpr std::uint8_t dmLimitHiX = 0x40;
inline constexpr std::uint8_t dmLimitHiY = 0x80;
// Limits fill the upper four bits and drag modes sit in the lower ones, so one byte can hold both:
// dmDragMove | dmLimitAll is 0xF1.
inline constexpr std::uint8_t dmLimitAll = 0xF0;

}  // namespace yal::tui
