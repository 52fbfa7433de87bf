/*
 * Reads and replaces files by host path. Whole reads share one descriptor loop, while HostInput
 * makes one read per call from the file it opened or from standard input. Both replacement
 * functions leave the work to the safe-save code and report its "not found" as ENOTDIR.
 */
#include "platform/files/host_path_files.hpp"

#include <unistd.h>

#include <cerrno>

#include "platform/host_error.hpp"
#include "platform/files/input_file.hpp"
#include "platform/files/safe_file_save.hpp"

namespace yal::platform {
namespace {

Result<std::string> ReadDescriptor(int fd) {
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal that arrives before any byte was read is no failure; the read is made
            // again.
            if (errno == EINTR) continue;
            return HostError(errno);
        }
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

Result<std::string> ReadHostPath(const std::string& hostPath) {
    YAL_TRY_ASSIGN(auto input, OpenInput(hostPath));
    return ReadDescriptor(input.get());
}

Result<std::string> ReadStandardInput() { return ReadDescriptor(STDIN_FILENO); }

Result<std::unique_ptr<HostInput>> HostInput::Open(const std::string& hostPath) {
    // fd_ holds no file here; Descriptor() goes by the flag and gives STDIN_FILENO instead.
    if (hostPath.empty()) return std::unique_ptr<HostInput>(new HostInput(FileDescriptor(), true));
    YAL_TRY_ASSIGN(auto input, OpenInput(hostPath));
    return std::unique_ptr<HostInput>(new HostInput(std::move(input), false));
}

int HostInput::Descriptor() const { return standardInput_ ? STDIN_FILENO : fd_.get(); }

Result<std::size_t> HostInput::Read(char* buffer, std::size_t size) {
    for (;;) {
        ssize_t n = ::read(Descriptor(), buffer, size);
        // A pipe may give fewer bytes than asked for, so a short count is not the end; only 0 is.
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) return HostError(errno);
    }
}

Result<std::unique_ptr<ByteWriter>> CreateHostPathReplacement(const std::string& hostPath, Durability durability) {
    auto writer = ByteWriter::CreateReplacingHostPath(hostPath, durability);
    // The error already carries a DOS code, so ENOENT is translated too before the two are
    // compared.
    if (!writer && writer.error().code == DosErrorFromErrno(ENOENT)) return HostError(ENOTDIR);
    return writer;
}

Status ReplaceHostPath(const std::string& hostPath, std::string_view bytes, Durability durability) {
    auto failure = SaveHostFileSafely(hostPath, bytes, {}, durability);
    if (!failure) return {};
    // The new file is made beside the old one, so a missing name is a missing directory.
    if (failure->step == SaveStep::Create && failure->error.code == DosErrorFromErrno(ENOENT)) return HostError(ENOTDIR);
    return failure->error;
}

}  // namespace yal::platform
