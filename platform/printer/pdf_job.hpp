#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/printer/print_job.hpp"
#include "platform/printer/print_pipe.hpp"
#include "platform/printer/printer_destination.hpp"

namespace yal::platform {

// A pdf:QUEUE port's job, for a workshop whose dot-matrix printer is away or that prints on
// a laser printer's label sheets: the run's bytes go through the preview program (punktor,
// found beside the running program or on PATH, run directly as a filter) into a PDF, which
// goes as one document to the CUPS queue (any queue: CUPS converts the PDF for its printer)
// when the job is finished. The preview failing, or the queue refusing the job or not taking
// it whole, is a printer write failure (DOS error 29), as for a raw queue, so that no serial
// number is stored for a run the queue did not take. A job into which nothing was written
// never reaches the queue.
class PdfJob : public PrintJob {
public:
    explicit PdfJob(QueueAddress address) : address_(std::move(address)) {}
    ~PdfJob() override;
    PdfJob(const PdfJob&) = delete;
    PdfJob& operator=(const PdfJob&) = delete;

    Status Write(std::string_view bytes) override;
    Status Finish() override;
    // Ends the preview: nothing of the run reaches the queue.
    void Cancel() override;

private:
    Status Start();
    Status SendPdf();
    Status Failed(const std::string& how);

    QueueAddress address_;
    std::string pdfPath_;  // the preview's PDF, in a directory of the job's own
    std::string directory_;
    std::unique_ptr<PrintPipe> preview_;
    std::optional<Status> outcome_;
};

}  // namespace yal::platform
