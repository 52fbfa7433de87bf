#include "platform/files/host_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/cp437.hpp"
#include "platform/files/descriptor_io.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/file_descriptor.hpp"
#include "platform/host_error.hpp"
#include "platform/files/input_file.hpp"
#include "platform/files/output_file.hpp"
#include "platform/files/safe_file_save.hpp"

namespace yal::platform {
namespace {

Status WriteAll(int fd, std::string_view bytes) {
    if (int error = WriteAllToDescriptor(fd, bytes)) return HostError(error);
    return {};
}

Status WriteWithFlags(const std::string& path, std::string_view bytes, int flags) {
    YAL_TRY_ASSIGN(auto fd, OpenOutput(path, flags));
    YAL_TRY(WriteAll(fd.get(), bytes));
    if (::close(fd.release()) != 0) return HostError(errno);
    return {};
}

Error TooLarge() { return Error{Cp437("Datei ist zu groß"), kFileTooLarge}; }

}  // namespace

Result<std::string> ReadFileBytes(std::string_view dosName, std::size_t maxBytes) {
    YAL_TRY_ASSIGN(auto fd, OpenInput(HostPath(dosName)));
    struct stat info {};
    if (::fstat(fd.get(), &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes) return TooLarge();
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return HostError(errno);
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same bound.
        if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) return TooLarge();
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

Status WriteFileBytes(std::string_view dosName, std::string_view bytes) {
    return WriteWithFlags(HostPath(dosName).string(), bytes, O_TRUNC);
}

Status CreateNewFile(std::string_view dosName, std::string_view bytes) {
    std::string path = HostPath(dosName).string();
    // O_EXCL with O_CREAT never follows a link that stands at the name.
    YAL_TRY_ASSIGN(auto fd, OpenOutput(path, O_EXCL));
    Status written = WriteAll(fd.get(), bytes);
    if (::close(fd.release()) != 0 && written.ok()) written = HostError(errno);
    // Once made, the file is this call's own: one that could not take the bytes whole (a
    // full disk) goes again rather than stay behind empty or cut short.
    if (!written.ok()) (void)::unlink(path.c_str());
    return written;
}

Status ReplaceFileSafely(std::string_view dosName, std::string_view bytes) {
    if (auto failure = SaveFileSafely(dosName, bytes)) return failure->error;
    return {};
}

Status RemoveFile(std::string_view dosName) {
    if (::unlink(HostPath(dosName).c_str()) != 0) return HostError(errno);
    return {};
}

Status RenameFile(std::string_view fromDosName, std::string_view toDosName) {
    std::string to = HostPath(toDosName).string();
    // DOS refuses to rename onto an existing name.
    if (::access(to.c_str(), F_OK) == 0) return HostError(EEXIST);
    if (::rename(HostPath(fromDosName).c_str(), to.c_str()) != 0) return HostError(errno);
    return {};
}

bool IsExistingFile(std::string_view dosName) {
    struct stat info {};
    return ::stat(HostPath(dosName).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsWriteProtected(std::string_view dosName) {
    struct stat info {};
    return ::stat(HostPath(dosName).c_str(), &info) == 0 && (info.st_mode & 0222) == 0;
}

bool IsExistingDirectory(std::string_view dosName) {
    struct stat info {};
    return ::stat(HostPath(dosName).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace yal::platform
