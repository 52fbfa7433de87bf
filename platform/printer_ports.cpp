/*
 * Turns a port name or a file name into an open destination and answers the status query of a
 * port. A port number leads through the environment or the device nodes to a path or a print
 * command, and from there to an output on a descriptor or a pipe. A descriptor belongs to one
 * output and closes with it, while pipes belong to the ports object and are shared by its steps.
 * Status resolves the port by itself and needs no preceding Open.
 */
#include "platform/printer_ports.hpp"

#include <fcntl.h>
#include <linux/lp.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/descriptor_io.hpp"
#include "platform/dos_path.hpp"
#include "platform/host_error.hpp"

namespace yal::platform {

// Only a to z are folded, whatever the locale. The whole name must match, so "LPT1:" with its
// colon gives -1.
int PrinterNumber(std::string_view name) {
    std::string upper;
    for (char c : name) upper.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c));
    if (upper == "PRN" || upper == "LPT1") return 0;
    if (upper == "LPT2") return 1;
    if (upper == "LPT3") return 2;
    return -1;
}

// A parallel register of DFh loses its low three bits (D8h), and inverting 48h gives 90h, ready. A
// USB value of 18h gets the not-busy bit (98h), and inverting the error line gives 90h as well.
std::uint8_t BiosStatusFromLpStatus(int lpStatus, PrinterDeviceKind kind) {
    if (kind == PrinterDeviceKind::Usb) return static_cast<std::uint8_t>(((lpStatus & 0x38) | 0x80) ^ 0x08);
    return static_cast<std::uint8_t>((lpStatus & 0xF8) ^ 0x48);
}

// When the write fails, its error is what the caller gets; destroying the output then closes a
// file's descriptor.
Status PrinterPorts::Send(std::string_view name, std::string_view bytes) {
    auto output = Open(name);
    if (!output) return output.error();
    if (auto written = (*output)->Write(bytes); !written) return written;
    return (*output)->Close();
}

namespace {

Status WriteAllTo(int fd, std::string_view bytes) {
    if (int error = WriteAllToDescriptor(fd, bytes)) return HostError(error);
    return {};
}

class FileOutput : public PrinterOutput {
public:
    explicit FileOutput(int fd) : fd_(fd) {}
    ~FileOutput() override { (void)Close(); }
    Status Write(std::string_view bytes) override { return WriteAllTo(fd_, bytes); }
    Status Close() override {
        if (fd_ < 0) return {};
        int result = ::close(fd_);
        // Cleared before the result is looked at, so that the destructor cannot close a number
        // that has since been given to another file.
        fd_ = -1;
        if (result != 0) return HostError(errno);
        return {};
    }

private:
    int fd_;
};

// A print queue behind a pipe: started at the first step of a program run and closed when
// the program ends, so that one run is one print job.
class PipeOutput : public PrinterOutput {
public:
    explicit PipeOutput(std::FILE* pipe) : pipe_(pipe) {}
    Status Write(std::string_view bytes) override {
        if (std::fwrite(bytes.data(), 1, bytes.size(), pipe_) != bytes.size()) return HostError(errno ? errno : EPIPE);
        return {};
    }
    // Only flushes, because the command must not see its end of input between steps. The stream is
    // closed by the ports object that owns it, so an output must not be used after that object is
    // gone.
    Status Close() override {
        if (std::fflush(pipe_) != 0) return HostError(errno ? errno : EPIPE);
        return {};
    }

private:
    std::FILE* pipe_;
};

struct PortDestination {
    std::string path;
    bool isPipe = false;
};

class HostPrinterPorts : public PrinterPorts {
public:
    // pclose ends the command's input and waits for it to exit, so destruction can take as long as
    // the command does.
    ~HostPrinterPorts() override {
        for (auto& [port, pipe] : pipes_) ::pclose(pipe);
    }

    std::uint8_t Status(int printerNumber) override {
        if (printerNumber < 0 || printerNumber > 2) return kNoPrinterStatus;
        // Base 0 takes "0x90" and "144" alike, and text without a number gives 0. A forced byte is
        // returned before any device is touched.
        std::string forcedName = "YAL_LPT" + std::to_string(printerNumber + 1) + "_STATUS";
        if (const char* forced = std::getenv(forcedName.c_str()))
            return static_cast<std::uint8_t>(std::strtol(forced, nullptr, 0) & 0xFF);
        PortDestination destination = DestinationOf(printerNumber);
        if (destination.isPipe) return 0x90;
        struct stat info {};
        // A missing plain file counts as ready because Open creates it; a missing device does not.
        if (::stat(destination.path.c_str(), &info) != 0)
            return IsDevicePath(destination.path) ? kNoPrinterStatus : 0x90;
        if (!S_ISCHR(info.st_mode)) return 0x90;
        int fd = ::open(destination.path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return kNoPrinterStatus;
        int lpStatus = 0;
        int asked = ::ioctl(fd, LPGETSTATUS, &lpStatus);
        ::close(fd);
        if (asked != 0) return 0x90;  // a character device that takes bytes but has no status
        bool usb = destination.path.find("/usb/") != std::string::npos;
        return BiosStatusFromLpStatus(lpStatus, usb ? PrinterDeviceKind::Usb : PrinterDeviceKind::Parallel);
    }

    Result<std::unique_ptr<PrinterOutput>> Open(std::string_view name) override {
        int number = PrinterNumber(name);
        if (number < 0) return OpenFile(HostPath(name), O_TRUNC);
        PortDestination destination = DestinationOf(number);
        if (destination.isPipe) return OpenPipe(number, destination.path);
        // Never create a stray file in /dev for a printer that is not attached.
        if (IsDevicePath(destination.path) && ::access(destination.path.c_str(), F_OK) != 0)
            return HostError(ENODEV);
        // Each step opens the destination again, so appending is what keeps the output of earlier
        // steps in a plain file.
        return OpenFile(destination.path, O_APPEND);
    }

private:
    static bool IsDevicePath(const std::string& path) { return path.rfind("/dev/", 0) == 0; }

    static PortDestination DestinationOf(int printerNumber) {
        std::string variable = "YAL_LPT" + std::to_string(printerNumber + 1);
        // An empty variable counts as unset. "|lpr" yields the command "lpr" as a pipe.
        if (const char* value = std::getenv(variable.c_str()); value && *value) {
            if (value[0] == '|') return {value + 1, true};
            return {value, false};
        }
        std::string usb = "/dev/usb/lp" + std::to_string(printerNumber);
        if (::access(usb.c_str(), F_OK) == 0) return {usb, false};
        return {"/dev/lp" + std::to_string(printerNumber), false};
    }

    static Result<std::unique_ptr<PrinterOutput>> OpenFile(const std::string& path, int mode) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0666);
        if (fd < 0) return HostError(errno);
        return std::unique_ptr<PrinterOutput>(std::make_unique<FileOutput>(fd));
    }

    Result<std::unique_ptr<PrinterOutput>> OpenPipe(int number, const std::string& command) {
        auto found = pipes_.find(number);
        // The command is started at a port's first step only; later steps find its stream under
        // the port number and continue the same input.
        if (found == pipes_.end()) {
            // A print command that ends early must not kill the program with SIGPIPE.
            ::signal(SIGPIPE, SIG_IGN);
            std::FILE* pipe = ::popen(command.c_str(), "w");
            if (!pipe) return HostError(errno);
            found = pipes_.emplace(number, pipe).first;
        }
        return std::unique_ptr<PrinterOutput>(std::make_unique<PipeOutput>(found->second));
    }

    std::map<int, std::FILE*> pipes_;
};

}  // namespace

std::unique_ptr<PrinterPorts> MakeHostPrinterPorts() { return std::make_unique<HostPrinterPorts>(); }

}  // namespace yal::platform
