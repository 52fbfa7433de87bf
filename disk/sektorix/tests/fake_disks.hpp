/*
 * Simulates the platform's disk services for tests: the Add calls describe the drives, and sector
 * reads and writes leave a record for the test to compare. Reads return bytes derived from the
 * sector number, not what was written, so a write followed by a read does not give the data back.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/disk/disk_services.hpp"

namespace yal::sektorix::testing {

// Drives in memory that remember how they were called.
class FakeDisks : public platform::DiskServices {
public:
    struct BiosCall {
        int cylinder, head, sector;
        friend bool operator==(const BiosCall&, const BiosCall&) = default;
    };

    // A logical drive with `clusters` clusters of one sector each.
    void AddLogicalDrive(int index, std::uint16_t bytesPerSector, std::uint8_t sectorsPerCluster,
                         std::uint16_t clusters) {
        // Adding an index again replaces its drive, which lets a test shrink it.
        logical[index] = platform::AllocationInformation{sectorsPerCluster, bytesPerSector, clusters};
    }
    void AddBiosDrive(int number, int heads, int sectorsPerTrack, int cylinders) {
        int highest = cylinders - 1;
        // Packed like the BIOS answer: the highest cylinder's low eight bits fill the last byte,
        // its top two sit above the sector count. With 980 cylinders and 17 sectors, 979 is 3D3h,
        // which gives D1h and D3h.
        bios[number] = platform::DriveParameterRegisters{
            static_cast<std::uint8_t>(heads - 1),
            static_cast<std::uint8_t>(sectorsPerTrack | ((highest >> 2) & 0xC0)),
            static_cast<std::uint8_t>(highest & 0xFF)};
    }

    std::optional<platform::DriveParameterRegisters> GetDriveParameters(int biosDrive) override {
        auto found = bios.find(biosDrive);
        if (found == bios.end()) return std::nullopt;
        return found->second;
    }
    bool ReadBiosSector(int, int cylinder, int head, int sector, std::span<std::uint8_t> buffer) override {
        biosCalls.push_back({cylinder, head, sector});
        std::fill(buffer.begin(), buffer.end(), static_cast<std::uint8_t>(sector));
        return true;
    }
    bool WriteBiosSector(int, int cylinder, int head, int sector, std::span<const std::uint8_t>) override {
        biosCalls.push_back({cylinder, head, sector});
        return true;
    }
    platform::AllocationInformation GetAllocationInformation(int driveIndex) override {
        auto found = logical.find(driveIndex);
        // An unknown drive gives an empty record instead of an error.
        return found == logical.end() ? platform::AllocationInformation{} : found->second;
    }
    bool ReadLogicalSectors(int, platform::AbsoluteForm form, std::uint32_t first, std::uint16_t,
                            std::span<std::uint8_t> buffer) override {
        forms.push_back(form);
        // The whole buffer gets the first sector's low byte, even in a read of several sectors.
        std::fill(buffer.begin(), buffer.end(), static_cast<std::uint8_t>(first));
        return !failReads;
    }
    bool WriteLogicalSectors(int, platform::AbsoluteForm form, std::uint32_t first, std::uint16_t,
                             std::span<const std::uint8_t> buffer) override {
        forms.push_back(form);
        // Keyed by the first sector of the call, so a run of 128 sectors is one entry.
        written[first].assign(buffer.begin(), buffer.end());
        return true;
    }

    std::map<int, platform::AllocationInformation> logical;
    std::map<int, platform::DriveParameterRegisters> bios;
    std::vector<BiosCall> biosCalls;
    std::vector<platform::AbsoluteForm> forms;
    std::map<std::uint32_t, std::vector<std::uint8_t>> written;
    bool failReads = false;
};

}  // namespace yal::sektorix::testing
