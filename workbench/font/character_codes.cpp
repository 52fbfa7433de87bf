/*
 * Brings characters into the text by way of the application state: the text is left in
 * PendingInsertText and cmInsertText is posted, so the insertion itself belongs to whatever
 * handles that command. One command takes the character from a typed number, the other fetches a
 * sequence from the printer macro file. Both set a help context for their prompt and put it back
 * to 0.
 */
#include "workbench/font/character_codes.hpp"

#include <cstdint>
#include <string>

#include "common/number_text.hpp"
#include "platform/cp437.hpp"
#include "workbench/editor/editor_state.hpp"
#include "workbench/font/font_notices.hpp"
#include "workbench/macros/get_macro.hpp"
#include "workbench/macros/macro_file.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/text_viewer.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kAsciiCodeHelpContext = 67;
constexpr std::uint16_t kPrinterCodeHelpContext = 77;
constexpr std::string_view kPrinterCodeFile = "PRNTCODE.MAK";

}  // namespace

std::optional<unsigned char> CharacterCodeOf(std::string_view answer) {
    std::int32_t value = 0;
    // "12" gives 12 and "$1B" gives 27, while "256" parses but lies outside the range and gives
    // nothing.
    if (ParseNumber32(answer, value) != 0 || value < 0 || value > 255) return std::nullopt;
    return static_cast<unsigned char>(value);
}

void InsertCharacterByCode(YalApplication& application) {
    application.state().InputBuffer.clear();
    application.helpCtx = kAsciiCodeHelpContext;
    application.InputDialog("ASCII-Code dezimal (z.B. 12 = \x0C = Seitenvorschub)");
    application.helpCtx = 0;
    std::string answer = application.state().InputBuffer;
    application.state().InputBuffer.clear();
    // A cancelled prompt or an empty answer ends the command silently; only a typed answer that is
    // no valid code gets the notice.
    if (!application.state().InputAccepted || answer.empty()) return;
    std::optional<unsigned char> code = CharacterCodeOf(answer);
    if (!code) {
        ShowNotice(application, Cp437("Kein gültiger ASCII-Code 0..255"));
        return;
    }
    // Assigning with a count makes code 0 a string of one character, not an empty one.
    application.state().PendingInsertText.assign(1, static_cast<char>(*code));
    application.PostCommand(cmInsertText);
}

void InsertPrinterCode(YalApplication& application) {
    application.helpCtx = kPrinterCodeHelpContext;
    // An empty insert would still replace a marked block, so nothing empty is inserted.
    if (GetMacro(application, kPrinterCodeFile) && !application.state().PendingInsertText.empty()) application.PostCommand(cmInsertText);
    application.helpCtx = 0;
    // This tests the pending text and not the result of GetMacro, so the file is shown whenever no
    // text is waiting, with the help context already back at 0.
    if (application.state().PendingInsertText.empty())
        TextViewer(application, MacroFilePath(application.state().ProgramDir, kPrinterCodeFile), true,
                   application.state().ViewerTop);
}

}  // namespace yal::workbench
