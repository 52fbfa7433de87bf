#pragma once

// What a writer of a user's file must survive: a kill at any moment, a full disk, a
// directory it may not write into. The kills use real processes, so that nothing of the
// writer's own clean-up runs; the disks are small tmpfs mounts where the test may mount,
// and a file size limit or a directory without write permission elsewhere.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "platform/testing/file_size_limit.hpp"
#include "platform/testing/permission_bits.hpp"
#include "platform/testing/program_run.hpp"

namespace yal::testing {

enum class RunEnd { Finished, Killed };

// Starts a built program as the call says (its input from the call's text, its output
// dropped) and kills it with SIGKILL after delay, unless it has ended before.
RunEnd RunProgramKilledAfter(const ProgramCall& call, std::chrono::microseconds delay);

// Starts a built program the same way, calls disturb after delay (while it runs, or after
// it has ended) and waits for its end: its exit code, or 128 + the signal that ended it.
int RunProgramDisturbedAfter(const ProgramCall& call, std::chrono::microseconds delay,
                             const std::function<void()>& disturb);

// Starts a built program the same way and sends it the signal as soon as ready() holds
// (asked every 10 ms, for at most ten seconds; then the signal goes all the same); its exit
// code, or 128 + the signal that ended it.
int RunProgramSignalledWhen(const ProgramCall& call, int signal, const std::function<bool()>& ready);

// Runs work in a child process of the test and kills that the same way.
RunEnd RunKilledAfter(const std::function<void()>& work, std::chrono::microseconds delay);
// Runs work in a child process, calls disturb after delay and waits for the child's end:
// its exit code, or 128 + the signal that ended it.
int RunDisturbedAfter(const std::function<void()>& work, std::chrono::microseconds delay,
                      const std::function<void()>& disturb);

// How long a complete run takes, so that the kills can be spread over all of it.
std::chrono::microseconds TimeOf(const std::function<void()>& run);

// Calls killOnce with runs delays drawn from [0, span) in a fixed random order (repeatable
// in CI) and check after each; returns how many runs the kill ended early. A run that ends
// before its kill narrows the span towards that moment, so the kills stay inside the runs.
int KillLoop(int runs, std::chrono::microseconds span, const std::function<RunEnd(std::chrono::microseconds)>& killOnce,
             const std::function<void()>& check);

// Calls disturbOnce with runs delays drawn from [0, span) in a fixed random order and check
// after each. Unlike a kill, a disturbance tells nothing of the run's length, so the span
// stays as measured.
void DisturbLoop(int runs, std::chrono::microseconds span,
                 const std::function<void(std::chrono::microseconds)>& disturbOnce, const std::function<void()>& check);

// A small disk on a fresh directory for its lifetime: a tmpfs where the test may mount one
// (root, in a container too) and YAL_TEST_NO_MOUNT is not set, so that CI can try both
// ways. Elsewhere the directory stands in for it, and the writer meets the disk's state
// when it runs inside Writing(): a full disk is a file size limit of nothing (a write
// fails with EFBIG), a read-only one a directory without write permission, held also
// for root (see PermissionBitsHold). Prepare the files first, then Fill or MakeReadOnly,
// then run the writer inside Writing.
class ScratchDisk {
public:
    explicit ScratchDisk(std::size_t bytes);
    ~ScratchDisk();
    ScratchDisk(const ScratchDisk&) = delete;
    ScratchDisk& operator=(const ScratchDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::filesystem::path& path() const { return directory_.path(); }
    std::filesystem::path operator/(const std::string& name) const { return directory_ / name; }

    // Takes up every byte still free, so that the next write finds the disk full.
    void Fill();
    // Nothing in it can be created, changed or removed any more; false where that cannot be had.
    bool MakeReadOnly();

    // Calls writer on the disk as it now is; returns what it returns.
    template <typename Writer>
    auto Writing(Writer&& writer) -> decltype(writer()) {
        Conditions conditions(*this);
        return writer();
    }

private:
    // What stands in for the disk's state while a writer runs, where it is no mount's own.
    class Conditions {
    public:
        explicit Conditions(const ScratchDisk& disk);
        ~Conditions();
        Conditions(const Conditions&) = delete;
        Conditions& operator=(const Conditions&) = delete;

    private:
        std::unique_ptr<FileSizeLimit> full_;
        std::unique_ptr<PermissionBitsHold> readOnly_;
    };

    TemporaryDirectory directory_;
    bool mounted_ = false;
    bool full_ = false;
    bool readOnly_ = false;
};

// Names in a directory beside the expected ones: temporary files a failed write left.
std::vector<std::string> LeftoverNames(const std::filesystem::path& directory, const std::vector<std::string>& expected);
// The temporary files of replacements (NAME.yal-XXXXXX) in a directory.
std::vector<std::string> TemporaryNames(const std::filesystem::path& directory);
// After a killed run: removes every name beside the expected ones (a killed write may
// leave its temporary file) and returns those that were no temporary of a replacement,
// which no writer may leave.
std::vector<std::string> RemoveLeftovers(const std::filesystem::path& directory,
                                         const std::vector<std::string>& expected);

}  // namespace yal::testing
