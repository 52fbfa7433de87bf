#include "platform/terminal/posix_terminal.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>

namespace yal::platform {
namespace {

// Standard input replaced by an input that has ended, as a hung-up terminal is.
class EndedInput {
public:
    EndedInput() : saved_(::dup(STDIN_FILENO)) {
        int ended = ::open("/dev/null", O_RDONLY);
        ::dup2(ended, STDIN_FILENO);
        ::close(ended);
    }
    ~EndedInput() {
        ::dup2(saved_, STDIN_FILENO);
        ::close(saved_);
    }
    EndedInput(const EndedInput&) = delete;
    EndedInput& operator=(const EndedInput&) = delete;

private:
    int saved_;
};

// Once the terminal is gone nothing more will come; the event loop must still wait out
// each poll instead of spinning through them, while a wait for a key (for ever) ends.
TEST(PosixTerminal, EndedInputWaitsOutEachPollButNeverForEver) {
    EndedInput ended;
    auto terminal = MakePosixTerminal();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(terminal->Poll(20));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_FALSE(terminal->Poll(-1));
}

}  // namespace
}  // namespace yal::platform
