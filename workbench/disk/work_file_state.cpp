/*
 * Judges the sector editor's work file by what is on disk. ExamineWorkFile sorts it into one of
 * four contents, and AfterWriteBack turns that and the write's success into the file's fate.
 * WorkFileSectorSize gives the size in the form DamagedBinaryWorkFile takes to check the file's
 * length against its sector count. No state is kept between calls.
 */
#include "workbench/disk/work_file_state.hpp"

#include <cstdint>

#include "disk/sector_access.hpp"
#include "disk/work_file_header.hpp"
#include "platform/files/byte_stream.hpp"
#include "platform/cp437.hpp"
#include "platform/files/dos_find.hpp"
#include "platform/files/host_file.hpp"
#include "platform/machine.hpp"

namespace yal::workbench {
namespace {

constexpr std::string_view kErrorReportStart = "F E H L E R ";

// A file that can't be opened or read gives an empty string, a shorter file fewer bytes, so
// comparing with a longer text simply fails.
std::string FirstBytes(std::string_view fileName, std::size_t count) {
    auto file = platform::ByteReader::Open(fileName);
    if (!file) return {};
    std::string bytes(count, '\0');
    auto got = (*file)->Read(std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
    bytes.resize(got ? *got : 0);
    return bytes;
}

// The sizes the sector editor's buffer takes.
bool IsSectorSize(std::uint64_t size) {
    for (std::uint64_t candidate = 128; candidate <= sektorix::kLargestSectorSize; candidate *= 2)
        if (size == candidate) return true;
    return false;
}

}  // namespace

WorkFileContent ExamineWorkFile(std::string_view workFile) {
    if (!platform::IsExistingFile(workFile)) return WorkFileContent::Missing;
    if (sektorix::ReadHeader(workFile)) return WorkFileContent::WorkFile;
    if (FirstBytes(workFile, kErrorReportStart.size()) == kErrorReportStart) return WorkFileContent::ErrorReport;
    return WorkFileContent::OtherText;
}

AfterWrite AfterWriteBack(bool succeeded, WorkFileContent content) {
    switch (content) {
        case WorkFileContent::Missing: return AfterWrite::Keep;
        case WorkFileContent::WorkFile: return succeeded ? AfterWrite::DeleteWorkFile : AfterWrite::Keep;
        // A report is opened even when the write succeeded, and is not deleted here.
        case WorkFileContent::ErrorReport:
        case WorkFileContent::OtherText: return AfterWrite::OpenReport;
    }
    return AfterWrite::Keep;
}

std::optional<int> WorkFileSectorSize(std::string_view workFile) {
    auto header = sektorix::ReadHeader(workFile);
    if (!header) return std::nullopt;
    if (header->access == sektorix::Access::Absolute) return 512;
    platform::DiskServices* disks = platform::CurrentMachine().disks;
    if (disks == nullptr) return std::nullopt;
    platform::AllocationInformation info = disks->GetAllocationInformation(header->drive);
    // In DOS's answer AL is 0xFF for an invalid drive and CX holds the bytes per sector.
    if (info.al == 0xFF || info.cx == 0) return std::nullopt;
    return info.cx;
}

std::optional<std::string> DamagedBinaryWorkFile(std::string_view workFile, std::optional<int> sectorSize) {
    auto header = sektorix::ReadHeader(workFile);
    // Turning away a count of 0 here also keeps the remainder below from dividing by zero.
    if (!header || header->form != sektorix::Form::Binary || header->count <= 0) return std::nullopt;
    auto found = platform::FindEntries(workFile, platform::attribute::Any);
    if (found.size() != 1) return std::nullopt;
    std::uint64_t payload = found.front().size - sektorix::kHeaderLength;
    std::uint64_t count = static_cast<std::uint64_t>(header->count);
    // With 3 sectors of 512 bytes the payload must be 1536; one added byte makes 1537 and fails.
    // With no known size, 1 sector of 513 bytes divides evenly and is caught only by IsSectorSize.
    bool intact = sectorSize ? payload == count * static_cast<std::uint64_t>(*sectorSize)
                             : payload % count == 0 && IsSectorSize(payload / count);
    if (intact) return std::nullopt;
    return Cp437("\x03" "Die binäre Arbeitsdatei ist beschädigt:\r\x03" "ihre Länge passt nicht zu ") +
           std::to_string(header->count) + Cp437(" Sektoren.\r\x03" "Es wird nichts geschrieben.");
}

}  // namespace yal::workbench
