#include "platform/file_lock.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "platform/dos_path.hpp"
#include "platform/testing/program_run.hpp"

namespace yal::platform {
namespace {

using namespace std::chrono_literals;

class FileLocks : public ::testing::Test {
protected:
    std::string Dos(const std::string& name) const { return DosNameOf(directory_ / name); }
    testing::TemporaryDirectory directory_;
};

TEST_F(FileLocks, ASecondLockWaitsAndGivesUpWhenPatienceRunsOut) {
    testing::WriteHostFile(directory_ / "A.LAB", "x");
    auto first = FileLock::Acquire(Dos("A.LAB"), 0ms);
    ASSERT_TRUE(first.ok());
    int notices = 0;
    auto second = FileLock::Acquire(Dos("A.LAB"), 250ms, [&notices] { ++notices; });
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.error().code, kLockViolation);
    EXPECT_EQ(notices, 1);
    first->reset();
    EXPECT_TRUE(FileLock::Acquire(Dos("A.LAB"), 0ms).ok());
}

// The holder saves the file safely (a new file renamed over the name) before it lets go:
// the waiting lock must end up on the new file, or a third run would not be kept out.
TEST_F(FileLocks, AFileReplacedWhileWaitingIsLockedUnderItsName) {
    testing::WriteHostFile(directory_ / "A.LAB", "old");
    auto first = FileLock::Acquire(Dos("A.LAB"), 0ms);
    ASSERT_TRUE(first.ok());
    std::thread holder([&] {
        std::this_thread::sleep_for(200ms);
        testing::WriteHostFile(directory_ / "new", "new");
        std::filesystem::rename(directory_ / "new", directory_ / "A.LAB");
        first->reset();
    });
    auto second = FileLock::Acquire(Dos("A.LAB"), 10s);
    holder.join();
    ASSERT_TRUE(second.ok());
    auto third = FileLock::Acquire(Dos("A.LAB"), 0ms);
    ASSERT_FALSE(third.ok());
    EXPECT_EQ(third.error().code, kLockViolation);
}

TEST_F(FileLocks, OnlyAFileIsLocked) {
    EXPECT_EQ(FileLock::Acquire(Dos("NONE.LAB"), 0ms).error().code, 2);
    ASSERT_EQ(::mkfifo((directory_ / "FIFO").c_str(), 0600), 0);
    EXPECT_EQ(FileLock::Acquire(Dos("FIFO"), 0ms).error().code, 2);
}

}  // namespace
}  // namespace yal::platform
