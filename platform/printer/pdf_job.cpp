#include "platform/printer/pdf_job.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/cp437.hpp"
#include "platform/printer/cups_job.hpp"
#include "platform/files/file_descriptor.hpp"
#include "platform/host_error.hpp"
#include "platform/process/program_search.hpp"

namespace yal::platform {
namespace {

constexpr const char* kPdfFormat = "application/pdf";

// The paper a sheet size asks the queue for, by its PWG name; empty for a size not known.
std::string MediaOf(const std::string& sheet) {
    struct Named {
        const char* sheet;
        const char* media;
    } constexpr kMedia[] = {{"A3", "iso_a3_297x420mm"},
                            {"A4", "iso_a4_210x297mm"},
                            {"A5", "iso_a5_148x210mm"},
                            {"LETTER", "na_letter_8.5x11in"},
                            {"LEGAL", "na_legal_8.5x14in"}};
    std::string upper = sheet;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Named& named : kMedia)
        if (upper == named.sheet) return named.media;
    return {};
}

std::string TemporaryRoot() {
    const char* root = std::getenv("TMPDIR");
    return root && *root ? root : "/tmp";
}

}  // namespace

PdfJob::~PdfJob() {
    (void)Finish();
    if (!directory_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
}

void PdfJob::Cancel() {
    if (outcome_) return;
    if (preview_) preview_->Cancel();
    (void)Failed("abgebrochen");
}

Status PdfJob::Failed(const std::string& how) {
    outcome_ = Error{Cp437("Schreib-/Lesefehler (PDF für CUPS-Warteschlange " + address_.queue + ": " + how + ")"),
                     kWriteFault};
    return *outcome_;
}

Status PdfJob::Start() {
    if (!address_.sheet.empty() && MediaOf(address_.sheet).empty())
        return Failed("Seite " + address_.sheet + " unbekannt (A3, A4, A5, Letter, Legal)");
    std::optional<std::filesystem::path> preview = ResolveProgram("PUNKTOR");
    if (!preview) return Failed("das Programm punktor fehlt");
    // A directory only this user may enter holds the PDF, so nobody else can put a file in
    // its place or read the run.
    std::string pattern = TemporaryRoot() + "/yal-pdf-XXXXXX";
    if (!::mkdtemp(pattern.data())) return Failed(HostError(errno).message);
    directory_ = pattern;
    pdfPath_ = directory_ + "/lauf.pdf";
    std::vector<std::string> arguments = {preview->string(), "--pdf", pdfPath_, "--nadeln", address_.pins};
    if (!address_.sheet.empty()) {
        arguments.push_back("--blatt");
        arguments.push_back(address_.sheet);
    }
    arguments.push_back("-");
    auto started = PrintPipe::StartProgram(arguments);
    if (!started) return Failed(started.error().message);
    preview_ = std::move(*started);
    return {};
}

Status PdfJob::Write(std::string_view bytes) {
    if (outcome_) return *outcome_;
    if (bytes.empty()) return {};
    if (!preview_)
        if (Status started = Start(); !started) return started;
    if (Status written = preview_->Write(bytes); !written) return Failed("punktor: " + written.error().message);
    return {};
}

Status PdfJob::Finish() {
    if (outcome_) return *outcome_;
    if (!preview_) {
        outcome_ = Status();
        return *outcome_;
    }
    if (Status drawn = preview_->Finish(); !drawn) return Failed("punktor: " + drawn.error().message);
    Status sent = SendPdf();
    outcome_ = sent;
    return sent;
}

// The whole PDF as one document of one job; the queue's refusal is the job's outcome.
Status PdfJob::SendPdf() {
    FileDescriptor pdf(::open(pdfPath_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!pdf.valid()) return Failed(HostError(errno).message);
    // Sheets of a given size ask the queue for that paper; pages of the run's form carry
    // their own size, which the queue's driver matches as it can.
    CupsJob job(address_, kPdfFormat, address_.sheet.empty() ? "" : MediaOf(address_.sheet));
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = ::read(pdf.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Failed(HostError(errno).message);
        if (got == 0) break;
        if (Status written = job.Write(std::string_view(buffer, static_cast<std::size_t>(got))); !written)
            return written;
    }
    return job.Finish();
}

}  // namespace yal::platform
