/*
 * Locks a label file with a wait the environment can change, and hands over the notice for a print
 * that has to wait.
 */
#include "label/markolan/label_lock.hpp"

#include <cstdlib>

#include "common/number_text.hpp"
#include "platform/cp437.hpp"

namespace yal::label {

std::chrono::milliseconds LabelLockPatience() {
    constexpr std::chrono::minutes kDefault{10};
    std::int32_t seconds = 0;
    const char* setting = std::getenv("YAL_LABEL_WAIT");
    // Unset, unconvertible and negative values fall back to the default; 0 is accepted and gives a
    // wait of zero.
    if (!setting || ParseNumber32(setting, seconds) != 0 || seconds < 0) return kDefault;
    return std::chrono::seconds(seconds);
}

Result<std::unique_ptr<platform::FileLock>> LockLabelFile(std::string_view labelFileName, Console& console) {
    return platform::FileLock::Acquire(labelFileName, LabelLockPatience(), [&console] {
        console.WriteLine("Labeldatei wird gerade von einem anderen Druck benutzt - warte ...");
    });
}

}  // namespace yal::label
