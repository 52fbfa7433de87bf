/*
 * Builds the scan's report texts as strings and leaves printing and writing to the caller. The
 * functions share no state and need no order of calls: each takes the volume's parameters, a hit
 * or a directory entry and returns finished text without line ends. SectorRange is the common
 * piece of the status lines and the hit lines, so cluster and sector numbers keep the same eight
 * columns in all of them. Labels with umlauts are converted by Cp437, which makes one byte of each
 * such letter and so keeps the columns straight.
 */
#include "disk/clustrax/report_lines.hpp"

#include <cstdio>

#include "common/hex_text.hpp"
#include "disk/fat/columns.hpp"
#include "platform/cp437.hpp"

namespace yal::clustrax {
namespace {

using fat::RightAligned;

// Rate of the PC's timer tick, the unit in which TimingLine gets its two clock values.
constexpr double kTicksPerSecond = 18.2;
// The leading blank counts towards the indent: after the 31 blanks of the result file the text
// itself starts in column 33, after the console's 32 in column 34.
const char* const kUnassigned = " in einem nicht zugeordnetem Bereich";

std::string StatusText(ClusterStatus status) {
    switch (status) {
        case ClusterStatus::Free: return "   >> ist FREI";
        case ClusterStatus::Bad: return "   >> ist DEFEKT";
        case ClusterStatus::Reserved: return "   >> ist RESERVIERT";
    }
    // Reached only by a value outside the enumeration; the report line then simply ends after the
    // sectors.
    return {};
}

std::string Number(std::int64_t value) { return std::to_string(value); }

}  // namespace

// With a data area from sector 33 and one sector per cluster, cluster 100 lies in sector 33 + 98 =
// 131, because clusters are numbered from 2, and both halves read 131.
std::string SectorRange(const fat::VolumeParameters& p, std::uint32_t cluster) {
    return RightAligned(p.FirstSectorOfCluster(cluster), 8) + "-" + RightAligned(p.LastSectorOfCluster(cluster), 8);
}

std::string StatusReportLine(const fat::VolumeParameters& p, std::uint32_t cluster, ClusterStatus status) {
    return "Cluster : " + RightAligned(cluster, 8) + " / Sektoren : " + SectorRange(p, cluster) + StatusText(status);
}

// The pieces add up to a full row, 26 + 10 + 8 + 14 + 17 + 5 = 80 columns, so a new status covers
// the one before it without clearing the row first.
std::string StatusBarLine(const fat::VolumeParameters& p, std::uint32_t cluster) {
    return std::string(26, ' ') + "Cluster : " + RightAligned(cluster, 8) + " / Sektoren : " + SectorRange(p, cluster) +
           std::string(5, ' ');
}

std::vector<std::string> ConsoleHitLines(const fat::VolumeParameters& p, const Hit& hit) {
    // Without a path there is no file to count an offset from, so the answer names just the
    // cluster and its sectors; fileOffset and deleted are not looked at.
    if (hit.path.empty())
        return {"Gefunden im Cluster :" + RightAligned(hit.cluster, 8) + "    in einem der Sektoren : " +
                    SectorRange(p, hit.cluster),
                std::string(32, ' ') + kUnassigned};
    std::vector<std::string> lines{
        "Gefunden in : " + hit.path,
        "Position    : " + RightAligned(hit.fileOffset, 8) + " / Cluster : " + RightAligned(hit.cluster, 8) +
            " / Sektoren : " + SectorRange(p, hit.cluster)};
    // The mark gets a line of its own, so the path and position lines look the same for existing
    // and deleted files.
    if (hit.deleted) lines.push_back(Cp437("GELÖSCHT !"));
    return lines;
}

std::vector<std::string> ResultFileHitLines(const fat::VolumeParameters& p, const Hit& hit) {
    // Same cases as in ConsoleHitLines, but the wording and the blanks differ, so a change to one
    // text does not carry over to the other.
    if (hit.path.empty())
        return {" Cluster : " + RightAligned(hit.cluster, 8) + "             gefunden in Sektor   : " +
                    SectorRange(p, hit.cluster),
                std::string(31, ' ') + kUnassigned};
    std::vector<std::string> lines{hit.path, "Position : " + RightAligned(hit.fileOffset, 8) + " / Cluster _: " +
                                                 RightAligned(hit.cluster, 8) + " / Sektoren : " +
                                                 SectorRange(p, hit.cluster)};
    if (hit.deleted) lines.push_back(Cp437("GELÖSCHT !"));
    return lines;
}

std::string TimingLine(char drive, std::uint16_t startTicks, std::uint16_t endTicks) {
    // The cast back to 16 bits lets the clock wrap once between start and end: from 65530 to 10
    // gives 16 ticks, not a negative number. Spans are therefore measured modulo 65536 ticks,
    // about an hour.
    auto ticks = static_cast<std::uint16_t>(endTicks - startTicks);
    char seconds[32];
    // Four places with one decimal: 45 ticks / 18.2 become " 2.5", which puts two blanks after
    // "in". The largest value, 3600.8, fits the buffer easily.
    std::snprintf(seconds, sizeof seconds, "%4.1f", ticks / kTicksPerSecond);
    return std::string("Disk ") + drive + " durchsucht in " + seconds + " Sekunden.";
}

std::vector<std::string> ClusterListLines(const fat::WalkEntry& entry) {
    switch (entry.kind) {
        case fat::WalkEntryKind::Directory:
            return {"Verzeichnis: " + entry.name,
                    "    Cluster: PREV-Dir-Start =" + RightAligned(entry.foundIn, 8) + "  Eintrag-Nr. =" +
                        RightAligned(entry.entryNumber, 3) + "    Dir-Start =" + RightAligned(entry.firstCluster, 8)};
        case fat::WalkEntryKind::File:
        // Existing and deleted files differ just in the heading. Both headings, like that of a
        // directory, are 13 columns wide in CP437, so the names line up.
        case fat::WalkEntryKind::Deleted: {
            std::string head = entry.kind == fat::WalkEntryKind::File ? "Datei______: " : Cp437("GELÖSCHT __: ");
            return {head + entry.name + " / Bytes: " + Number(entry.size),
                    "    Cluster:  SUB-Dir-Start =" + RightAligned(entry.foundIn, 8) + "  Eintrag-Nr. =" +
                        RightAligned(entry.entryNumber, 3) + "  Datei-Start =" + RightAligned(entry.firstCluster, 8)};
        }
    }
    // An entry of any other kind gives an empty list, and the caller has nothing to write for it.
    return {};
}

std::vector<std::string> ResultFileDriveBlock(const fat::VolumeParameters& p, char drive) {
    // Decided by the drive letter, not by the medium: a diskette image served as drive C also gets
    // the two extra lines, the number of FATs and the total of sectors.
    bool hardDisk = drive >= 'C';
    auto line = [](const char* label, std::int64_t value) { return Cp437(label) + Number(value); };
    std::vector<std::string> lines{"", std::string("       Disk-Daten                   : Laufwerk ") + drive,
                                   std::string(7, ' ') + std::string(41, '\xCD')};
    lines.push_back(line("       Directory-Start Sektor ______: ", p.RootStart()));
    lines.push_back(line("       Directory-Größe Sektoren ____: ", p.RootSectors()));
    lines.push_back(line("       Root-Directory-Einträge max. : ", p.rootEntries));
    lines.push_back(line("       FAT-Start Sektor ____________: ", p.reservedSectors));
    if (hardDisk) lines.push_back(line("       Anzahl FAT __________________: ", p.numberOfTables));
    lines.push_back(line("       Sektoren per FAT ____________: ", p.sectorsPerTable));
    lines.push_back(line("       Datenbereich ab Sektor ______: ", p.DataStart()));
    // On a 1440 KB diskette this prints 2849: the 2880 - 33 = 2847 data clusters are numbered from
    // 2 to 2848, and the limit is the number after the last.
    lines.push_back(line("       Gesamtanzahl Cluster ________: ", p.ClusterLimit()));
    lines.push_back(line("       Sektoren per Cluster ________: ", p.sectorsPerCluster));
    if (hardDisk) lines.push_back(line("       Gesamtanzahl Sektoren _______: ", p.TotalSectors()));
    lines.push_back(line("       Bytes per Sektor ____________: ", p.bytesPerSector));
    lines.push_back(Cp437("       Media-Deskriptor ____________: ") + ByteHex(p.mediaDescriptor));
    lines.push_back("");
    lines.push_back(" Gesuchte Zeichenkette gefunden in:");
    return lines;
}

}  // namespace yal::clustrax
