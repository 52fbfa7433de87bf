#include "workbench/label/label_print_runs.hpp"

#include <cstdint>
#include <vector>

#include "label/exit_codes.hpp"
#include "platform/cp437.hpp"
#include "platform/process/parameter_text.hpp"
#include "workbench/editor/editor_state.hpp"
#include "workbench/editor/open_editor.hpp"
#include "workbench/editor/unsaved_changes.hpp"
#include "workbench/label/interrupted_run_box.hpp"
#include "workbench/shell/commands.hpp"
#include "workbench/shell/external_programs.hpp"
#include "workbench/shell/menu_path.hpp"
#include "workbench/shell/message_boxes.hpp"
#include "workbench/shell/settings.hpp"
#include "workbench/shell/workbench_state.hpp"
#include "workbench/shell/yal_application.hpp"

namespace yal::workbench {
namespace {

constexpr std::uint16_t kSerialPrintHelp = 5;
constexpr std::uint16_t kReprintHelp = 6;
constexpr std::uint16_t kTestPrintHelp = 7;
constexpr std::uint16_t kDbaseConvertHelp = 102;

struct LabelRunTexts {
    std::uint16_t helpContext;
    std::string_view title;
    std::string_view suffix;
    std::string_view completion;
};

const LabelRunTexts& TextsOf(LabelRun run) {
    static const LabelRunTexts serial{kSerialPrintHelp, "SERIENDRUCK / Labeldatei und Stückzahl eingeben", "",
                                      "F E R T I G  mit Seriendruck"};
    static const LabelRunTexts reprint{kReprintHelp, "NACHDRUCK / Labeldatei und Stückzahl eingeben", " /N",
                                       "F E R T I G  mit Nachdrucken"};
    static const LabelRunTexts test{kTestPrintHelp, "PROBEDRUCK / Labeldatei eingeben", " 1 /P", "F E R T I G  mit Probedruck"};
    switch (run) {
        case LabelRun::Serial: return serial;
        case LabelRun::Reprint: return reprint;
        case LabelRun::Test: break;
    }
    return test;
}

constexpr std::string_view kConverterProgram = "TABLEXOR.EXE";

// The converter's codes are told by its own last lines.
std::string NoMeaning(int) { return {}; }

bool PrinterIsSetUp(YalApplication& application) {
    return MessageBox(application,
                      "- EINRICHTEN - Papier auf den Startpunkt positionieren\r"
                      "\x03und den Drucker ONLINE schalten.\r",
                      mfInformation | mfOKButton | mfCancelButton) != tui::cmCancel;
}

// The programs write to the terminal while they run and their output would be lost to a
// cleared screen or held up by the prompt, so both options go off, and stay off.
void GiveTheTerminalToTheProgram(YalApplication& application) {
    SetOption(application, cmToggleClearScreen, false);
    SetOption(application, cmToggleReturnPrompt, false);
}

// Runs the program on the parameter line and tells how it ended: the completion message
// only when it ran to exit code 0, else the code and what it means. Returns whether it
// ran at all.
bool RunAndReport(YalApplication& application, std::string_view program, const std::string& parameterLine,
                  std::string_view completion, std::string (*meaning)(int exitCode)) {
    GiveTheTerminalToTheProgram(application);
    // The parameter line may be longer than the input line's 80 characters: the run's
    // switch is never cut off, since without it a reprint would become a serial print.
    ProgramRun run = RunProgram(application, program, parameterLine);
    if (run.Succeeded())
        ShowNotice(application, Cp437(completion) + "\r\r\x03" + parameterLine);
    else if (run.started)
        ShowProgramFailure(application, program, run.exitCode, meaning(run.exitCode));
    return run.started;
}

void EndAction(YalApplication& application) {
    application.helpCtx = 0;
    application.state().InputBuffer.clear();
}

}  // namespace

std::string DefaultLabelParameter(const DesktopTable& editorDesktop) {
    if (editorDesktop.DesktopCount <= 0) return {};
    const std::string& name = editorDesktop.DesktopList[static_cast<std::size_t>(editorDesktop.DesktopCount)];
    if (name.find_first_of(" \t") == std::string::npos) return name;
    return "\"" + name + "\"";
}

std::string LabelParameterLine(LabelRun run, std::string_view input) {
    return std::string(input) + std::string(TextsOf(run).suffix);
}

std::string LabelFileOf(std::string_view parameterLine) {
    std::vector<std::string> words = platform::SplitParameters(parameterLine);
    return words.empty() ? std::string() : words.front();
}

void RunLabelPrinter(YalApplication& application, EditorState& editorState, LabelRun run) {
    const LabelRunTexts& texts = TextsOf(run);
    application.helpCtx = texts.helpContext;
    application.state().SetInputBuffer(DefaultLabelParameter(editorState.EditorDesktop));
    application.InputDialog(Cp437(texts.title));
    if (application.state().InputAccepted) {
        std::string parameterLine = LabelParameterLine(run, application.state().InputBuffer);
        std::string labelFile = LabelFileOf(application.state().InputBuffer);
        if (OfferUnsavedChanges(application, labelFile) &&
            (run != LabelRun::Serial || AskAboutInterruptedRun(application, labelFile)) &&
            PrinterIsSetUp(application) &&
            RunAndReport(application, application.state().LabelProgram, parameterLine, texts.completion, label::ExitCodeMeaning) &&
            run == LabelRun::Serial)
            OpenEditor(application, editorState, labelFile, true);
    }
    EndAction(application);
}

void ConvertDbaseTable(YalApplication& application) {
    application.helpCtx = kDbaseConvertHelp;
    application.state().InputBuffer.clear();
    application.InputDialog("Namen der DBase-Datei eingeben...");
    if (application.state().InputAccepted)
        RunAndReport(application, kConverterProgram, application.state().InputBuffer + " /F", "F E R T I G  mit konvetieren", NoMeaning);
    EndAction(application);
}

}  // namespace yal::workbench
