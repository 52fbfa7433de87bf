#include "platform/memory_info.hpp"

#include <sys/sysinfo.h>

#include <cstdio>

namespace yal::platform {

std::uint64_t AvailableMemoryBytes() {
    // MemAvailable counts the page cache the kernel would give up; sysinfo's free memory
    // alone would make a busy host look nearly full.
    if (std::FILE* meminfo = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        unsigned long long kilobytes = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, meminfo))
            found = std::sscanf(line, "MemAvailable: %llu kB", &kilobytes) == 1;
        std::fclose(meminfo);
        if (found) return static_cast<std::uint64_t>(kilobytes) * 1024;
    }
    struct sysinfo info {};
    if (::sysinfo(&info) != 0) return 0;
    return static_cast<std::uint64_t>(info.freeram) * info.mem_unit;
}

}  // namespace yal::platform
