/*
 * Sends print data to a CUPS queue over one connection, opened by the first non-empty Write and
 * held until the job ends. Write starts the job when no connection is open; Finish closes the
 * document. The first failure, or a successful Finish, sets outcome_, and later calls return it
 * without reaching the scheduler.
 */
#include "platform/cups_job.hpp"

#include <cerrno>

#include "platform/cp437.hpp"
#include "platform/cups_library.hpp"

namespace yal::platform {
namespace {

constexpr int kWriteFault = 29;

// The job's title in the queue: the program that prints.
const char* JobTitle() { return program_invocation_short_name; }

}  // namespace

// The status is lost here, so a caller that needs the error must call Finish itself.
CupsJob::~CupsJob() { (void)Finish(); }

Status CupsJob::Failed(const std::string& how) {
    outcome_ = Error{Cp437("Schreib-/Lesefehler (CUPS-Warteschlange " + queue_ + " " + how + ")"), kWriteFault};
    // The scheduler drops a job whose document was never finished.
    connection_.reset();
    return *outcome_;
}

Status CupsJob::Refused(const std::string& how) {
    const char* reason = cups_->lastErrorString();
    return Failed(how + ": " + (reason ? reason : ""));
}

Status CupsJob::Start() {
    cups_ = Cups();
    if (!cups_) return Failed(std::string("nicht nutzbar, ") + kCupsMissing);
    connection_ = CupsConnection::Open(*cups_);
    if (!connection_) return Failed("nicht erreichbar");
    int job = cups_->createJob(connection_->get(), queue_.c_str(), JobTitle(), 0, nullptr);
    if (job == 0) return Refused("nimmt den Auftrag nicht an");
    if (cups_->startDocument(connection_->get(), queue_.c_str(), job, JobTitle(), CUPS_FORMAT_RAW, 1) ==
        HTTP_STATUS_CONTINUE)
        return {};
    // The status is built first because the calls below can replace the library's last error.
    // Building it also resets connection_, hence the new connection.
    Status failed = Refused("nimmt den Auftrag nicht an");
    // The job exists without a document: it must not wait in the queue for one.
    if (auto connection = CupsConnection::Open(*cups_)) (void)cups_->cancelJob2(connection->get(), queue_.c_str(), job, 0);
    return failed;
}

Status CupsJob::Write(std::string_view bytes) {
    if (outcome_) return *outcome_;
    if (bytes.empty()) return {};
    if (!connection_)
        if (Status started = Start(); !started) return started;
    if (cups_->writeRequestData(connection_->get(), bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE)
        return Refused("nimmt die Daten nicht an");
    return {};
}

Status CupsJob::Finish() {
    if (outcome_) return *outcome_;
    // No connection and no outcome means no bytes came, so this succeeds without contacting the
    // queue.
    if (!connection_) {
        outcome_ = Status();
        return *outcome_;
    }
    // IPP success codes end at this one; a greater status is a refusal.
    if (cups_->finishDocument(connection_->get(), queue_.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return Refused("nimmt den Auftrag nicht an");
    connection_.reset();
    outcome_ = Status();
    return *outcome_;
}

}  // namespace yal::platform
