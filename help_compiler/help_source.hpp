#pragma once

#include <string_view>
#include <vector>

#include "platform/result.hpp"
#include "tui/help_file_writer.hpp"

namespace yal::help_compiler {

// Turns a help source (UTF-8 text, see ARCHITECTURE.md) into the topics of a help file:
//
//   # a comment line
//   .topic 66            the topic of help context 66 (".topic 24, 25, 26": one for several)
//   A line of text, and the lines after it up to an empty line, make one paragraph that
//   is wrapped to the window.
//     A line that begins with a blank is shown as it stands, as are those after it.
//   {Farbpalette:70} marks a cross reference to the topic of help context 70; "{{" is "{".
//
// An empty line ends a paragraph and is shown. The text is converted to code page 437.
// Errors name the line: text outside a topic, a context given twice, a reference without
// a closing brace or to a context without a topic, a character code page 437 lacks.
Result<std::vector<tui::HelpFileEntry>> CompileHelpSource(std::string_view source);

}  // namespace yal::help_compiler
