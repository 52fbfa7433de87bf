#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cups_connection.hpp"
#include "platform/print_job.hpp"

namespace yal::platform {

// One raw job on a CUPS queue: created with the first bytes, which go to the printer
// untouched like every later write, and ended by its finish. A job the queue refuses, a
// document it does not take whole and one it cannot finish are a printer write failure
// (DOS error 29), as a device error would be. A job into which nothing was written never
// reaches the queue. Without libcups the first write fails so, naming what is missing.
class CupsJob : public PrintJob {
public:
    explicit CupsJob(std::string queue) : queue_(std::move(queue)) {}
    ~CupsJob() override;
    CupsJob(const CupsJob&) = delete;
    CupsJob& operator=(const CupsJob&) = delete;

    Status Write(std::string_view bytes) override;
    Status Finish() override;

private:
    Status Start();
    // Ends the job as a write failure; Refused adds the reason the scheduler gave.
    Status Failed(const std::string& how);
    Status Refused(const std::string& how);

    std::string queue_;
    const CupsLibrary* cups_ = nullptr;
    std::unique_ptr<CupsConnection> connection_;
    std::optional<Status> outcome_;
};

}  // namespace yal::platform
