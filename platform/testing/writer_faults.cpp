/*
 * Starts a child process, ends or disturbs it at a chosen moment and tells how it ended.
 * StartProgram and StartChild make the child; KillAfter and DisturbAndWait take its pid over and
 * reap it, so a pid must go to exactly one of them. KillLoop and DisturbLoop repeat such runs at
 * pseudo-random moments and call a check after each. ScratchDisk gives the writer a full or
 * read-only place: a mount carries that state itself, while a plain directory only notes it in
 * flags, which Conditions puts in force during Writing.
 */
#include "platform/testing/writer_faults.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/child_launch.hpp"

namespace fs = std::filesystem;

namespace yal::testing {
namespace {

// Splits the delay into whole seconds and nanoseconds: 1500000 µs becomes 1 s and 500000000 ns. A
// signal that interrupts nanosleep leaves the remaining time in the same struct, so the loop
// sleeps only the rest.
void SleepFor(std::chrono::microseconds delay) {
    timespec time{static_cast<time_t>(delay.count() / 1000000), static_cast<long>(delay.count() % 1000000) * 1000};
    while (::nanosleep(&time, &time) != 0 && errno == EINTR) {
    }
}

// Waits until the child ends or the delay is over, then kills it if it still runs.
RunEnd KillAfter(pid_t child, std::chrono::microseconds delay) {
    // With a delay of zero the loop is never entered and the child is killed at once.
    auto deadline = std::chrono::steady_clock::now() + delay;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(child, &status, WNOHANG) == child) return RunEnd::Finished;
        // Short steps notice an early end soon; a delay under 50 µs also shortens the step, so
        // that one sleep does not run far past the deadline.
        SleepFor(std::min(std::chrono::microseconds(50), delay));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    // The child may have ended between the last poll and the kill. It was not reaped yet, so its
    // own exit status is still there and the run counts as Finished.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? RunEnd::Killed : RunEnd::Finished;
}

// Makes text the whole standard input of the calling process. The write end must be closed before
// the program reads, or it would wait for more instead of seeing the end of its input.
void InputFrom(const std::string& text) {
    int in[2];
    if (::pipe(in) != 0) ::_exit(126);
    // A short answer fits in the pipe at once, so the child needs no writer of its own.
    (void)!::write(in[1], text.data(), text.size());
    ::close(in[1]);
    ::dup2(in[0], 0);
    ::close(in[0]);
}

void OutputDropped() {
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::close(null);
}

// Both redirections change the descriptors of the process they run in, so they belong in the
// child, ahead of the program itself.
pid_t StartProgram(const ProgramCall& call) {
    return LaunchChild(call, [&] {
        InputFrom(call.input);
        OutputDropped();
    });
}

// The work runs on a copy of the test's memory: what it changes in variables is lost, and only
// effects outside the process, such as files, can be checked afterwards.
pid_t StartChild(const std::function<void()>& work) {
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) {
        // The child must never return into the test: whatever ends the work ends it.
        try {
            work();
        } catch (const std::exception& exception) {
            // _exit, here and after normal work, skips exit handlers and the flushing of stdio
            // buffers copied from the test, which would otherwise write the test's pending output
            // a second time.
            std::fprintf(stderr, "child: %s\n", exception.what());
            ::_exit(1);
        }
        ::_exit(0);
    }
    return child;
}

// The child is reaped only after disturb, so its pid stays valid there even if it has already
// ended. An exit code of 3 comes back as 3, an end by SIGTERM (15) as 143.
int DisturbAndWait(pid_t child, std::chrono::microseconds delay, const std::function<void()>& disturb) {
    SleepFor(delay);
    disturb();
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace

RunEnd RunProgramKilledAfter(const ProgramCall& call, std::chrono::microseconds delay) {
    return KillAfter(StartProgram(call), delay);
}

int RunProgramDisturbedAfter(const ProgramCall& call, std::chrono::microseconds delay,
                             const std::function<void()>& disturb) {
    return DisturbAndWait(StartProgram(call), delay, disturb);
}

int RunProgramSignalledWhen(const ProgramCall& call, int signal, const std::function<bool()>& ready) {
    pid_t child = StartProgram(call);
    // Gives up after 1000 rounds of 10 ms. A child that ends early does not stop the wait, as only
    // ready is asked.
    for (int i = 0; i < 1000 && !ready(); ++i) SleepFor(std::chrono::milliseconds(10));
    return DisturbAndWait(child, std::chrono::microseconds(0), [&] { ::kill(child, signal); });
}

RunEnd RunKilledAfter(const std::function<void()>& work, std::chrono::microseconds delay) {
    return KillAfter(StartChild(work), delay);
}

int RunDisturbedAfter(const std::function<void()>& work, std::chrono::microseconds delay,
                      const std::function<void()>& disturb) {
    return DisturbAndWait(StartChild(work), delay, disturb);
}

std::chrono::microseconds TimeOf(const std::function<void()>& run) {
    auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

void DisturbLoop(int runs, std::chrono::microseconds span,
                 const std::function<void(std::chrono::microseconds)>& disturbOnce, const std::function<void()>& check) {
    // The constant seed makes a failing sequence of moments come again on the next run.
    std::mt19937 random(27);
    std::uniform_int_distribution<long> moment(0, std::max<long>(1, span.count()));
    for (int run = 0; run < runs; ++run) {
        disturbOnce(std::chrono::microseconds(moment(random)));
        check();
    }
}

int KillLoop(int runs, std::chrono::microseconds span, const std::function<RunEnd(std::chrono::microseconds)>& killOnce,
             const std::function<void()>& check) {
    std::mt19937 random(27);
    // Draws a fraction rather than a moment, because limit may shrink between runs and the same
    // distribution must fit each new limit.
    std::uniform_real_distribution<double> part(0.0, 1.0);
    // At least 1, here and when it shrinks; at 1 the moment is always 0, a kill without any wait.
    long limit = std::max<long>(1, span.count());
    int killed = 0;
    for (int run = 0; run < runs; ++run) {
        // With a limit of 1000 and a part of 0.8 the moment is 800; if the run was over by then,
        // the limit falls to (1000 + 800) / 2 = 900. It never grows again.
        long moment = static_cast<long>(part(random) * static_cast<double>(limit));
        if (killOnce(std::chrono::microseconds(moment)) == RunEnd::Killed) {
            ++killed;
        } else {
            // The run was over before this moment: one measured on a busier machine (a
            // sanitizer build, a full CI) would put most kills after the end.
            limit = std::max<long>(1, (limit + moment) / 2);
        }
        check();
    }
    return killed;
}

ScratchDisk::ScratchDisk(std::size_t bytes) {
    const char* noMount = std::getenv("YAL_TEST_NO_MOUNT");
    // An unset or empty variable and the value 0 all allow the mount. A mount that fails is no
    // error either: mounted_ stays false and the directory is used.
    if (noMount && *noMount && std::string(noMount) != "0") return;
    std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    mounted_ = ::mount("tmpfs", path().c_str(), "tmpfs", 0, options.c_str()) == 0;
}

ScratchDisk::~ScratchDisk() {
    // directory_ is destroyed after this body, so the mount must be off it by then. MNT_DETACH
    // takes it away even while something in it is still open.
    if (mounted_) ::umount2(path().c_str(), MNT_DETACH);
    // Its owner may empty it again.
    else if (readOnly_) ::chmod(path().c_str(), 0700);
}

void ScratchDisk::Fill() {
    if (!mounted_) {
        full_ = true;
        return;
    }
    // FILLER stays on the disk, so a later LeftoverNames reports it unless it is among the
    // expected names.
    int fd = ::open((path() / "FILLER").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::string block(4096, 'F');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial page, byte by byte.
    while (::write(fd, "F", 1) > 0) {
    }
    ::close(fd);
}

bool ScratchDisk::MakeReadOnly() {
    if (mounted_) return ::mount("tmpfs", path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    if (::chmod(path().c_str(), 0555) != 0) return false;
    // Set before the check below, so that the destructor gives the permission back even when this
    // method returns false.
    readOnly_ = true;
    return PermissionBitsHold().applies();
}

ScratchDisk::Conditions::Conditions(const ScratchDisk& disk) {
    // On a mount Fill leaves full_ false and MakeReadOnly leaves readOnly_ false, so nothing is
    // put in force there: the mount itself refuses the write.
    if (disk.full_) full_ = std::make_unique<FileSizeLimit>(0);
    if (disk.readOnly_) readOnly_ = std::make_unique<PermissionBitsHold>();
}

ScratchDisk::Conditions::~Conditions() = default;

// Looks at one level only and lists subdirectories as well as files, in whatever order the
// directory gives them.
std::vector<std::string> LeftoverNames(const fs::path& directory, const std::vector<std::string>& expected) {
    std::vector<std::string> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        std::string name = entry.path().filename().string();
        if (std::find(expected.begin(), expected.end(), name) == expected.end()) leftovers.push_back(name);
    }
    return leftovers;
}

std::vector<std::string> TemporaryNames(const fs::path& directory) {
    std::vector<std::string> temporaries;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        std::string name = entry.path().filename().string();
        if (name.find(".yal-") != std::string::npos) temporaries.push_back(name);
    }
    return temporaries;
}

std::vector<std::string> RemoveLeftovers(const fs::path& directory, const std::vector<std::string>& expected) {
    std::vector<std::string> strangers;
    // The names are collected before the first removal, so nothing is deleted under a running
    // directory iterator. Strangers are removed too, so the next run starts with the expected
    // files alone.
    for (const std::string& name : LeftoverNames(directory, expected)) {
        if (name.find(".yal-") == std::string::npos) strangers.push_back(name);
        fs::remove_all(directory / name);
    }
    return strangers;
}

}  // namespace yal::testing
