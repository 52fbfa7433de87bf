/*
 * Checks which host objects may be opened as program input and with which DOS error the others are
 * refused. OpenInput is tried directly with host paths, then the readers built for DOS names are
 * held to the same rules. A FIFO without a writer serves as the probe for blocking: an open that
 * waited would hang the test instead of failing it.
 */
#include "platform/files/input_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files/byte_stream.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/host_file.hpp"
#include "platform/testing/program_run.hpp"

namespace yal::platform {
namespace {

class InputFiles : public ::testing::Test {
protected:
    // ReadFileBytes and ByteReader take DOS names, whereas OpenInput takes the host path itself.
    std::string Dos(const std::string& name) const { return DosNameOf(directory_ / name); }
    testing::TemporaryDirectory directory_;
};

// A FIFO named as an input once blocked the program in its open until someone wrote to it.
TEST_F(InputFiles, OnlyARegularFileIsOpenedAndNothingWaits) {
    testing::WriteHostFile(directory_ / "file", "bytes");
    ASSERT_EQ(::mkfifo((directory_ / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(directory_ / "dir");
    struct Case {
        std::filesystem::path path;
        InputKind kind;
        int dosError;  // 0: opened
    };
    // Character devices are refused for both kinds, since FileOrBlockDevice adds block devices
    // only. A directory gives 5, access denied; the other refusals look like a missing file, 2.
    const Case cases[] = {
        {directory_ / "file", InputKind::File, 0},
        {directory_ / "fifo", InputKind::File, 2},
        {directory_ / "fifo", InputKind::FileOrBlockDevice, 2},
        {"/dev/zero", InputKind::File, 2},
        {"/dev/null", InputKind::FileOrBlockDevice, 2},
        {directory_ / "dir", InputKind::File, 5},
        {directory_ / "none", InputKind::File, 2},
    };
    for (const Case& c : cases) {
        auto opened = OpenInput(c.path, c.kind);
        EXPECT_EQ(opened ? 0 : opened.error().code, c.dosError) << c.path;
    }
    EXPECT_FALSE(ReadFileBytes(Dos("fifo")).ok());
    EXPECT_FALSE(ByteReader::Open(Dos("fifo")).ok());
}

TEST_F(InputFiles, ABlockDeviceIsAnInputOnlyWhereAnImageMayBe) {
    std::filesystem::path device;
    // The candidates are only examined with stat here, and the first one that is a block device is
    // used. A machine without any of them skips the test.
    for (const char* candidate : {"/dev/loop0", "/dev/sda", "/dev/vda", "/dev/nvme0n1"}) {
        struct stat info {};
        if (::stat(candidate, &info) == 0 && S_ISBLK(info.st_mode)) {
            device = candidate;
            break;
        }
    }
    if (device.empty()) GTEST_SKIP() << "no block device to look at";
    auto asFile = OpenInput(device, InputKind::File);
    ASSERT_FALSE(asFile.ok());
    EXPECT_EQ(asFile.error().code, 2);
    auto asImage = OpenInput(device, InputKind::FileOrBlockDevice);
    // Opening may be refused by the device's permissions, never by its kind.
    if (!asImage) {
        // Code 2 would mean refused for its kind, as in the File case above. Another code, such as
        // access denied for an ordinary user, is accepted.
        EXPECT_NE(asImage.error().code, 2);
    }
}

TEST_F(InputFiles, AFileBeyondItsBoundIsRefusedBeforeItIsRead) {
    testing::WriteHostFile(directory_ / "big", std::string(1000, 'x'));
    // The bound is inclusive: 1000 bytes pass with a bound of 1000 and fail with 999.
    EXPECT_EQ(ReadFileBytes(Dos("big"), 1000)->size(), 1000u);
    auto refused = ReadFileBytes(Dos("big"), 999);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().code, kFileTooLarge);
}

}  // namespace
}  // namespace yal::platform
