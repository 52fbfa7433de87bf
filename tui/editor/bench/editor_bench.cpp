// The editor on a text of 65,000 bytes: typing at its start, paging through it, and a
// search that finds nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "tui/editor/editor_commands.hpp"
#include "tui/editor/editor_dialog.hpp"
#include "tui/editor/editor_flags.hpp"
#include "tui/editor/search_engine.hpp"
#include "tui/editor/text_editor.hpp"

namespace {

using namespace yal::tui;

// Whole lines are added until the text holds at least 65,000 bytes, then the last one is cut to
// hit that size exactly, so the text may end in the middle of a line.
std::string SampleText() {
    std::string text;
    for (int line = 1; text.size() < 65000; ++line)
        text += "Zeile " + std::to_string(line) + ":\tSeriennummer 000123, Sachnummer 4711-0815 und Text.\r\n";
    text.resize(65000);
    return text;
}

void TypingAtTheStart(benchmark::State& state) {
    const std::string text = SampleText();
    TextEditor editor;
    editor.SetViewSize(78, 21);
    (void)editor.SetText(text);
    int typed = 0;
    for (auto _ : state) {
        editor.TypeCharacter('x');
        // The length runs from 65,000 to 65,500 bytes and then starts over, with the reload kept
        // out of the measured time.
        if (++typed == 500) {  // stay below the limit of the text
            state.PauseTiming();
            (void)editor.SetText(text);
            typed = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(TypingAtTheStart);

void PagingThrough(benchmark::State& state) {
    TextEditor editor;
    editor.SetViewSize(78, 21);
    (void)editor.SetText(SampleText());
    for (auto _ : state) {
        // At the end of the text the paging starts over from the top, so each round has pages left
        // to move through.
        if (editor.cursor() == editor.length()) editor.ExecuteCommand(cmTextStart);
        editor.ExecuteCommand(cmPageDown);
        // Reaching the last line need not mean reaching the last byte, which is what the check at
        // the top of the loop waits for; this step closes that gap.
        if (editor.cursorPoint().line == editor.lineCount() - 1) editor.ExecuteCommand(cmTextEnd);
    }
}
BENCHMARK(PagingThrough);

void FailingSearch(benchmark::State& state) {
    TextEditor editor;
    (void)editor.SetText(SampleText());
    // The routine answers without opening a box, so the failed search can report its result with
    // no screen or user.
    SetEditorDialog([](EditorDialogCode, EditorDialogData&) { return cmOK; });
    // Each full line holds 4711, so a candidate matches up to its last digit before it fails.
    EditorShared().findText = "Sachnummer 4712";
    EditorShared().flags = 0;
    for (auto _ : state) {
        // Every round must start at 0 to cover the whole text.
        editor.SetCursor(0);
        editor.SearchAgain();  // reads to the end and reports nothing found
    }
    // The routine is shared by the whole process; the default goes back in for whatever runs next.
    SetEditorDialog({});
}
BENCHMARK(FailingSearch);

// The text has "Zeile 1" with a space, so "Zeile1" is found nowhere and the search runs to the
// end.
void FailingWholeWordSearchWithCase(benchmark::State& state) {
    TextBuffer text;
    (void)text.Assign(SampleText());
    for (auto _ : state)
        benchmark::DoNotOptimize(FindForward(text, 0, "Zeile1", efCaseSensitive | efWholeWordsOnly));
}
BENCHMARK(FailingWholeWordSearchWithCase);

}  // namespace
