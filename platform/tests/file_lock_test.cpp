#include "platform/files/file_lock.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "platform/files/dos_path.hpp"
#include "platform/files/file_copy.hpp"
#include "platform/files/host_file.hpp"
#include "platform/files/safe_file_save.hpp"
#include "platform/testing/program_run.hpp"
#include "platform/testing/writer_faults.hpp"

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

// A serial print in another program holds the label file's lock for its whole run: no
// replacement of the file may put a new file under the name meanwhile, or the next run would
// lock that one and print the same numbers again.
TEST_F(FileLocks, NoWriterReplacesAFileWhoseLockAnotherProgramHolds) {
    testing::WriteHostFile(directory_ / "A.LAB", "printing");
    testing::WriteHostFile(directory_ / "OTHER.LAB", "copied");
    struct Writer {
        const char* name;
        std::function<int()> write;  // the DOS error number, 0 when written
    };
    const Writer writers[] = {
        {"safe save", [&] { auto failure = SaveFileSafely(Dos("A.LAB"), "saved", Dos("A.BAK"));
                            return failure ? failure->error.code : 0; }},
        {"replacement", [&] { Status done = ReplaceFileSafely(Dos("A.LAB"), "replaced");
                              return done ? 0 : done.error().code; }},
        {"copy", [&] { auto failure = CopyFileSafely(Dos("OTHER.LAB"), Dos("A.LAB"));
                       return failure ? failure->error.code : 0; }},
    };
    const std::filesystem::path released = directory_ / "released";
    int childEnd = testing::RunDisturbedAfter(
        [&] {
            auto lock = FileLock::Acquire(Dos("A.LAB"), 0ms);
            for (int i = 0; lock.ok() && i < 200 && !std::filesystem::exists(released); ++i)
                std::this_thread::sleep_for(50ms);
        },
        300ms,
        [&] {
            for (const Writer& writer : writers) EXPECT_EQ(writer.write(), kLockViolation) << writer.name;
            testing::WriteHostFile(released, "");
        });
    EXPECT_EQ(childEnd, 0);
    EXPECT_EQ(testing::ReadHostFile(directory_ / "A.LAB"), "printing");
    EXPECT_FALSE(std::filesystem::exists(directory_ / "A.BAK"));
    EXPECT_TRUE(testing::TemporaryNames(directory_.path()).empty());
    for (const Writer& writer : writers) EXPECT_EQ(writer.write(), 0) << writer.name << " once the lock is free";
}

// A program that holds the lock itself (a serial print storing its number) is not kept out.
TEST_F(FileLocks, TheHolderReplacesTheFileItself) {
    testing::WriteHostFile(directory_ / "A.LAB", "old");
    auto lock = FileLock::Acquire(Dos("A.LAB"), 0ms);
    ASSERT_TRUE(lock.ok());
    EXPECT_FALSE(SaveFileSafely(Dos("A.LAB"), "new").has_value());
    EXPECT_EQ(testing::ReadHostFile(directory_ / "A.LAB"), "new");
}

TEST_F(FileLocks, OnlyAFileIsLocked) {
    EXPECT_EQ(FileLock::Acquire(Dos("NONE.LAB"), 0ms).error().code, 2);
    ASSERT_EQ(::mkfifo((directory_ / "FIFO").c_str(), 0600), 0);
    EXPECT_EQ(FileLock::Acquire(Dos("FIFO"), 0ms).error().code, 2);
}

}  // namespace
}  // namespace yal::platform
