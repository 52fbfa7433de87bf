#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/printer/cups_connection.hpp"
#include "platform/printer/print_job.hpp"

namespace yal::platform {

// One raw job on a CUPS queue: created with the first bytes, which go to the printer
// untouched like every later write, and ended by its finish. A job the queue refuses, a
// document it does not take whole and one it cannot finish are a printer write failure
// (DOS error 29), as a device error would be. A job into which nothing was written never
// reaches the queue. Without libcups the first write fails so, naming what is missing.
class CupsJob : public PrintJob {
public:
    // format is the document's MIME type: raw bytes for the printer (CUPS_FORMAT_RAW) or,
    // for a normal queue that converts it for its printer, a PDF.
    // media, when given, is the paper the job asks for (a PWG media name, iso_a4_210x297mm).
    explicit CupsJob(QueueAddress address, std::string format = CUPS_FORMAT_RAW, std::string media = "")
        : address_(std::move(address)), format_(std::move(format)), media_(std::move(media)) {}
    ~CupsJob() override;
    CupsJob(const CupsJob&) = delete;
    CupsJob& operator=(const CupsJob&) = delete;

    Status Write(std::string_view bytes) override;
    Status Finish() override;
    // Cancels the job on the queue, with what it holds so far.
    void Cancel() override;

private:
    Status Start();
    std::string QueueName() const;
    // Ends the job as a write failure; Refused adds the reason the scheduler gave.
    Status Failed(const std::string& how);
    Status Refused(const std::string& how);

    QueueAddress address_;
    std::string format_;
    std::string media_;
    const CupsLibrary* cups_ = nullptr;
    std::unique_ptr<CupsConnection> connection_;
    int job_ = 0;  // the queue's number of the job, once created
    std::optional<Status> outcome_;
};

}  // namespace yal::platform
