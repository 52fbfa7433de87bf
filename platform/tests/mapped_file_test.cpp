#include "platform/files/mapped_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/files/dos_path.hpp"
#include "platform/files/host_file.hpp"
#include "platform/testing/program_run.hpp"

namespace yal::platform {
namespace {

class MappedFiles : public ::testing::Test {
protected:
    std::string Dos(const std::string& name) const { return DosNameOf(directory_ / name); }
    testing::TemporaryDirectory directory_;
};

TEST_F(MappedFiles, AFileIsItsBytesAndOnlyARegularFileWithinTheBoundIsMapped) {
    testing::WriteHostFile(directory_ / "file", "bytes\r\n");
    testing::WriteHostFile(directory_ / "empty", "");
    ASSERT_EQ(::mkfifo((directory_ / "fifo").c_str(), 0600), 0);
    auto file = MappedFile::Open(Dos("file"), 7);
    ASSERT_TRUE(file.ok());
    EXPECT_EQ((*file)->bytes(), "bytes\r\n");
    auto empty = MappedFile::Open(Dos("empty"), 0);
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ((*empty)->bytes(), "");
    EXPECT_EQ(MappedFile::Open(Dos("file"), 6).error().code, kFileTooLarge);
    EXPECT_EQ(MappedFile::Open(Dos("fifo"), 100).error().code, 2);
    EXPECT_EQ(MappedFile::Open(Dos("none"), 100).error().code, 2);
}

// A file cut short by another program while it is mapped would end the program with a bus
// error at the first look behind the cut; it reads as zeros there instead.
TEST_F(MappedFiles, AFileCutShortUnderTheMappingReadsAsZerosBehindTheCut) {
    const std::size_t size = 1 << 20;
    testing::WriteHostFile(directory_ / "cut", std::string(size, 'x'));
    auto file = MappedFile::Open(Dos("cut"), size);
    ASSERT_TRUE(file.ok());
    std::filesystem::resize_file(directory_ / "cut", 4096);
    std::string_view bytes = (*file)->bytes();
    ASSERT_EQ(bytes.size(), size);
    EXPECT_EQ(bytes[0], 'x');
    EXPECT_EQ(bytes[4095], 'x');
    EXPECT_EQ(bytes[size / 2], '\0');
    EXPECT_EQ(bytes[size - 1], '\0');
}

}  // namespace
}  // namespace yal::platform
