#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer/print_job.hpp"
#include "platform/result.hpp"

namespace yal::platform {

// A print command fed through a pipe ("|lp -d werkstatt -o raw"): started once, written to
// step after step, and finished once. Only its finish tells whether the job was taken: a
// command that exits with a code other than 0, is ended by a signal or stops reading is a
// printer write failure (DOS error 29), as a device error would be.
class PrintPipe : public PrintJob {
public:
    // Runs the command with /bin/sh -c, its standard input from the pipe.
    static Result<std::unique_ptr<PrintPipe>> Start(const std::string& command);
    // Runs a program directly with these arguments (the first names the program), no shell.
    static Result<std::unique_ptr<PrintPipe>> StartProgram(const std::vector<std::string>& arguments);
    ~PrintPipe() override;
    PrintPipe(const PrintPipe&) = delete;
    PrintPipe& operator=(const PrintPipe&) = delete;

    // A write the command does not take finishes the job at once.
    Status Write(std::string_view bytes) override;
    // Closes the pipe, waits for the command and reports how the job went; later calls
    // report the same.
    Status Finish() override;
    // Ends the command (with its whole process group where it has one) and waits for it.
    void Cancel() override;

private:
    PrintPipe(int fd, pid_t child, bool groupOfItsOwn) : fd_(fd), child_(child), groupOfItsOwn_(groupOfItsOwn) {}
    static Result<std::unique_ptr<PrintPipe>> Spawned(const std::string& path, const std::vector<std::string>& arguments);

    int fd_;
    pid_t child_;
    bool groupOfItsOwn_;  // see CatchPrintInterruptions
    Status writeFailure_;
    std::optional<Status> outcome_;
};

}  // namespace yal::platform
