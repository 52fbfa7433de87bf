// Reading runs of clusters with one large read changes nothing a scan finds or reports:
// volumes made by mkfs.fat and mtools (hits across cluster ends, fragmented and deleted
// files, slack) scanned with every read held to one cluster, as the scanner read them
// before, give the same hits in the same order and the same report files.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/console.hpp"
#include "disk/clustrax/clustrax.hpp"
#include "platform/testing/fixed_clock.hpp"
#include "platform/testing/recording_speaker.hpp"
#include "platform/clock.hpp"
#include "platform/terminal/headless_terminal.hpp"
#include "platform/terminal/input_event.hpp"
#include "platform/machine.hpp"
#include "platform/speaker.hpp"
#include "platform/testing/program_run.hpp"

namespace yal {
namespace {

using testing::ReadHostFile;
using testing::RunShell;

// The host's disks, with reads in the data area of more than most sectors at once refused,
// as a disk may refuse a read, and the sectors in bad failing wherever they are read; it
// counts the reads.
class LimitedDisks : public platform::DiskServices {
public:
    LimitedDisks(std::uint32_t dataStart, std::uint16_t most, std::set<std::uint32_t> bad)
        : host_(platform::MakeHostDiskServices()), dataStart_(dataStart), most_(most), bad_(std::move(bad)) {}

    std::optional<platform::DriveParameterRegisters> GetDriveParameters(int drive) override {
        return host_->GetDriveParameters(drive);
    }
    bool ReadBiosSector(int drive, int c, int h, int s, std::span<std::uint8_t> buffer) override {
        return host_->ReadBiosSector(drive, c, h, s, buffer);
    }
    bool WriteBiosSector(int drive, int c, int h, int s, std::span<const std::uint8_t> buffer) override {
        return host_->WriteBiosSector(drive, c, h, s, buffer);
    }
    platform::AllocationInformation GetAllocationInformation(int drive) override {
        return host_->GetAllocationInformation(drive);
    }
    bool ReadLogicalSectors(int drive, platform::AbsoluteForm form, std::uint32_t first, std::uint16_t count,
                            std::span<std::uint8_t> buffer) override {
        largestRead = std::max(largestRead, count);
        if (first >= dataStart_ && count > most_) return false;
        for (std::uint32_t sector : bad_)
            if (sector >= first && sector < first + count) return false;
        return host_->ReadLogicalSectors(drive, form, first, count, buffer);
    }
    bool WriteLogicalSectors(int, platform::AbsoluteForm, std::uint32_t, std::uint16_t,
                             std::span<const std::uint8_t>) override {
        return false;
    }
    std::uint16_t largestRead = 0;

private:
    std::unique_ptr<platform::DiskServices> host_;
    std::uint32_t dataStart_;
    std::uint16_t most_;
    std::set<std::uint32_t> bad_;
};

struct Scan {
    int exitCode;
    std::string clusterList;
    std::string result;
    std::uint16_t largestRead;
};

class ClusterRuns : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"mkfs.fat", "mcopy", "fsstat", "istat", "ifind", "python3"})
            if (!testing::ToolAvailable(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    std::string Volume(const std::string& kind) {
        std::string image = (directory_ / ("fat" + kind + ".img")).string();
        EXPECT_EQ(RunShell(std::string(YAL_SOURCE_DIR) + "/disk/clustrax/tests/make_scan_volume.sh " + image + " " + kind), 0);
        return image;
    }
    Scan Run(const std::string& image, std::uint16_t mostSectors, std::set<std::uint32_t> bad = {}) {
        testing::EnvironmentVariable disk("YAL_DISK_C", image);
        testing::WorkingDirectory here(directory_.path());
        LimitedDisks disks(DataStart(image), mostSectors, std::move(bad));
        platform::RecordingSpeaker speaker;
        platform::FixedClock clock;
        platform::HeadlessTerminal terminal;
        terminal.PushKey(platform::key::Enter);  // the reports into the working directory
        platform::CellScreen screen;
        platform::MachineOverride machine({nullptr, &speaker, &clock, &terminal, &screen, &disks});
        Console console(ConsoleLayout::FullScreen);
        int exitCode = clustrax::RunClustrax({"/s", "/n", "/z", "/u", "c", "KLAUSMARKE"}, console, 1 << 24);
        return {exitCode, ReadHostFile(directory_ / "CLUSTRAX.cls"), ReadHostFile(directory_ / "CLUSTRAX.fnd"), disks.largestRead};
    }
    static std::uint8_t BootByte(const std::string& image, std::size_t at) {
        return static_cast<std::uint8_t>(ReadHostFile(image).at(at));
    }
    static std::uint16_t SectorsPerCluster(const std::string& image) { return BootByte(image, 13); }
    // Reserved sectors, the tables and the root directory come before the first cluster.
    static std::uint32_t DataStart(const std::string& image) {
        auto word = [&](std::size_t at) { return std::uint32_t{BootByte(image, at)} | std::uint32_t{BootByte(image, at + 1)} << 8; };
        const std::uint32_t sectorSize = word(11);
        return word(14) + BootByte(image, 16) * word(22) + (word(17) * 32 + sectorSize - 1) / sectorSize;
    }
    testing::TemporaryDirectory directory_;
};

TEST_F(ClusterRuns, HitsOrderAndReportsAreThoseOfOneReadPerCluster) {
    for (const char* kind : {"12", "12-8MB", "16"}) {
        std::string image = Volume(kind);
        const std::uint16_t perCluster = SectorsPerCluster(image);
        // One cluster that cannot be read, in the middle of a run: only it is passed over.
        for (std::set<std::uint32_t> bad : {std::set<std::uint32_t>{}, std::set<std::uint32_t>{40}}) {
            Scan single = Run(image, perCluster, bad);
            Scan runs = Run(image, 0xFFFF, bad);
            ASSERT_EQ(single.exitCode, 0) << kind;
            EXPECT_EQ(runs.exitCode, 0) << kind;
            EXPECT_NE(single.result.find("KLAUSMARKE"), std::string::npos) << kind;
            EXPECT_EQ(runs.clusterList, single.clusterList) << kind;
            EXPECT_EQ(runs.result, single.result) << kind << ", bad sectors: " << bad.size();
            EXPECT_GT(runs.largestRead, 8 * perCluster) << kind;
        }
    }
}

}  // namespace
}  // namespace yal
