#pragma once

#include <string_view>

namespace yal::platform {

// Writes every byte to an open file descriptor, going on after short writes and signals.
// Returns 0, or the errno of the failed write.
int WriteAllToDescriptor(int fd, std::string_view bytes);

}  // namespace yal::platform
