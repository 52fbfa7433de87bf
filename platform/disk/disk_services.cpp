#include "platform/disk/disk_services.hpp"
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

#include "platform/cp437.hpp"
#include "platform/files/input_file.hpp"
#include "platform/little_endian.hpp"

namespace yal::platform {
namespace {

constexpr int kBiosSectorSize = 512;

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

bool WriteAt(int fd, std::uint64_t offset, std::span<const std::uint8_t> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        ssize_t n = ::pwrite(fd, buffer.data() + done, buffer.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads as much of buffer as the file holds from offset on; the number of bytes read.
std::size_t ReadUpTo(int fd, std::uint64_t offset, std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        ssize_t n = ::pread(fd, buffer.data() + done, buffer.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// An image opened for writing: its size is fixed when it is opened, because a write never
// grows an image.
struct Writer {
    int fd = -1;
    std::uint64_t size = 0;
};

bool FlushAndClose(int fd) {
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    return ::close(fd) == 0 && ok;
}

// The FAT layout a DOS drive reports, from the volume's boot sector.
struct VolumeLayout {
    std::uint16_t bytesPerSector = 0;
    std::uint8_t sectorsPerCluster = 0;
    std::uint32_t clusters = 0;
    std::uint32_t totalSectors = 0;  // of the whole volume, boot sector included
    // A boot sector that names no FAT12 or FAT16 layout (damaged, FAT32, a partition table)
    // gives no allocation information, but its sectors can still be read as 512-byte ones,
    // so that a program can look at sector 0 and say what is wrong with it.
    bool fat = true;
    std::string path;  // the image or device, as YAL_DISK_<letter> named it at the first use
};

constexpr std::uint16_t kRawSectorSize = 512;

VolumeLayout RawLayout(std::uint64_t imageBytes) {
    VolumeLayout layout;
    layout.bytesPerSector = kRawSectorSize;
    layout.totalSectors = static_cast<std::uint32_t>(std::min<std::uint64_t>(imageBytes / kRawSectorSize, 0xFFFFFFFF));
    layout.fat = false;
    return layout;
}

std::optional<VolumeLayout> LayoutFromBootSector(std::span<const std::uint8_t> boot) {
    VolumeLayout layout;
    layout.bytesPerSector = Read16(boot, 11);
    layout.sectorsPerCluster = boot[13];
    std::uint16_t reserved = Read16(boot, 14);
    std::uint8_t tables = boot[16];
    std::uint16_t rootEntries = Read16(boot, 17);
    std::uint32_t total = Read16(boot, 19);
    if (total == 0) total = Read32(boot, 32);
    std::uint16_t sectorsPerTable = Read16(boot, 22);
    std::uint16_t bps = layout.bytesPerSector;
    bool powerOfTwo = bps >= 128 && bps <= 4096 && (bps & (bps - 1)) == 0;
    if (!powerOfTwo || layout.sectorsPerCluster == 0 || tables == 0 || sectorsPerTable == 0) return std::nullopt;
    std::uint32_t rootSectors = (static_cast<std::uint32_t>(rootEntries) * 32 + bps - 1) / bps;
    std::uint32_t dataStart = reserved + static_cast<std::uint32_t>(tables) * sectorsPerTable + rootSectors;
    if (total < dataStart) return std::nullopt;
    layout.clusters = (total - dataStart) / layout.sectorsPerCluster;
    layout.totalSectors = total;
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
        Flush();
    }

    std::optional<DriveParameterRegisters> GetDriveParameters(int biosDrive) override {
        const BiosDisk* disk = OpenBiosDisk(biosDrive);
        if (!disk) return std::nullopt;
        const DiskGeometry& g = disk->geometry;
        int highestCylinder = std::min(g.cylinders, kBiosCylinderLimit) - 1;
        DriveParameterRegisters registers;
        registers.dh = static_cast<std::uint8_t>(g.heads - 1);
        registers.cl = static_cast<std::uint8_t>((g.sectorsPerTrack & 0x3F) | ((highestCylinder >> 2) & 0xC0));
        registers.ch = static_cast<std::uint8_t>(highestCylinder & 0xFF);
        return registers;
    }

    bool ReadBiosSector(int biosDrive, int cylinder, int head, int sector, std::span<std::uint8_t> buffer) override {
        auto place = BiosPlace(biosDrive, cylinder, head, sector, buffer.size());
        if (!place) return false;
        return ReadPlace(*place, buffer);
    }

    bool WriteBiosSector(int biosDrive, int cylinder, int head, int sector,
                         std::span<const std::uint8_t> buffer) override {
        auto place = BiosPlace(biosDrive, cylinder, head, sector, buffer.size());
        return place && WritePlace(*place, buffer);
    }

    bool WriteBiosSectors(int biosDrive, int cylinder, int head, int sector, int count,
                          std::span<const std::uint8_t> buffer) override {
        auto place = BiosPlace(biosDrive, cylinder, head, sector, buffer.size(), count);
        return place && WritePlace(*place, buffer);
    }

    AllocationInformation GetAllocationInformation(int driveIndex) override {
        AllocationInformation info;
        const VolumeLayout* layout = Layout(driveIndex);
        if (!layout || !layout->fat) return info;
        info.al = layout->sectorsPerCluster;
        info.cx = layout->bytesPerSector;
        info.dx = static_cast<std::uint16_t>(std::min<std::uint32_t>(layout->clusters, 0xFFFF));
        return info;
    }

    bool ReadLogicalSectors(int driveIndex, AbsoluteForm form, std::uint32_t firstSector, std::uint16_t count,
                            std::span<std::uint8_t> buffer) override {
        auto place = LogicalPlace(driveIndex, form, firstSector, count, buffer.size());
        if (!place) return false;
        return ReadPlace(*place, buffer);
    }

    bool WriteLogicalSectors(int driveIndex, AbsoluteForm form, std::uint32_t firstSector, std::uint16_t count,
                             std::span<const std::uint8_t> buffer) override {
        auto place = LogicalPlace(driveIndex, form, firstSector, count, buffer.size());
        return place && WritePlace(*place, buffer);
    }

    std::string DriveParameterProblem(int biosDrive) override {
        OpenBiosDisk(biosDrive);
        auto found = biosDiskProblems_.find(biosDrive);
        return found == biosDiskProblems_.end() ? std::string() : found->second;
    }

    bool Flush() override {
        bool ok = true;
        for (auto& [path, writer] : writers_)
            if (!FlushAndClose(writer.fd)) ok = false;
        writers_.clear();
        return ok;
    }

private:
    struct Place {
        const std::string* path;  // owned by the drive's entry, which lives for the run
        std::uint64_t offset;
        std::size_t length;
    };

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
        // A FIFO or terminal named as a disk would make the read wait for ever.
        auto opened = OpenInput(path, InputKind::FileOrBlockDevice);
        if (!opened) return -1;
        int fd = opened->release();
        // Scans and dumps go from the front to the back: the kernel may read far ahead.
        (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        readers_.emplace(path, fd);
        return fd;
    }

    // Sectors are read through a window of the image: a run reads sector after sector, and
    // one call to the host per window costs far less than one per sector.
    bool ReadPlace(const Place& place, std::span<std::uint8_t> buffer) {
        int fd = Reader(*place.path);
        if (fd < 0) return false;
        ReadWindow& window = windows_[*place.path];
        bool inside = place.offset >= window.start && place.offset + place.length <= window.start + window.bytes.size();
        // A cluster of a scan is as large as a good part of the window: it is read straight
        // into the caller's buffer, without a copy through the window.
        if (!inside && place.length >= kDirectRead) return ReadAt(fd, place.offset, buffer.first(place.length));
        if (!inside) {
            window.start = place.offset;
            window.bytes.resize(std::max(kReadWindow, place.length));
            std::size_t got = ReadUpTo(fd, window.start, window.bytes);
            window.bytes.resize(got);
            if (place.length > got) return false;
        }
        auto from = window.bytes.begin() + static_cast<std::ptrdiff_t>(place.offset - window.start);
        std::copy(from, from + static_cast<std::ptrdiff_t>(place.length), buffer.begin());
        return true;
    }

    // A write also goes into the read window, so that a later read sees it.
    void UpdateWindow(const Place& place, std::span<const std::uint8_t> buffer) {
        auto found = windows_.find(*place.path);
        if (found == windows_.end()) return;
        ReadWindow& window = found->second;
        std::uint64_t end = window.start + window.bytes.size();
        for (std::size_t i = 0; i < place.length; ++i) {
            std::uint64_t at = place.offset + i;
            if (at >= window.start && at < end) window.bytes[static_cast<std::size_t>(at - window.start)] = buffer[i];
        }
    }

    // An image is opened read-write only when the first sector is written to it; it stays
    // open for the rest of the write-back and is synced and closed by Flush.
    bool WritePlace(const Place& place, std::span<const std::uint8_t> buffer) {
        auto found = writers_.find(*place.path);
        if (found == writers_.end()) {
            if (Reader(*place.path) < 0) return false;  // only an image or a block device
            int fd = ::open(place.path->c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0) return false;
            found = writers_.emplace(*place.path, Writer{fd, SizeOf(fd)}).first;
        }
        if (place.offset + place.length > found->second.size) return false;
        if (!WriteAt(found->second.fd, place.offset, buffer.first(place.length))) return false;
        UpdateWindow(place, buffer);
        return true;
    }

    const VolumeLayout* Layout(int driveIndex) {
        auto known = layouts_.find(driveIndex);
        if (known != layouts_.end()) return &known->second;
        std::string path = VolumePath(driveIndex);
        if (path.empty()) return nullptr;
        int fd = Reader(path);
        if (fd < 0) return nullptr;
        std::array<std::uint8_t, 512> boot{};
        if (!ReadAt(fd, 0, boot)) return nullptr;
        auto layout = LayoutFromBootSector(boot);
        VolumeLayout& added = layouts_.emplace(driveIndex, layout ? *layout : RawLayout(SizeOf(fd))).first->second;
        added.path = std::move(path);
        return &added;
    }

    // The sectors a call names must lie inside the volume, as DOS refuses a sector beyond
    // the drive's end.
    std::optional<Place> LogicalPlace(int driveIndex, AbsoluteForm form, std::uint32_t firstSector,
                                      std::uint16_t count, std::size_t bufferSize) {
        const VolumeLayout* layout = Layout(driveIndex);
        if (!layout || count == 0) return std::nullopt;
        if (form == AbsoluteForm::Small) firstSector &= 0xFFFF;
        if (static_cast<std::uint64_t>(firstSector) + count > layout->totalSectors) return std::nullopt;
        std::size_t length = static_cast<std::size_t>(count) * layout->bytesPerSector;
        if (bufferSize < length) return std::nullopt;
        return Place{&layout->path, static_cast<std::uint64_t>(firstSector) * layout->bytesPerSector, length};
    }

    struct GivenGeometry {
        std::optional<DiskGeometry> geometry;
        bool refused = false;  // a ":C/H/S" whose numbers no BIOS can carry
        std::string text;
    };

    const BiosDisk* OpenBiosDisk(int biosDrive) {
        auto known = biosDisks_.find(biosDrive);
        if (known != biosDisks_.end()) return &known->second;
        bool valid = (biosDrive >= 0 && biosDrive <= 9) || biosDrive == 128 || biosDrive == 129;
        if (!valid) return nullptr;
        std::string variable = "YAL_BIOSDISK_" + std::to_string(biosDrive);
        const char* value = std::getenv(variable.c_str());
        if (!value || !*value) return nullptr;
        BiosDisk disk;
        disk.path = value;
        GivenGeometry given = SplitGeometry(disk.path);
        if (given.refused) {
            biosDiskProblems_[biosDrive] =
                variable + ": Geometrie " + given.text + Cp437(" ungültig (C ab 1, H 1-255, S 1-63)");
            return nullptr;
        }
        int fd = Reader(disk.path);
        if (fd < 0) return nullptr;
        if (given.geometry) {
            disk.geometry = *given.geometry;
        } else {
            std::array<std::uint8_t, 512> first{};
            if (!ReadAt(fd, 0, first)) first.fill(0);
            std::optional<DiskGeometry> guessed = GuessGeometry(SizeOf(fd), first);
            if (!guessed) {
                biosDiskProblems_[biosDrive] = "keine Geometrie passt zu " + variable + ", mit :C/H/S angeben";
                return nullptr;
            }
            disk.geometry = *guessed;
        }
        return &biosDisks_.emplace(biosDrive, disk).first->second;
    }

    // Removes a trailing ":C/H/S" from the path and returns that geometry. A colon that is
    // not followed by three numbers belongs to the path.
    static GivenGeometry SplitGeometry(std::string& path) {
        GivenGeometry given;
        std::size_t colon = path.rfind(':');
        if (colon == std::string::npos) return given;
        std::string suffix = path.substr(colon + 1);
        int c = 0, h = 0, s = 0;
        char extra = 0;
        if (std::sscanf(suffix.c_str(), "%d/%d/%d%c", &c, &h, &s, &extra) != 3) return given;
        given.text = path.substr(colon);
        path.erase(colon);
        if (c < 1 || h < 1 || h > kBiosHeadLimit || s < 1 || s > kBiosSectorLimit)
            given.refused = true;
        else
            given.geometry = DiskGeometry{c, h, s};
        return given;
    }

    // Only what the BIOS registers can name is reachable: cylinders beyond the 10-bit field
    // are refused rather than folded onto low ones.
    // count sectors of one track; the last of them must lie on it.
    std::optional<Place> BiosPlace(int biosDrive, int cylinder, int head, int sector, std::size_t bufferSize,
                                   int count = 1) {
        const BiosDisk* disk = OpenBiosDisk(biosDrive);
        if (!disk || count < 1 || bufferSize < static_cast<std::size_t>(count) * kBiosSectorSize) return std::nullopt;
        const DiskGeometry& g = disk->geometry;
        int cylinders = std::min(g.cylinders, kBiosCylinderLimit);
        if (cylinder < 0 || cylinder >= cylinders || head < 0 || head >= g.heads || sector < 1 ||
            sector > g.sectorsPerTrack - (count - 1))
            return std::nullopt;
        std::uint64_t lba = (static_cast<std::uint64_t>(cylinder) * static_cast<std::uint64_t>(g.heads) +
                             static_cast<std::uint64_t>(head)) * static_cast<std::uint64_t>(g.sectorsPerTrack) +
                            static_cast<std::uint64_t>(sector - 1);
        return Place{&disk->path, lba * kBiosSectorSize, static_cast<std::size_t>(count) * kBiosSectorSize};
    }

    struct ReadWindow {
        std::uint64_t start = 0;
        std::vector<std::uint8_t> bytes;
    };
    static constexpr std::size_t kReadWindow = 64 * 1024;
    static constexpr std::size_t kDirectRead = 16 * 1024;

    std::map<std::string, int> readers_;
    std::map<std::string, ReadWindow> windows_;
    std::map<std::string, Writer> writers_;
    // Geometry and layout are taken once per run, as the BIOS and DOS knew a drive until its
    // medium changed: a write-back that rewrites sector 0 must not move the sectors after it.
    std::map<int, VolumeLayout> layouts_;
    std::map<int, BiosDisk> biosDisks_;
    std::map<int, std::string> biosDiskProblems_;
};

}  // namespace

std::unique_ptr<DiskServices> MakeHostDiskServices() { return std::make_unique<HostDiskServices>(); }

}  // namespace yal::platform
