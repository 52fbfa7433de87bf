#pragma once

#include <string>
#include <string_view>

namespace yal::workbench {

struct DesktopTable;
struct EditorState;
class YalApplication;

// The three runs of the label printer the LABEL menu offers.
enum class LabelRun { Serial, Reprint, Test };

// The label file the input line starts with: the file most recently opened in an editor
// window, in double quotes when it holds a blank so that it stays one argument; empty
// before any file was opened.
std::string DefaultLabelParameter(const DesktopTable& editorDesktop);

// What the label printer gets for a confirmed input: the input and the run's switch
// (" /N", " 1 /P"), whole, however long the input is.
std::string LabelParameterLine(LabelRun run, std::string_view input);

// The label file of a parameter line: its first argument, or empty.
std::string LabelFileOf(std::string_view parameterLine);

// "~S~eriendruck", "~N~achdruck", "~P~robedruck": asks for the label file (and count),
// offers unsaved changes of that file for saving, asks to set up the printer and runs
// the label printer. After a serial print the printed label file opens in an editor
// window.
void RunLabelPrinter(YalApplication& application, EditorState& editorState, LabelRun run);

// "~D~Base in Text konvertieren": asks for the table and runs the converter on it.
void ConvertDbaseTable(YalApplication& application);

}  // namespace yal::workbench
