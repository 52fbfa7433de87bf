// The font workshop writes a fresh mask and the font data file a mask converts into: a kill
// at any moment, a full disk, a write-protected directory, or one that vanished before or
// moves away during the write must leave the file as it was or as the write made it, never
// half and never missing, and a failed write must say so.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "font/mask_file.hpp"
#include "font/workshop_files.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/testing/writer_fault_contract.hpp"

namespace yal::font {
namespace {

namespace fs = std::filesystem;
using yal::testing::LeftoverNames;
using yal::testing::WriteHostFile;
using yal::testing::WriterFaultContract;

// A mask kept in a directory of its own, so that a fault of the working directory, where
// the data file goes, reaches the write and not the read.
const std::string& MaskSource() {
    static yal::testing::TemporaryDirectory directory;
    static const std::string name = [] {
        WriteHostFile(directory / "FNTP#65.FNT", NewMaskBytes(true, 'P', "#65"));
        return platform::DosNameOf(directory / "FNTP#65.FNT");
    }();
    return name;
}

// One writer of the workshop: the file it writes into the working directory, and the write
// itself (true when it reported success), as the workshop's commands call it.
struct Writer {
    const char* name;
    const char* fileName;
    std::function<bool()> write;
};

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

const Writer kWriters[] = {
    {"mask", "FNTP#65.FNT", [] { return WriteNewMask("FNTP#65.FNT", true, 'P', "#65").ok(); }},
    {"font_data", "FNTP#65.DAT",
     [] {
         return ConvertMaskFile(MaskSource(), "FNTP#65.DAT", 'P', "#65", {}).outcome ==
                MaskFileConversion::Outcome::Written;
     }},
};

constexpr const char* kOld = "the file as it was\r\n";

// The workshop's writers as its commands call them: relative names in the working directory.
yal::testing::WriterCase Contract(const Writer& writer) {
    yal::testing::WriterCase contract;
    contract.name = writer.name;
    std::string fileName = writer.fileName;
    contract.setUp = [fileName](const fs::path& directory) {
        (void)MaskSource();  // made before a disk is full
        WriteHostFile(directory / fileName, kOld);
    };
    contract.outputs = {{fileName, kOld}};
    auto write = writer.write;
    contract.work = [write](const fs::path&) { return write(); };
    contract.inDirectory = true;
    contract.movedAwayEnded = [](int exitCode) {
        EXPECT_TRUE(exitCode == 0 || exitCode == 1) << "the writer crashed: " << exitCode;
    };
    contract.kills = 250;
    contract.leastKilled = 26;
    contract.diskBytes = 16 * 1024;
    return contract;
}

std::vector<yal::testing::WriterCase> Contracts() {
    std::vector<yal::testing::WriterCase> contracts;
    for (const Writer& writer : kWriters) contracts.push_back(Contract(writer));
    return contracts;
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterFaultContract, ::testing::ValuesIn(Contracts()), yal::testing::WriterTestName);

class WorkshopFileFaults : public ::testing::TestWithParam<Writer> {
protected:
    yal::testing::TemporaryDirectory directory_;
    const fs::path work_ = directory_ / "work";
};

TEST_P(WorkshopFileFaults, AWorkingDirectoryRemovedBeforeTheWriteIsReported) {
    fs::create_directory(work_);
    yal::testing::WorkingDirectory here(work_);
    fs::remove(work_);
    EXPECT_FALSE(GetParam().write());
    EXPECT_FALSE(fs::exists(work_));
    EXPECT_EQ(LeftoverNames(directory_.path(), {}), std::vector<std::string>{}) << "a file written elsewhere";
}

INSTANTIATE_TEST_SUITE_P(Writers, WorkshopFileFaults, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace yal::font
