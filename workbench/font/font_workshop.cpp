/*
 * Connects the font workshop's commands with the application's dispatch table when the workbench
 * is set up. The handlers registered here run later, when their command is chosen.
 */
#include "workbench/font/font_workshop.hpp"

#include "workbench/font/character_codes.hpp"
#include "workbench/font/charset_link_command.hpp"
#include "workbench/font/font_char_dialog.hpp"
#include "workbench/font/font_convert_command.hpp"
#include "workbench/font/font_mask_command.hpp"
#include "workbench/font/font_send_commands.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {

void InstallFontWorkshop(YalApplication& application, EditorState& editorState) {
    // The character asked for last is offered again until the workbench ends.
    FontCharState& fontState = application.AddPartState<FontCharState>();
    CommandDispatch& dispatch = application.dispatch();
    // A handler receives just the application, so the mask command gets its two states by capture.
    // They are held by reference and must live as long as the handler can be called.
    dispatch.Register(cmFontMask, [&fontState, &editorState](YalApplication& app) {
        CreateFontMask(app, fontState.FontChar, editorState);
    });
    // These functions already have the handler's signature and need no state beyond the
    // application.
    dispatch.Register(cmFontConvert, ConvertFontMask);
    dispatch.Register(cmFontSend, SendFontCharacter);
    dispatch.Register(cmPrinterInit, InitialiseFontPrinter);
    dispatch.Register(cmLinkCharset, LinkFontCharacterSet);
    dispatch.Register(cmAsciiCode, InsertCharacterByCode);
    dispatch.Register(cmPrinterCode, InsertPrinterCode);
}

}  // namespace yal::workbench
