/*
 * Serves BIOS-style and DOS-style sector calls from the image files or block devices that
 * environment variables name. Each call looks its drive up afresh, works out a geometry or FAT
 * layout, turns the sector address into a path and byte offset, and reads or writes there. Reads
 * share one cached read-only descriptor per path, kept until the services object is destroyed; a
 * write opens the path itself and syncs and closes it before answering. Failures come back as an
 * empty optional, false or the FFh answer, without the host's error code.
 */
#include "platform/disk_services.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <linux/fs.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace yal::platform {
namespace {

constexpr int kBiosSectorSize = 512;

// Little-endian, so the bytes 00 02 give 0x0200 = 512. The caller must make sure that offset + 1
// lies inside the span.
std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(Read16(bytes, offset)) | static_cast<std::uint32_t>(Read16(bytes, offset + 2)) << 16;
}

// A block device has no useful st_size, so its size comes from the kernel by ioctl. Failure
// answers 0, which makes WriteAt refuse any bytes and leaves GuessGeometry with no cylinders.
std::uint64_t SizeOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return 0;
    if (S_ISBLK(info.st_mode)) {
        std::uint64_t bytes = 0;
        if (::ioctl(fd, BLKGETSIZE64, &bytes) == 0) return bytes;
        return 0;
    }
    return static_cast<std::uint64_t>(info.st_size);
}

// True only when the whole buffer was filled: pread may deliver less than asked, and reaching the
// end of the image first is a failure that can leave the buffer partly overwritten.
bool ReadAt(int fd, std::uint64_t offset, std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        ssize_t n = ::pread(fd, buffer.data() + done, buffer.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A failure midway leaves the bytes already written in place, so false does not mean that the
// image is unchanged.
bool WriteAt(const std::string& path, std::uint64_t offset, std::span<const std::uint8_t> buffer) {
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    if (offset + buffer.size() > SizeOf(fd)) {  // a write never grows an image
        ::close(fd);
        return false;
    }
    std::size_t done = 0;
    bool ok = true;
    while (done < buffer.size()) {
        ssize_t n = ::pwrite(fd, buffer.data() + done, buffer.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // EINVAL means that the target does not support syncing, so it is not counted as a failed
    // write.
    if (::fsync(fd) != 0 && errno != EINVAL) ok = false;
    if (::close(fd) != 0) ok = false;
    return ok;
}

// The FAT layout a DOS drive reports, from the volume's boot sector.
struct VolumeLayout {
    std::uint16_t bytesPerSector = 0;
    std::uint8_t sectorsPerCluster = 0;
    std::uint32_t clusters = 0;
};

// For a 1.44 MB diskette with 1 reserved sector, 2 tables of 9 sectors and 224 root entries, the
// root takes 224 × 32 / 512 = 14 sectors and data starts at 1 + 18 + 14 = 33. Its 2880 sectors
// then leave 2847 clusters of one sector.
std::optional<VolumeLayout> LayoutFromBootSector(std::span<const std::uint8_t> boot) {
    VolumeLayout layout;
    layout.bytesPerSector = Read16(boot, 11);
    layout.sectorsPerCluster = boot[13];
    std::uint16_t reserved = Read16(boot, 14);
    std::uint8_t tables = boot[16];
    std::uint16_t rootEntries = Read16(boot, 17);
    std::uint32_t total = Read16(boot, 19);
    // A volume too large for the 16-bit sector count has zero there and keeps its count in the
    // 32-bit field.
    if (total == 0) total = Read32(boot, 32);
    std::uint16_t sectorsPerTable = Read16(boot, 22);
    std::uint16_t bps = layout.bytesPerSector;
    bool powerOfTwo = bps >= 128 && bps <= 4096 && (bps & (bps - 1)) == 0;
    // The sector and cluster sizes are divisors below, so zero must not get past here. FAT32
    // volumes have zero in this 16-bit table size and therefore get no layout.
    if (!powerOfTwo || layout.sectorsPerCluster == 0 || tables == 0 || sectorsPerTable == 0) return std::nullopt;
    std::uint32_t rootSectors = (static_cast<std::uint32_t>(rootEntries) * 32 + bps - 1) / bps;
    std::uint32_t dataStart = reserved + static_cast<std::uint32_t>(tables) * sectorsPerTable + rootSectors;
    // The subtraction below is unsigned and would wrap to a huge cluster count if the data area
    // began at or past the end.
    if (total <= dataStart) return std::nullopt;
    layout.clusters = (total - dataStart) / layout.sectorsPerCluster;
    return layout;
}

struct BiosDisk {
    std::string path;
    DiskGeometry geometry;
};

class HostDiskServices : public DiskServices {
public:
    ~HostDiskServices() override {
        for (auto& [path, fd] : readers_) ::close(fd);
    }

    std::optional<DriveParameterRegisters> GetDriveParameters(int biosDrive) override {
        auto disk = OpenBiosDisk(biosDrive);
        if (!disk) return std::nullopt;
        const DiskGeometry& g = disk->geometry;
        // Ten bits carry the highest cylinder, so at most 1024 cylinders are reported. With 615
        // cylinders and 17 sectors the highest is 614 = 0x266: its low byte 0x66 goes to CH, and
        // its top two bits, shifted to 0x80, join 17 in CL as 0x91.
        int highestCylinder = std::min(g.cylinders, 1024) - 1;
        DriveParameterRegisters registers;
        registers.dh = static_cast<std::uint8_t>((g.heads - 1) & 0x3F);
        registers.cl = static_cast<std::uint8_t>((g.sectorsPerTrack & 0x3F) | ((highestCylinder >> 2) & 0xC0));
        registers.ch = static_cast<std::uint8_t>(highestCylinder & 0xFF);
        return registers;
    }

    bool ReadBiosSector(int biosDrive, int cylinder, int head, int sector, std::span<std::uint8_t> buffer) override {
        auto offset = BiosOffset(biosDrive, cylinder, head, sector, buffer.size());
        if (!offset) return false;
        int fd = Reader(offset->first);
        return fd >= 0 && ReadAt(fd, offset->second, buffer.first(kBiosSectorSize));
    }

    bool WriteBiosSector(int biosDrive, int cylinder, int head, int sector,
                         std::span<const std::uint8_t> buffer) override {
        auto offset = BiosOffset(biosDrive, cylinder, head, sector, buffer.size());
        // BiosOffset has already refused a buffer shorter than one sector, which first() relies
        // on.
        return offset && WriteAt(offset->first, offset->second, buffer.first(kBiosSectorSize));
    }

    AllocationInformation GetAllocationInformation(int driveIndex) override {
        AllocationInformation info;
        auto layout = Layout(driveIndex);
        if (!layout) return info;
        info.al = layout->sectorsPerCluster;
        info.cx = layout->bytesPerSector;
        // DX has 16 bits; a larger cluster count is reported as 65535 instead of wrapping to a
        // small one.
        info.dx = static_cast<std::uint16_t>(std::min<std::uint32_t>(layout->clusters, 0xFFFF));
        return info;
    }

    bool ReadLogicalSectors(int driveIndex, AbsoluteForm form, std::uint32_t firstSector, std::uint16_t count,
                            std::span<std::uint8_t> buffer) override {
        auto place = LogicalPlace(driveIndex, form, firstSector, count, buffer.size());
        if (!place) return false;
        int fd = Reader(place->path);
        return fd >= 0 && ReadAt(fd, place->offset, buffer.first(place->length));
    }

    bool WriteLogicalSectors(int driveIndex, AbsoluteForm form, std::uint32_t firstSector, std::uint16_t count,
                             std::span<const std::uint8_t> buffer) override {
        auto place = LogicalPlace(driveIndex, form, firstSector, count, buffer.size());
        return place && WriteAt(place->path, place->offset, buffer.first(place->length));
    }

private:
    // A checked logical request as a byte range: the length is count × bytes per sector and never
    // exceeds the caller's buffer.
    struct Place {
        std::string path;
        std::uint64_t offset;
        std::size_t length;
    };

    // Index 2 reads YAL_DISK_C. An index outside 0-25 and an unset variable both give an empty
    // path, which Layout takes as no drive.
    static std::string VolumePath(int driveIndex) {
        if (driveIndex < 0 || driveIndex > 25) return {};
        std::string variable = std::string("YAL_DISK_") + static_cast<char>('A' + driveIndex);
        const char* value = std::getenv(variable.c_str());
        return value ? value : "";
    }

    // Read access keeps one read-only descriptor per image for the run: a scan reads
    // cluster after cluster, and opening the image for each would cost more than the read.
    int Reader(const std::string& path) {
        auto found = readers_.find(path);
        if (found != readers_.end()) return found->second;
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // A failed open is not remembered, so a later call tries the path again.
        if (fd >= 0) readers_.emplace(path, fd);
        return fd;
    }

    // The boot sector is read again on each call, so a changed layout counts from the next request
    // on.
    std::optional<VolumeLayout> Layout(int driveIndex) {
        std::string path = VolumePath(driveIndex);
        if (path.empty()) return std::nullopt;
        int fd = Reader(path);
        if (fd < 0) return std::nullopt;
        std::array<std::uint8_t, 512> boot{};
        if (!ReadAt(fd, 0, boot)) return std::nullopt;
        return LayoutFromBootSector(boot);
    }

    // The end of the volume is not checked here: past the end of the image ReadAt runs out of data
    // and WriteAt refuses by size.
    std::optional<Place> LogicalPlace(int driveIndex, AbsoluteForm form, std::uint32_t firstSector,
                                      std::uint16_t count, std::size_t bufferSize) {
        auto layout = Layout(driveIndex);
        if (!layout || count == 0) return std::nullopt;
        // The small form carries only 16 bits, so sector 0x10005 addresses sector 5.
        if (form == AbsoluteForm::Small) firstSector &= 0xFFFF;
        std::size_t length = static_cast<std::size_t>(count) * layout->bytesPerSector;
        if (bufferSize < length) return std::nullopt;
        std::string path = VolumePath(driveIndex);
        return Place{path, static_cast<std::uint64_t>(firstSector) * layout->bytesPerSector, length};
    }

    std::optional<BiosDisk> OpenBiosDisk(int biosDrive) {
        bool valid = (biosDrive >= 0 && biosDrive <= 9) || biosDrive == 128 || biosDrive == 129;
        if (!valid) return std::nullopt;
        std::string variable = "YAL_BIOSDISK_" + std::to_string(biosDrive);
        const char* value = std::getenv(variable.c_str());
        if (!value || !*value) return std::nullopt;
        BiosDisk disk;
        disk.path = value;
        // Must come before the open, because it cuts the geometry off the path that Reader is
        // given.
        std::optional<DiskGeometry> given = SplitGeometry(disk.path);
        int fd = Reader(disk.path);
        if (fd < 0) return std::nullopt;
        if (given) {
            disk.geometry = *given;
        } else {
            std::array<std::uint8_t, 512> first{};
            // An unreadable first sector is treated as one without a partition table, so the guess
            // rests on the size alone.
            if (!ReadAt(fd, 0, first)) first.fill(0);
            disk.geometry = GuessGeometry(SizeOf(fd), first);
        }
        // A guess for an image smaller than one cylinder has zero cylinders and ends here as no
        // drive.
        if (disk.geometry.cylinders < 1 || disk.geometry.heads < 1 || disk.geometry.sectorsPerTrack < 1)
            return std::nullopt;
        return disk;
    }

    // Removes a trailing ":C/H/S" from the path and returns that geometry.
    static std::optional<DiskGeometry> SplitGeometry(std::string& path) {
        std::size_t colon = path.rfind(':');
        if (colon == std::string::npos) return std::nullopt;
        std::string suffix = path.substr(colon + 1);
        int c = 0, h = 0, s = 0;
        char extra = 0;
        // The extra %c catches trailing text: "615/4/17" converts three values, "615/4/17x" four.
        // Anything but three leaves the colon and what follows as part of the path.
        if (std::sscanf(suffix.c_str(), "%d/%d/%d%c", &c, &h, &s, &extra) != 3) return std::nullopt;
        // Heads up to 64 and sectors up to 63 are what the six-bit register fields can carry.
        if (c < 1 || h < 1 || h > 64 || s < 1 || s > 63) return std::nullopt;
        path.erase(colon);
        return DiskGeometry{c, h, s};
    }

    std::optional<std::pair<std::string, std::uint64_t>> BiosOffset(int biosDrive, int cylinder, int head, int sector,
                                                                    std::size_t bufferSize) {
        auto disk = OpenBiosDisk(biosDrive);
        if (!disk || bufferSize < kBiosSectorSize) return std::nullopt;
        const DiskGeometry& g = disk->geometry;
        if (cylinder < 0 || cylinder >= g.cylinders || head < 0 || head >= g.heads || sector < 1 ||
            sector > g.sectorsPerTrack)
            return std::nullopt;
        // Sectors count from 1, cylinders and heads from 0. With 2 heads and 18 sectors, cylinder
        // 1, head 1, sector 1 is (1 × 2 + 1) × 18 + 0 = 54, at byte 27648.
        std::uint64_t lba = (static_cast<std::uint64_t>(cylinder) * static_cast<std::uint64_t>(g.heads) +
                             static_cast<std::uint64_t>(head)) * static_cast<std::uint64_t>(g.sectorsPerTrack) +
                            static_cast<std::uint64_t>(sector - 1);
        return std::make_pair(disk->path, lba * kBiosSectorSize);
    }

    std::map<std::string, int> readers_;
};

}  // namespace

// An exact diskette size decides first; otherwise heads and sectors come from the partition table,
// or stay at 16 and 63, and the size gives the cylinders.
DiskGeometry GuessGeometry(std::uint64_t size, std::span<const std::uint8_t> first) {
    struct Diskette {
        std::uint64_t kilobytes;
        DiskGeometry geometry;
    };
    static constexpr std::array<Diskette, 8> kDiskettes = {{
        {160, {40, 1, 8}}, {180, {40, 1, 9}}, {320, {40, 2, 8}}, {360, {40, 2, 9}},
        {720, {80, 2, 9}}, {1200, {80, 2, 15}}, {1440, {80, 2, 18}}, {2880, {80, 2, 36}},
    }};
    for (const Diskette& d : kDiskettes)
        if (size == d.kilobytes * 1024) return d.geometry;

    int heads = 16;
    int sectors = 63;
    if (first.size() >= 512 && first[510] == 0x55 && first[511] == 0xAA) {
        int tableHeads = 0, tableSectors = 0;
        for (int entry = 0; entry < 4; ++entry) {
            std::size_t base = 446 + static_cast<std::size_t>(entry) * 16;
            if (first[base + 4] == 0) continue;  // unused entry
            // Partitions usually end on a cylinder's last head and sector, so the largest end
            // values show the geometry. The end head counts from 0, hence the + 1; the upper two
            // bits of the sector byte belong to the cylinder.
            tableHeads = std::max(tableHeads, first[base + 5] + 1);
            tableSectors = std::max(tableSectors, first[base + 6] & 0x3F);
        }
        if (tableHeads > 0 && tableSectors > 0) {
            heads = tableHeads;
            sectors = tableSectors;
        }
    }
    std::uint64_t perCylinder = static_cast<std::uint64_t>(heads) * static_cast<std::uint64_t>(sectors) * 512;
    // Rounds down: 20 MiB at 16 heads and 63 sectors is 20971520 / 516096, giving 40 cylinders,
    // and the remainder cannot be addressed.
    int cylinders = static_cast<int>(std::min<std::uint64_t>(size / perCylinder, 1024));
    return DiskGeometry{cylinders, heads, sectors};
}

std::unique_ptr<DiskServices> MakeHostDiskServices() { return std::make_unique<HostDiskServices>(); }

}  // namespace yal::platform
