#include "platform/files/mapped_file.hpp"

#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>

#include "platform/cp437.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/host_error.hpp"
#include "platform/files/host_file.hpp"
#include "platform/files/input_file.hpp"

namespace yal::platform {
namespace {

// The mappings the bus error handler may mend; a program maps one file or a few.
struct Range {
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
};
constexpr std::size_t kMostMappings = 8;
std::array<Range, kMostMappings> mappings;
struct sigaction previousBusHandler {};

bool InAMapping(std::uintptr_t address) {
    for (const Range& range : mappings)
        if (address >= range.begin.load() && address < range.end.load()) return true;
    return false;
}

// A page of a mapping whose file was cut short under it: it is replaced by a page of zeros
// and the read is made again. Any other bus error is the one it was before.
void OnBusError(int signal, siginfo_t* info, void* context) {
    auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    if (InAMapping(address)) {
        const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        void* start = reinterpret_cast<void*>(address & ~(page - 1));
        if (::mmap(start, page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) return;
    }
    if (previousBusHandler.sa_flags & SA_SIGINFO) {
        previousBusHandler.sa_sigaction(signal, info, context);
        return;
    }
    ::sigaction(SIGBUS, &previousBusHandler, nullptr);  // the bus error happens again, as it would have
}

void InstallBusHandler() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &previousBusHandler);
    });
}

void Register(void* address, std::size_t size) {
    auto begin = reinterpret_cast<std::uintptr_t>(address);
    for (Range& range : mappings) {
        std::uintptr_t free = 0;
        if (range.begin.compare_exchange_strong(free, begin)) {
            range.end.store(begin + size);
            return;
        }
    }
}

void Unregister(void* address) {
    auto begin = reinterpret_cast<std::uintptr_t>(address);
    for (Range& range : mappings)
        if (range.begin.load() == begin) {
            range.end.store(0);
            range.begin.store(0);
        }
}

}  // namespace

Result<std::unique_ptr<MappedFile>> MappedFile::Open(std::string_view dosName, std::size_t maxBytes) {
    YAL_TRY_ASSIGN(auto fd, OpenInput(HostPath(dosName)));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return HostError(errno);
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > maxBytes) return Error{Cp437("Datei ist zu groß"), kFileTooLarge};
    if (size == 0) return std::unique_ptr<MappedFile>(new MappedFile(nullptr, 0));
    InstallBusHandler();
    void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
    if (address == MAP_FAILED) return HostError(errno);
    Register(address, size);
    return std::unique_ptr<MappedFile>(new MappedFile(address, size));
}

MappedFile::~MappedFile() {
    if (!address_) return;
    Unregister(address_);
    ::munmap(address_, size_);
}

}  // namespace yal::platform
