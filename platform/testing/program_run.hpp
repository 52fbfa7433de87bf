#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace yal::testing {

struct ProgramOutcome {
    int exitCode = -1;
    std::string output;  // standard output
    std::string errors;  // standard error
};

struct ProgramCall {
    std::string program;  // name of an executable in the build's bin directory, or a path
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;  // added to the test's own
    std::string input;                                // standard input, then end of input
    std::filesystem::path directory;                  // working directory (default: current)
};

// Runs a program to its end with standard input and output on pipes.
ProgramOutcome RunProgram(const ProgramCall& call);

// The full path of a program built by this project.
std::string BuiltProgram(const std::string& name);

// A fresh directory that is removed with everything in it at the end of the test.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string ReadHostFile(const std::filesystem::path& path);
void WriteHostFile(const std::filesystem::path& path, const std::string& bytes);

// Runs a shell command (for third-party tools that make fixtures); returns its exit code.
int RunShell(const std::string& command);
// Whether a tool is on PATH; tests that need a missing tool skip with a clear reason.
bool ToolAvailable(const std::string& tool);

// Changes the working directory for as long as it lives.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& path);
    ~WorkingDirectory();

private:
    std::filesystem::path saved_;
};

// Sets an environment variable for as long as it lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const std::string& name, const std::string& value);
    ~EnvironmentVariable();

private:
    std::string name_;
    std::string saved_;
    bool hadValue_;
};

}  // namespace yal::testing
