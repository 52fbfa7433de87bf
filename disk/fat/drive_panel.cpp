/*
 * Formats a volume's parameters as two lists of labelled lines and draws them side by side in two
 * console windows. Building the lines is kept apart from drawing them, so the lists can be had
 * without a console. The drive letter alone decides whether the lines meant for hard disks appear;
 * the parameters are not consulted for that.
 */
#include "disk/fat/drive_panel.hpp"

#include "common/hex_text.hpp"
#include "platform/cp437.hpp"

namespace yal::fat {
namespace {

constexpr std::uint8_t kPanelAttribute = 0x70;
constexpr char kDoubleLine = '\xCD';

// Expects a capital letter: a lower-case 'a' has a higher code than 'C' and would count as a hard
// disk.
bool IsHardDisk(char driveLetter) { return driveLetter >= 'C'; }

std::string Line(std::string_view label, std::int64_t value) { return Cp437(label) + std::to_string(value); }

// Rows 2 to 9 give eight lines; the longest list, for a hard disk, has seven in either half.
void DrawHalf(Console& console, int left, int right, const std::vector<std::string>& lines) {
    console.SetWindow(left, 2, right, 9);
    console.ClearWindow();
    for (const std::string& line : lines) console.WriteLine(line);
}

}  // namespace

std::vector<std::string> DrivePanelLeft(const VolumeParameters& p, char driveLetter) {
    std::vector<std::string> lines;
    lines.push_back(Cp437("  Laufwerk-Daten           : Disk ") + driveLetter);
    // The rule character is already a CP437 code, so this line does not go through Cp437 as the
    // labels do.
    lines.push_back("  " + std::string(33, kDoubleLine));
    lines.push_back(Line("  Directory-Start Sektor __: ", p.RootStart()));
    lines.push_back(Line("  Directory-Größe Sektoren : ", p.RootSectors()));
    lines.push_back(Line("  Root-Dir.-Einträge max. _: ", p.rootEntries));
    lines.push_back(Line("  FAT-Start Sektor ________: ", p.reservedSectors));
    if (IsHardDisk(driveLetter)) lines.push_back(Line("  Anzahl FAT ______________: ", p.numberOfTables));
    return lines;
}

std::vector<std::string> DrivePanelRight(const VolumeParameters& p, char driveLetter) {
    std::vector<std::string> lines;
    lines.push_back(Line("  Sektoren per FAT ________: ", p.sectorsPerTable));
    lines.push_back(Line("  Datenbereich ab Sektor __: ", p.DataStart()));
    lines.push_back(Line("  Anzahl Cluster __________: ", p.ClusterLimit()));
    lines.push_back(Line("  Sektoren per Cluster ____: ", p.sectorsPerCluster));
    if (IsHardDisk(driveLetter)) lines.push_back(Line("  Gesamtanzahl Sektoren ___: ", p.TotalSectors()));
    lines.push_back(Line("  Bytes per Sektor ________: ", p.bytesPerSector));
    lines.push_back(Cp437("  Media-Deskriptor ________: ") + ByteHex(p.mediaDescriptor));
    return lines;
}

void ShowDriveData(Console& console, const VolumeParameters& p, char driveLetter) {
    // Set once, before the first window is cleared, and used for both halves.
    console.SetAttribute(kPanelAttribute);
    DrawHalf(console, 1, 40, DrivePanelLeft(p, driveLetter));
    DrawHalf(console, 41, 80, DrivePanelRight(p, driveLetter));
}

}  // namespace yal::fat
