/*
 * Copies one file to another name through a temporary file beside the target. CopyFileSafely opens
 * the source first, so a missing one fails before anything is made at the target; it then resolves
 * the target's name, locks an old file there, creates the temporary file and lets CopyBlocks fill
 * it. A failure comes back as the step it happened in with its error, and nullopt means success.
 */
#include "platform/files/file_copy.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/files/descriptor_io.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/file_lock.hpp"
#include "platform/files/file_replacement.hpp"
#include "platform/host_error.hpp"
#include "platform/files/input_file.hpp"
#include "platform/files/output_name.hpp"

namespace yal::platform {
namespace {

CopyFailure Failed(CopyStep step, int hostErrno) { return {step, HostError(hostErrno)}; }

std::optional<CopyFailure> CopyBlocks(int from, int to, std::size_t blockSize, const std::function<bool()>& goOn) {
    std::vector<char> buffer(blockSize);
    std::size_t sinceQuestion = 0;
    for (;;) {
        // Bytes are counted, not blocks: with full reads of 4096 bytes goOn is asked after 256 of
        // them (1048576 bytes), before the next read, and a shorter file never asks.
        if (goOn && sinceQuestion >= kCopyQuestionBytes) {
            sinceQuestion = 0;
            if (!goOn()) return CopyFailure{CopyStep::Stopped, Error{}};
        }
        ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failed(CopyStep::Read, errno);
        }
        if (n == 0) return std::nullopt;
        if (int error = WriteAllToDescriptor(to, std::string_view(buffer.data(), static_cast<std::size_t>(n))))
            return Failed(CopyStep::Write, error);
        sinceQuestion += static_cast<std::size_t>(n);
    }
}

}  // namespace

std::optional<CopyFailure> CopyFileSafely(std::string_view sourceDosName, std::string_view targetDosName,
                                          std::size_t blockSize, const std::function<bool()>& goOn) {
    Result<FileDescriptor> source = OpenInput(HostPath(sourceDosName));
    if (!source) return CopyFailure{CopyStep::OpenSource, source.error()};
    Result<std::string> output = OutputPath(HostPath(targetDosName).string(), OutputWrite::Replacing);
    if (!output) return CopyFailure{CopyStep::CreateTarget, output.error()};
    const std::string& target = *output;
    int error = 0;
    std::optional<ReplacementDirectory> directory = ReplacementDirectory::Of(target, error);
    if (!directory) return Failed(CopyStep::CreateTarget, error);
    struct stat old {};
    // False for a name with no file yet: then nothing is locked and the new file gets the
    // permissions of a plain creation.
    bool replacing = directory->Stat(directory->name(), FollowLink::Yes, old) && S_ISREG(old.st_mode);
    // Held until the copy is in place: a label file a serial print is printing from is not
    // replaced under it.
    auto lock = replacing ? LockForReplacement(target) : Result<std::unique_ptr<FileLock>>(nullptr);
    if (!lock) return CopyFailure{CopyStep::CreateTarget, lock.error()};
    std::optional<TemporaryFile> copy = directory->CreateTemporary(replacing ? &old : nullptr, error);
    if (!copy) return Failed(CopyStep::CreateTarget, error);

    std::optional<CopyFailure> failure = CopyBlocks(source->get(), copy->fd.get(), blockSize, goOn);
    // Synced before the rename, or after a power cut the target's name could lead to a file whose
    // data never arrived.
    if (!failure && ::fsync(copy->fd.get()) != 0) failure = Failed(CopyStep::Write, errno);
    // Open until it is in place (an unnamed copy would be gone when closed); its data is on
    // the disk by then, so its closing tells nothing more.
    if (!failure && (error = directory->PutInPlace(copy->fd.get(), copy->name)) != 0)
        failure = Failed(CopyStep::CreateTarget, error);
    if (failure) {
        // The name is empty while the copy is unnamed; Remove then does nothing, and closing the
        // descriptor drops the data.
        directory->Remove(copy->name);
        return failure;
    }
    // Makes the rename itself last; no result is reported, as the copy is already in place.
    directory->Sync();
    return std::nullopt;
}

}  // namespace yal::platform
