/*
 * Lowers the soft file size limit and ignores SIGXFSZ, which would otherwise end the process at
 * the first write too far; the destructor restores both.
 */
#include "platform/testing/file_size_limit.hpp"

#include <sys/resource.h>

#include <csignal>

namespace yal::testing {

struct FileSizeLimit::Saved {
    struct rlimit limit {};
    struct sigaction signal {};
};

FileSizeLimit::FileSizeLimit(std::size_t bytes) : saved_(std::make_unique<Saved>()) {
    ::getrlimit(RLIMIT_FSIZE, &saved_->limit);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &saved_->signal);
    struct rlimit small = saved_->limit;
    // The hard limit stays, so the destructor may raise the soft one again.
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_->limit);
    ::sigaction(SIGXFSZ, &saved_->signal, nullptr);
}

}  // namespace yal::testing
