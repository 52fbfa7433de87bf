#pragma once

// A CUPS scheduler of a test's own: Debian's cupsd with its configuration, socket, spool and
// logs in a temporary directory, started for the test and stopped with it.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/testing/program_run.hpp"

namespace yal::testing {

class CupsScheduler {
public:
    // Nothing, with the reason in whyNot, where cupsd cannot run here (not root, cups not
    // installed, a scheduler that does not come up).
    // network, when given ("127.0.0.5:16631"), is an address it also listens on, as a print
    // server for other PCs does.
    static std::unique_ptr<CupsScheduler> Start(std::string& whyNot, const std::string& network = "");
    // Stops the scheduler, also when the test failed.
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;

    // The value of CUPS_SERVER that leads libcups and the CUPS commands to this scheduler.
    const std::string& Server() const { return socket_; }
    // Leads the libcups of this process to the scheduler, for as long as it runs.
    void ServeThisProcess();
    // A raw queue whose printer appends every job to the file; enabled and accepting.
    bool AddFileQueue(const std::string& queue, const std::filesystem::path& file);
    // A normal queue for a PDF printer (cups-filters' generic PDF driver, its documents
    // converted by the scheduler's filters) whose printer appends every job to the file.
    bool AddPdfFileQueue(const std::string& queue, const std::filesystem::path& file);
    // A raw queue whose printer has no paper: the first job stops the queue with the
    // reason media-empty-error.
    bool AddPaperOutQueue(const std::string& queue);
    // Waits until the scheduler has stopped the queue; false after the time-out.
    bool WaitUntilStopped(const std::string& queue) const;
    // Runs a CUPS command line ("cupsdisable test") against this scheduler; its exit code.
    int Command(const std::string& commandLine) const;
    // Waits until the queue has printed every job it has; false after the time-out.
    bool WaitUntilPrinted(const std::string& queue) const;
    // How many jobs the queue has ended: printed, cancelled or aborted.
    int CompletedJobs(const std::string& queue) const;
    // Waits until the queue has ended that many jobs; false after the time-out.
    bool WaitUntilCompleted(const std::string& queue, int jobs) const;
    // The bytes of documents the scheduler holds, of one still arriving too: how far a
    // program that prints to a queue has come.
    std::uintmax_t SpooledBytes() const;
    // What the commands said and the scheduler logged, for a test that fails.
    std::string Log() const;

private:
    CupsScheduler() = default;
    bool Launch(std::string& whyNot, const std::string& network);

    TemporaryDirectory directory_;
    std::string socket_;
    pid_t scheduler_ = -1;
    bool servesThisProcess_ = false;
};

}  // namespace yal::testing
