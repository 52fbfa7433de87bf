#include "disk/sektorix/disk_information.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "disk/messages.hpp"
#include "disk/sektorix/report_file.hpp"
#include "platform/cp437.hpp"
#include "platform/little_endian.hpp"

namespace yal::sektorix {
namespace {

Error Failure(const char* text) { return Error{Cp437(text)}; }

// Right-aligns the number in seven places so that the values stand in one column. A longer number
// is printed in full and shifts its text to the right.
std::string Columns7(std::int64_t value, const char* text) {
    char number[32];
    std::snprintf(number, sizeof number, "%7lld", static_cast<long long>(value));
    return number + Cp437(text);
}

// Absolute drives keep their number, such as 128; logical ones count from A, so 2 becomes "C:".
std::string DriveName(Access access, int drive) {
    if (access == Access::Absolute) return std::to_string(drive);
    return std::string(1, static_cast<char>('A' + drive)) + ":";
}

std::int64_t Capacity(const DriveGeometry& g) {
    // The cast makes the product 64 bits wide before the division: 512 * 2880 / 1024 gives 1440
    // kB. Remainders are cut off.
    return static_cast<std::int64_t>(g.sectorSize) * g.totalSectors / 1024;
}

// The first sector of the first partition, from the CHS start of its table entry.
std::int64_t HiddenSectors(std::span<const std::uint8_t> sectorZero, const DriveGeometry& g) {
    // The first table entry begins at byte 446, with its start address in the three bytes from
    // 447, so the sector must hold at least 450 bytes.
    std::uint32_t head = sectorZero[447];
    std::uint32_t sector = sectorZero[448] & 0x3Fu;
    // The top two bits of the sector byte are bits 8 and 9 of the cylinder: 0x41 with a low byte
    // of 5 means sector 1, cylinder 261.
    std::uint32_t cylinder = sectorZero[449] | (sectorZero[448] & 0xC0u) << 2;
    // Sectors count from 1, heads and cylinders from 0, hence the final -1. Cylinder 0, head 1,
    // sector 1 with 63 sectors per track gives 63. An entry of zeros wraps and is returned as -1.
    std::uint32_t hidden = (cylinder * static_cast<std::uint32_t>(g.heads) + head) *
                               static_cast<std::uint32_t>(g.sectorsPerTrack) + sector - 1;
    return static_cast<std::int32_t>(hidden);
}

std::vector<std::string> AbsoluteReport(const SectorAccess& access, std::span<const std::uint8_t> sectorZero) {
    const DriveGeometry& g = access.Geometry();
    return {
        "Absolutes Laufwerk " + std::to_string(access.Drive()),
        "",
        "Sektorenbereich : 0 bis " + std::to_string(g.totalSectors - 1),
        Columns7(g.sectorSize, " Bytes pro Sektor"),
        Columns7(g.sectorsPerTrack, " Sektoren pro Spur"),
        Columns7(g.heads, " Köpfe pro Spur"),
        Columns7(g.cylinders, " Spuren"),
        Columns7(HiddenSectors(sectorZero, g), " versteckte Sektoren"),
        Columns7(Capacity(g), " kB Kapazität"),
    };
}

std::vector<std::string> LogicalReport(const SectorAccess& access, std::span<const std::uint8_t> bootSector) {
    const DriveGeometry& g = access.Geometry();
    std::uint16_t reserved = Read16(bootSector, 14);
    // The root directory follows the reserved sectors and all copies of the FAT: 2 copies of 9
    // sectors after 1 reserved sector put it at 19.
    std::uint16_t directoryStart =
        static_cast<std::uint16_t>(bootSector[16] * Read16(bootSector, 22) + reserved);
    return {
        "Logisches Laufwerk " + DriveName(Access::Logical, access.Drive()),
        "",
        "Sektorenbereich : 0 bis " + std::to_string(g.totalSectors - 1),
        "mit " + std::to_string(g.sectorSize) + " Bytes pro Sektor",
        "FAT-Start       : " + std::to_string(reserved),
        "Directory-Start : " + std::to_string(directoryStart),
        Cp437("Kapazität       : ") + std::to_string(Capacity(g)) + " KB",
    };
}

Status DriveReport(const RunSettings& settings, SectorAccess& access, Console& console) {
    std::vector<std::uint8_t> sectorZero(static_cast<std::size_t>(access.Geometry().sectorSize));
    YAL_TRY(access.Read(0, sectorZero));
    std::vector<std::string> lines =
        access.Kind() == Access::Absolute ? AbsoluteReport(access, sectorZero) : LogicalReport(access, sectorZero);
    if (settings.display)
        for (const std::string& line : lines) console.WriteLine(line);
    return WriteReportFile(lines);
}

Status FileReport(RunSettings& settings, Console& console) {
    if (settings.fileName.empty()) return Failure(message::kInfoAboutWhat);
    auto header = ReadHeader(settings.fileName);
    if (!header) return Failure(message::kWrongFormatOrError);
    // The settings take over the header's values even with display off; only the printing below
    // depends on it.
    settings.access = header->access;
    settings.form = header->form;
    settings.drive = header->drive;
    settings.firstSector = header->firstSector;
    settings.count = header->count;
    if (!settings.display) return {};
    console.WriteLine(settings.fileName + " - Laufwerk " + DriveName(header->access, header->drive));
    char form[16];
    std::snprintf(form, sizeof form, "%8s", header->form == Form::Binary ? "Bin\x84r" : "Hex/Text");
    console.WriteLine(std::string(form) + "-Format");
    console.WriteLine("Sektorstart  : " + std::to_string(header->firstSector));
    console.WriteLine("SektorAnzahl : " + std::to_string(header->count));
    return {};
}

}  // namespace

Status RunInformation(RunSettings& settings, SectorAccess* access, Console& console) {
    // A set drive takes precedence over a file name. The access pointer may be null, which matters
    // only for a drive.
    if (settings.drive == kNoDrive) return FileReport(settings, console);
    if (!access || !access->HasGeometry()) return Failure(message::kInvalidDrive);
    return DriveReport(settings, *access, console);
}

}  // namespace yal::sektorix
