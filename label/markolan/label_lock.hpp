#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "common/console.hpp"
#include "platform/files/file_lock.hpp"

namespace yal::label {

// How long a serial print waits for another print of the same label file: YAL_LABEL_WAIT
// seconds, else ten minutes (a long run on a slow printer may take that long).
std::chrono::milliseconds LabelLockPatience();

// Locks the label file for a serial print, so that two runs on one label file (two
// workstations on one share) never print the same serial numbers: the second run waits,
// saying so on the console, and reads the label file only once the first has stored its
// number. An error with kLockViolation when the wait ran out.
Result<std::unique_ptr<platform::FileLock>> LockLabelFile(std::string_view labelFileName, Console& console);

}  // namespace yal::label
