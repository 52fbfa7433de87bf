/*
 * Builds small FAT images in memory and serves them through the disk services interface, so that
 * code written for a real drive can run on them. A builder lays out the boot sector fields first,
 * since the places of the root directory and the clusters are worked out from them, and then takes
 * table entries, chains and directory entries in any order. The finished bytes are copied into a
 * disk, which answers logical sector reads and records how it was asked.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/disk_services.hpp"

namespace yal::fat::testing {

// A volume in memory for the tests and the fuzz target: the disk services of drive A
// answer from its bytes, sector by sector, and fail beyond them.
class MemoryDisk : public platform::DiskServices {
public:
    MemoryDisk(std::vector<std::uint8_t> image, std::uint32_t sectorSize) : image_(std::move(image)), sectorSize_(sectorSize) {}

    std::optional<platform::DriveParameterRegisters> GetDriveParameters(int) override { return std::nullopt; }
    bool ReadBiosSector(int, int, int, int, std::span<std::uint8_t>) override { return false; }
    bool WriteBiosSector(int, int, int, int, std::span<const std::uint8_t>) override { return false; }
    platform::AllocationInformation GetAllocationInformation(int) override { return {}; }
    bool ReadLogicalSectors(int drive, platform::AbsoluteForm form, std::uint32_t first, std::uint16_t count,
                            std::span<std::uint8_t> buffer) override {
        // Counted before the checks, so refused reads show up in reads and forms too.
        ++reads;
        forms.push_back(form);
        // Worked out in 64 bits, because a large first sector times the sector size would wrap in
        // 32 bits and could land inside the image.
        std::uint64_t offset = static_cast<std::uint64_t>(first) * sectorSize_;
        std::uint64_t length = static_cast<std::uint64_t>(count) * sectorSize_;
        // A read is all or nothing: with 64 sectors of 512 bytes, two sectors from 63 on end at
        // 33280, past 32768, and the buffer stays untouched.
        if (drive != 0 || buffer.size() < length || offset + length > image_.size()) return false;
        std::memcpy(buffer.data(), image_.data() + offset, length);
        return true;
    }
    bool WriteLogicalSectors(int, platform::AbsoluteForm, std::uint32_t, std::uint16_t,
                             std::span<const std::uint8_t>) override {
        return false;  // the scanner never writes
    }

    int DosMajorVersion() const override { return dosMajorVersion; }

    long reads = 0;
    std::vector<platform::AbsoluteForm> forms;
    // Volume::Load reads the boot sector in packet form from version 4 on and in the small form
    // below it; a test can set this to choose.
    int dosMajorVersion = 6;

private:
    std::vector<std::uint8_t> image_;
    std::uint32_t sectorSize_;
};

// Builds small FAT volumes byte by byte: 512-byte sectors, one sector per cluster, one
// reserved sector, one table, 16 root entries (one sector) unless told otherwise.
class VolumeBuilder {
public:
    explicit VolumeBuilder(std::uint32_t totalSectors = 64, std::uint16_t sectorsPerTable = 1,
                           std::uint16_t rootEntries = 16, std::uint8_t sectorsPerCluster = 1)
        : bytes_(static_cast<std::size_t>(totalSectors) * 512, 0) {
        Put16(11, 512);
        bytes_[13] = sectorsPerCluster;
        Put16(14, 1);
        bytes_[16] = 1;
        Put16(17, rootEntries);
        // From 65536 sectors on the 16-bit field stays 0, which makes the loader use the 32-bit
        // count and the packet form.
        if (totalSectors < 65536)
            Put16(19, static_cast<std::uint16_t>(totalSectors));
        else
            Put32(32, totalSectors);
        bytes_[21] = 0xF8;
        Put16(22, sectorsPerTable);
        // FAT's own rule: 4085 data clusters or more take 16-bit entries.
        sixteenBit_ = (totalSectors - DataStart()) / sectorsPerCluster >= 4085;
        SetEntry(0, 0xFFF8);
        SetEntry(1, 0xFFFF);
    }

    std::uint32_t RootStart() const { return 1u + Get16(22); }
    // The root directory is rounded up to whole sectors. By default the root starts at sector 2
    // and takes 16 * 32 = 512 bytes, so the data starts at sector 3.
    std::uint32_t DataStart() const { return RootStart() + (Get16(17) * 32u + 511) / 512; }
    // Clusters are numbered from 2, so a smaller number would wrap; by default cluster 2 lies at
    // byte 1536.
    std::size_t ClusterOffset(std::uint32_t cluster) const {
        return (static_cast<std::size_t>(cluster - 2) * bytes_[13] + DataStart()) * 512;
    }

    // Table entry n, written in the width the volume's size gives.
    void SetEntry(std::uint32_t n, std::uint16_t value) {
        std::size_t table = 512;
        if (sixteenBit_) {
            Put16(table + n * 2, value);
            return;
        }
        // Two 12-bit entries share three bytes. With ABCh, entry 2 puts BCh in byte 515 and Ah in
        // the low half of 516; entry 3 puts Ch in the high half of 516 and ABh in 517. The masks
        // keep the neighbour's half.
        std::size_t at = table + n * 3 / 2;
        unsigned v = value & 0x0FFF;
        if (n % 2 == 0) {
            bytes_[at] = static_cast<std::uint8_t>(v);
            bytes_[at + 1] = static_cast<std::uint8_t>((bytes_[at + 1] & 0xF0) | (v >> 8));
        } else {
            bytes_[at] = static_cast<std::uint8_t>((bytes_[at] & 0x0F) | (v << 4));
            bytes_[at + 1] = static_cast<std::uint8_t>(v >> 4);
        }
    }
    // Links each cluster to the next and ends the last: 5, 6, 7 gives 5 to 6, 6 to 7 and an end
    // mark in 7. The list needs at least one cluster.
    void Chain(std::initializer_list<std::uint32_t> clusters) {
        const std::uint32_t* c = clusters.begin();
        for (; c + 1 < clusters.end(); ++c) SetEntry(*c, static_cast<std::uint16_t>(c[1]));
        SetEntry(*c, 0xFFFF);
    }

    // A directory entry; where is the byte offset of the directory piece, slot 0-based.
    void Entry(std::size_t where, std::size_t slot, std::string_view name11, std::uint8_t attribute,
               std::uint16_t firstCluster, std::uint32_t size = 0) {
        std::size_t at = where + slot * 32;
        // Exactly 11 bytes are copied, so the name must be padded with spaces and has no dot.
        std::memcpy(bytes_.data() + at, name11.data(), 11);
        bytes_[at + 11] = attribute;
        Put16(at + 26, firstCluster);
        Put32(at + 28, size);
    }
    void RootEntry(std::size_t slot, std::string_view name11, std::uint8_t attribute, std::uint16_t firstCluster,
                   std::uint32_t size = 0) {
        Entry(RootStart() * 512, slot, name11, attribute, firstCluster, size);
    }
    void DirEntry(std::uint32_t cluster, std::size_t slot, std::string_view name11, std::uint8_t attribute,
                  std::uint16_t firstCluster, std::uint32_t size = 0) {
        Entry(ClusterOffset(cluster), slot, name11, attribute, firstCluster, size);
    }
    void Write(std::size_t offset, std::string_view data) { std::memcpy(bytes_.data() + offset, data.data(), data.size()); }

    void Put16(std::size_t at, std::uint16_t v) {
        bytes_[at] = static_cast<std::uint8_t>(v);
        bytes_[at + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    void Put32(std::size_t at, std::uint32_t v) {
        Put16(at, static_cast<std::uint16_t>(v));
        Put16(at + 2, static_cast<std::uint16_t>(v >> 16));
    }
    std::uint16_t Get16(std::size_t at) const { return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8); }

    std::vector<std::uint8_t>& bytes() { return bytes_; }
    // The disk gets its own copy; later changes to the builder don't reach it.
    MemoryDisk Disk() const { return MemoryDisk(bytes_, 512); }

private:
    std::vector<std::uint8_t> bytes_;
    // Fixed by the constructor; changing the boot sector through bytes() afterwards doesn't alter
    // the width SetEntry writes.
    bool sixteenBit_ = false;
};

}  // namespace yal::fat::testing
