/*
 * Implements the printer ports on the host: it answers for their status, explains why one is not
 * ready and opens them for output. Each call looks up the port's destination afresh and branches
 * on its kind. Paths are opened anew for each step, while a pipe or queue keeps one job per port
 * in jobs_, shared by its steps. The outcome of such a job is known for certain only after
 * FinishJobs, which callers must therefore check before they count a run as printed. FinishJobs
 * and CancelJobs both forget the jobs and the run files, so the next step begins a new run.
 */
#include "platform/printer/printer_ports.hpp"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "platform/printer/cups_job.hpp"
#include "platform/printer/pdf_job.hpp"
#include "platform/printer/cups_library.hpp"
#include "platform/printer/cups_queue.hpp"
#include "platform/files/descriptor_io.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/file_identity.hpp"
#include "platform/files/file_descriptor.hpp"
#include "platform/host_error.hpp"
#include "platform/printer/not_ready_reason.hpp"
#include "platform/files/output_file.hpp"
#include "platform/printer/print_pipe.hpp"
#include "platform/printer/printer_destination.hpp"

namespace yal::platform {

// Case is folded for ASCII letters only, whatever the locale. Any other name, "LPT4" for instance,
// gives -1, which Open takes as the name of a file.
int PrinterNumber(std::string_view name) {
    std::string upper;
    for (char c : name) upper.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c));
    if (upper == "PRN" || upper == "LPT1") return 0;
    if (upper == "LPT2") return 1;
    if (upper == "LPT3") return 2;
    return -1;
}

// Both branches map a ready printer to 0x90, the value the status and reason methods treat as
// ready. Parallel: 0xD8 & 0xF8 is 0xD8, and ^ 0x48 gives 0x90. USB: 0x18 & 0x38 is 0x18, | 0x80
// gives 0x98, and ^ 0x08 gives 0x90; the top bit is set by hand there, so a USB printer never
// shows as busy through it.
std::uint8_t BiosStatusFromLpStatus(int lpStatus, PrinterDeviceKind kind) {
    if (kind == PrinterDeviceKind::Usb) return static_cast<std::uint8_t>(((lpStatus & 0x38) | 0x80) ^ 0x08);
    return static_cast<std::uint8_t>((lpStatus & 0xF8) ^ 0x48);
}

// One complete step. For a pipe or queue, success means only that the job has accepted the bytes
// so far, since closing a step does not end its job.
Status PrinterPorts::Send(std::string_view name, std::string_view bytes) {
    YAL_TRY_ASSIGN(auto output, Open(name));
    YAL_TRY(output->Write(bytes));
    return output->Close();
}

namespace {

class FileOutput : public PrinterOutput {
public:
    explicit FileOutput(FileDescriptor fd) : fd_(std::move(fd)) {}
    Status Write(std::string_view bytes) override {
        if (int error = WriteAllToDescriptor(fd_.get(), bytes)) return HostError(error);
        return {};
    }
    Status Close() override {
        if (!fd_.valid()) return {};
        // release() gives up ownership first, so the destructor does not close the descriptor a
        // second time. Closing here rather than there lets an error from close reach the caller.
        if (::close(fd_.release()) != 0) return HostError(errno);
        return {};
    }

private:
    FileDescriptor fd_;
};

// One step of the print job behind a pipe or on a queue; the job itself goes on until
// FinishJobs. A step still open then only hears how the job ended.
class JobStepOutput : public PrinterOutput {
public:
    explicit JobStepOutput(std::shared_ptr<PrintJob> job) : job_(std::move(job)) {}
    Status Write(std::string_view bytes) override { return job_->Write(bytes); }
    Status Close() override { return {}; }

private:
    // Shared with jobs_, so a step that outlives FinishJobs or CancelJobs still points to a live
    // job.
    std::shared_ptr<PrintJob> job_;
};

class HostPrinterPorts : public PrinterPorts {
public:
    // Jobs still open are finished, not cancelled, and their outcome is lost; call FinishJobs
    // first to learn it.
    ~HostPrinterPorts() override { (void)FinishJobs(); }

    std::uint8_t Status(int printerNumber) override {
        if (printerNumber < 0 || printerNumber > 2) return kNoPrinterStatus;
        if (std::optional<std::uint8_t> forced = ForcedStatus(printerNumber)) return *forced;
        PortDestination destination = DestinationOf(printerNumber);
        switch (destination.kind) {
            // The command is not run until the port is opened, so there is nothing to ask and the
            // port counts as ready.
            case DestinationKind::Pipe: return 0x90;
            case DestinationKind::Path: return PathStatus(destination.target);
            case DestinationKind::CupsQueue:
            case DestinationKind::PdfQueue: return QueueStatus(destination.queue);
        }
        return kNoPrinterStatus;
    }

    // Takes the same decisions in the same order as Status, so that the two agree. An empty string
    // means there is nothing to explain.
    std::string NotReadyReason(int printerNumber) override {
        if (printerNumber < 0 || printerNumber > 2) return {};
        if (std::optional<std::uint8_t> forced = ForcedStatus(printerNumber))
            return *forced == 0x90 ? std::string() : ReasonOfStatus(*forced) + " (" + ForcedStatusName(printerNumber) + ")";
        PortDestination destination = DestinationOf(printerNumber);
        switch (destination.kind) {
            case DestinationKind::Pipe: return {};
            case DestinationKind::Path: return PathReason(destination.target);
            case DestinationKind::CupsQueue:
            case DestinationKind::PdfQueue: return QueueReason(destination.queue);
        }
        return {};
    }

    Result<std::unique_ptr<PrinterOutput>> Open(std::string_view name) override {
        int number = PrinterNumber(name);
        if (number < 0) return OpenRunFile(HostPath(name).string());
        PortDestination destination = DestinationOf(number);
        switch (destination.kind) {
            case DestinationKind::Pipe: return OpenPipe(number, destination.target);
            case DestinationKind::Path: return OpenPortPath(destination.target);
            // A job object is made for each step, but OpenQueue drops it when the port already has
            // one. For a PdfJob this costs little, as its preview starts only with the first
            // non-empty write.
            case DestinationKind::CupsQueue: return OpenQueue(number, std::make_shared<CupsJob>(destination.queue));
            case DestinationKind::PdfQueue: return OpenQueue(number, std::make_shared<PdfJob>(destination.queue));
        }
        return HostError(ENODEV);
    }

    // The return type is written yal::Status because the member function Status hides the type's
    // name in this class. Every job is finished even after one fails, and the first failure in
    // port order is returned.
    yal::Status FinishJobs() override {
        yal::Status outcome;
        for (auto& [port, job] : jobs_) {
            yal::Status finished = job->Finish();
            if (outcome.ok() && !finished.ok()) outcome = finished;
        }
        jobs_.clear();
        runFiles_.clear();
        return outcome;
    }

    // Run files count too, although no descriptor is kept for them: until they are forgotten, a
    // further step would append to them.
    bool HasOpenJobs() const override { return !jobs_.empty() || !runFiles_.empty(); }

    // What was already written to a run file stays there; the file is only forgotten, so the next
    // step that names it empties it.
    void CancelJobs() override {
        for (auto& [port, job] : jobs_) job->Cancel();
        jobs_.clear();
        runFiles_.clear();
    }

    bool WritesInto(std::string_view name, std::string_view dosFileName) override {
        std::optional<FileIdentity> file = IdentityOfPath(HostPath(dosFileName));
        // Without this check, two missing files would compare equal below, as both identities
        // would be empty.
        if (!file) return false;
        int number = PrinterNumber(name);
        if (number < 0) return IdentityOfPath(HostPath(name)) == file;
        PortDestination destination = DestinationOf(number);
        // Pipes and queues have no file to compare, so the answer for them is false.
        return destination.kind == DestinationKind::Path && IdentityOfPath(destination.target) == file;
    }

private:
    static std::string ForcedStatusName(int printerNumber) {
        return "YAL_LPT" + std::to_string(printerNumber + 1) + "_STATUS";
    }
    static std::optional<std::uint8_t> ForcedStatus(int printerNumber) {
        const char* forced = std::getenv(ForcedStatusName(printerNumber).c_str());
        if (!forced) return std::nullopt;
        // Base 0 accepts decimal, 0x and octal notation, so "0x90" and "144" are the same. Text
        // that is no number reads as 0, and only the low eight bits count.
        return static_cast<std::uint8_t>(std::strtol(forced, nullptr, 0) & 0xFF);
    }

    // What a path answers when asked for its status; openError is the errno of a device
    // that is missing or could not be opened, 0 otherwise.
    struct PathState {
        std::uint8_t status;
        int openError;
    };
    static PathState ProbePath(const std::string& path) {
        struct stat info {};
        // A missing path outside /dev/ counts as ready, since it names a plain file rather than an
        // absent device.
        if (::stat(path.c_str(), &info) != 0) return IsDevicePath(path) ? PathState{kNoPrinterStatus, errno} : PathState{0x90, 0};
        if (!S_ISCHR(info.st_mode)) return {0x90, 0};
        // O_NONBLOCK keeps a status query from waiting on the device.
        FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        if (!fd.valid()) return {kNoPrinterStatus, errno};
        int lpStatus = 0;
        if (::ioctl(fd.get(), LPGETSTATUS, &lpStatus) != 0) return {0x90, 0};  // a character device that takes bytes but has no status
        // The kind is read from the path: /dev/usb/lp0 is taken as USB, /dev/lp0 as parallel.
        bool usb = path.find("/usb/") != std::string::npos;
        return {BiosStatusFromLpStatus(lpStatus, usb ? PrinterDeviceKind::Usb : PrinterDeviceKind::Parallel), 0};
    }
    static std::uint8_t PathStatus(const std::string& path) { return ProbePath(path).status; }
    static std::string PathReason(const std::string& path) {
        PathState state = ProbePath(path);
        // Checked before the status, because the errno tells more than kNoPrinterStatus does.
        if (state.openError != 0) return ReasonOfDevice(path, state.openError);
        return state.status == 0x90 ? std::string() : ReasonOfStatus(state.status);
    }

    static std::uint8_t QueueStatus(const QueueAddress& address) {
        std::optional<QueueAttributes> attributes = ReadQueueAttributes(address);
        return attributes ? BiosStatusFromQueue(*attributes) : kNoPrinterStatus;
    }
    // Goes from the most basic cause to the most specific: CUPS cannot be used, the queue is
    // silent, the queue answers but is not ready. The state message is fetched only in the last
    // case, so a ready queue costs no second request.
    static std::string QueueReason(const QueueAddress& address) {
        const std::string& queue = address.queue;
        std::optional<QueueAttributes> attributes = ReadQueueAttributes(address);
        if (!attributes && !queue.empty() && !Cups()) return std::string("CUPS nicht nutzbar: ") + kCupsMissing;
        if (!attributes) return ReasonOfSilentQueue(queue, !queue.empty() && SchedulerReachable(address));
        if (BiosStatusFromQueue(*attributes) == 0x90) return {};
        attributes->message = ReadQueueStateMessage(address);
        return ReasonOfQueue(queue, *attributes);
    }

    static Result<std::unique_ptr<PrinterOutput>> OpenPortPath(const std::string& path) {
        // Never create a stray file in /dev for a printer that is not attached.
        if (IsDevicePath(path) && ::access(path.c_str(), F_OK) != 0) return HostError(ENODEV);
        // O_APPEND puts each step after what the path already holds; unlike a run file, it is not
        // emptied at the start of a job.
        YAL_TRY_ASSIGN(auto fd, OpenPortOutput(path, O_APPEND));
        return std::unique_ptr<PrinterOutput>(std::make_unique<FileOutput>(std::move(fd)));
    }

    // A file named in place of a port is made anew by the first step of a job and
    // receives every later step after it, so a run's reset and settings stay in front of
    // its data.
    Result<std::unique_ptr<PrinterOutput>> OpenRunFile(const std::string& path) {
        // Opened without truncating, because only the identity of the open file tells whether this
        // is the job's first step.
        YAL_TRY_ASSIGN(auto fd, OpenOutput(path, O_APPEND));
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0) return HostError(errno);
        // insert reports true only for a file not seen in this job. Of three steps to one file,
        // the first empties it and the other two append. Only regular files are emptied, as
        // ftruncate fails on a device.
        bool started = runFiles_.insert(IdentityOf(info)).second;
        if (started && S_ISREG(info.st_mode) && ::ftruncate(fd.get(), 0) != 0) return HostError(errno);
        return std::unique_ptr<PrinterOutput>(std::make_unique<FileOutput>(std::move(fd)));
    }

    Result<std::unique_ptr<PrinterOutput>> OpenPipe(int number, const std::string& command) {
        auto found = jobs_.find(number);
        // A job that has failed stays in the map, so later steps get its failure instead of
        // starting a new command in the middle of the run. A command that could not be started
        // leaves no entry, and the next step tries again.
        if (found == jobs_.end()) {
            YAL_TRY_ASSIGN(auto started, PrintPipe::Start(command));
            found = jobs_.emplace(number, std::move(started)).first;
        }
        return StepOf(found->second);
    }

    // The port's job, begun with its first step.
    Result<std::unique_ptr<PrinterOutput>> OpenQueue(int number, std::shared_ptr<PrintJob> job) {
        auto found = jobs_.find(number);
        if (found == jobs_.end()) found = jobs_.emplace(number, std::move(job)).first;
        return StepOf(found->second);
    }

    static Result<std::unique_ptr<PrinterOutput>> StepOf(const std::shared_ptr<PrintJob>& job) {
        return std::unique_ptr<PrinterOutput>(std::make_unique<JobStepOutput>(job));
    }

    // The running job of each port that prints through a pipe or to a queue.
    std::map<int, std::shared_ptr<PrintJob>> jobs_;
    // The files already emptied for the current run, held by identity rather than by name.
    std::set<FileIdentity> runFiles_;
};

}  // namespace

std::unique_ptr<PrinterPorts> MakeHostPrinterPorts() { return std::make_unique<HostPrinterPorts>(); }

}  // namespace yal::platform
