/*
 * Closes a held descriptor on destruction or before taking over another.
 */
#include "platform/files/file_descriptor.hpp"

#include <unistd.h>

namespace yal::platform {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this test a self-move would keep a descriptor just closed.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

}  // namespace yal::platform
