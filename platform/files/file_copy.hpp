#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/result.hpp"

namespace yal::platform {

// Which step of a copy failed; Stopped: the caller's goOn said no.
enum class CopyStep { OpenSource, CreateTarget, Read, Write, Stopped };

struct CopyFailure {
    CopyStep step;
    Error error;
};

// Copies a regular file in blocks of blockSize bytes. The copy is written into a new file
// of its own beside the target and renamed over the target only when it is complete and
// synced, so a failed copy leaves an old target as it was and no partial file behind. A
// source that is no regular file (a FIFO, a device) is refused at once, never waited on.
// The target's name is taken as OutputPath takes it: a symbolic link of the user's own keeps
// the link (the file it points to is replaced); another user's link, a write-protected
// file, a directory, FIFO or device is refused. goOn, where given, is asked after every
// kCopyQuestionBytes copied whether to go on (a user who pressed Esc); a copy stopped so is
// dropped like a failed one.
inline constexpr std::size_t kCopyQuestionBytes = 1 << 20;
std::optional<CopyFailure> CopyFileSafely(std::string_view sourceDosName, std::string_view targetDosName,
                                          std::size_t blockSize = 4096, const std::function<bool()>& goOn = {});

}  // namespace yal::platform
