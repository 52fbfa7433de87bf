/*
 * Loops over write until the view is empty, dropping what the kernel has taken: 10 bytes of which
 * 4 went out continue with 6.
 */
#include "platform/files/descriptor_io.hpp"

#include <unistd.h>

#include <cerrno>

namespace yal::platform {

int WriteAllToDescriptor(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace yal::platform
