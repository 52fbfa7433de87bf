#include "platform/printer/cups_job.hpp"

#include <cerrno>

#include "platform/cp437.hpp"
#include "platform/printer/cups_library.hpp"
#include "platform/host_error.hpp"

namespace yal::platform {
namespace {


// The job's title in the queue: the program that prints.
const char* JobTitle() { return program_invocation_short_name; }

// Create-Job asked of the queue's own scheduler. libcups' own call looks the queue up on the
// scheduler it is set up for, whatever connection it is given, so a queue on another host
// would never be found. The job's number, 0 when it was refused.
int CreateJob(const CupsLibrary& cups, http_t* http, const QueueAddress& address, const std::string& media) {
    char uri[HTTP_MAX_URI];
    const bool own = !address.host.empty();
    cups.assembleUriF(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, own ? address.host.c_str() : "localhost",
                      own ? address.port : cups.port(), "/printers/%s", address.queue.c_str());
    ipp_t* request = cups.newRequest(IPP_OP_CREATE_JOB);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.user());
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, JobTitle());
    if (!media.empty()) cups.addString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "media", nullptr, media.c_str());
    const std::string resource = "/printers/" + address.queue;
    ipp_t* response = cups.doRequest(http, request, resource.c_str());
    int job = 0;
    if (response) {
        if (ipp_attribute_t* number = cups.findAttribute(response, "job-id", IPP_TAG_INTEGER)) job = cups.getInteger(number, 0);
        cups.deleteIpp(response);
    }
    return job;
}

}  // namespace

CupsJob::~CupsJob() { (void)Finish(); }

std::string CupsJob::QueueName() const { return address_.host.empty() ? address_.queue : address_.queue + "@" + address_.host; }

Status CupsJob::Failed(const std::string& how) {
    outcome_ = Error{Cp437("Schreib-/Lesefehler (CUPS-Warteschlange " + QueueName() + " " + how + ")"), kWriteFault};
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
    connection_ = CupsConnection::Open(*cups_, address_);
    if (!connection_) return Failed("nicht erreichbar");
    int job = CreateJob(*cups_, connection_->get(), address_, media_);
    if (job == 0) return Refused("nimmt den Auftrag nicht an");
    job_ = job;
    if (cups_->startDocument(connection_->get(), address_.queue.c_str(), job, JobTitle(), format_.c_str(), 1) ==
        HTTP_STATUS_CONTINUE)
        return {};
    Status failed = Refused("nimmt den Auftrag nicht an");
    // The job exists without a document: it must not wait in the queue for one.
    if (auto connection = CupsConnection::Open(*cups_, address_)) (void)cups_->cancelJob2(connection->get(), address_.queue.c_str(), job, 0);
    return failed;
}

Status CupsJob::Write(std::string_view bytes) {
    if (outcome_) return *outcome_;
    if (bytes.empty()) return {};
    if (!connection_)
        YAL_TRY(Start());
    if (cups_->writeRequestData(connection_->get(), bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE)
        return Refused("nimmt die Daten nicht an");
    return {};
}

void CupsJob::Cancel() {
    if (outcome_ || !connection_) return;
    connection_.reset();
    if (auto connection = CupsConnection::Open(*cups_, address_)) (void)cups_->cancelJob2(connection->get(), address_.queue.c_str(), job_, 0);
    outcome_ = Error{Cp437("CUPS-Auftrag " + std::to_string(job_) + " auf " + address_.queue + " abgebrochen"), kWriteFault};
}

Status CupsJob::Finish() {
    if (outcome_) return *outcome_;
    if (!connection_) {
        outcome_ = Status();
        return *outcome_;
    }
    if (cups_->finishDocument(connection_->get(), address_.queue.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return Refused("nimmt den Auftrag nicht an");
    connection_.reset();
    outcome_ = Status();
    return *outcome_;
}

}  // namespace yal::platform
