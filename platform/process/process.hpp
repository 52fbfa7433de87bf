#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.hpp"

namespace yal::platform {

// A program to start and wait for. The arguments are CP437 texts as the programs hold
// them; they reach the child as UTF-8, each as one argument, never through a shell.
struct ChildProgram {
    std::filesystem::path executable;  // a path; a bare name is looked up along PATH
    std::vector<std::string> arguments;
    // Where standard output and standard error go (replaced); empty: they stay on the
    // terminal.
    std::filesystem::path outputFile;
    // Where standard input comes from; empty: the terminal.
    std::filesystem::path inputFile;
    // The directory the child starts in; empty: the parent's current directory. The
    // redirections above are opened before the child changes into it.
    std::filesystem::path workingDirectory;
};

// An input that has ended at once: a child that reads from it gets its end and goes on.
std::filesystem::path EndedInput();

// Starts the child and waits for its end. Returns its exit code (128 + the signal number
// when a signal ended it), or an Error when it could not be started at all. While the
// child runs, an interrupt or quit typed at the terminal reaches only the child.
Result<int> RunChild(const ChildProgram& child);

// The command processor that stands in for COMSPEC: $COMSPEC, else $SHELL, else /bin/sh
// (an empty variable counts as unset).
std::filesystem::path CommandProcessor();
std::filesystem::path CommandProcessorFrom(const char* comspec, const char* shell);

// One command line run by the command processor ("-c" and the text): the only way in
// which outside text is handed to a shell, and only where running it is the point.
ChildProgram CommandProcessorCall(std::string_view commandLineCp437);
// The command processor for the user to type at.
ChildProgram InteractiveCommandProcessor();

}  // namespace yal::platform
