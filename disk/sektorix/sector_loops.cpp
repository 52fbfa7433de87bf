#include "disk/sektorix/sector_loops.hpp"

#include <cstdio>
#include <vector>

#include "common/own_output.hpp"
#include "disk/hex_block_format.hpp"
#include "disk/hex_block_reader.hpp"
#include "disk/messages.hpp"
#include "disk/sektorix/report_file.hpp"
#include "disk/sektorix/sector_write_run.hpp"
#include "disk/sektorix/text_handoff.hpp"
#include "disk/work_file_lines.hpp"
#include "platform/files/byte_stream.hpp"
#include "platform/cp437.hpp"
#include "platform/files/file_links.hpp"
#include "platform/host_error.hpp"

namespace yal::sektorix {
namespace {

Error Failure(const char* text) { return Error{Cp437(text)}; }

// A binary work file that ends before its last sector: the run-time error of a read past
// the end of a file.

void ShowProgress(Console& console, const RunSettings& settings, const char* lead, std::int32_t sector) {
    if (!settings.display) return;
    char number[16];
    std::snprintf(number, sizeof number, "%8d", sector);
    console.Write(std::string(lead) + number + "\r");
}

constexpr const char* kReadLead = "                                   lese Sektor Nr : ";
constexpr const char* kWriteLead = "                               schreibe Sektor Nr : ";

bool IsWorkFileStart(std::string_view start) {
    return ParseHeader(std::span(reinterpret_cast<const std::uint8_t*>(start.data()), start.size())).has_value();
}

// The work file replaces an earlier one only when the read is complete: a read that fails
// half-way must not destroy the file the user edited, nor leave an empty one. A file that is
// no work file (a letter named where the work file belongs) is never replaced; the report
// file is the program's own whatever it holds (PLATWERK reads into it after a report). A new
// dump is made again by reading the sectors again, so it does not wait for the disk.
Result<std::unique_ptr<platform::ByteWriter>> OpenOutput(const std::string& fileName) {
    if (fileName.empty()) return platform::ByteWriter::StandardOutputText();
    bool ownReport = platform::SameFile(fileName, kReportFileName);
    if (!ownReport && !MayReplaceWithOutput(fileName, kHeaderLength, IsWorkFileStart))
        return Error{fileName + Cp437(message::kNotAWorkFile)};
    return platform::ByteWriter::CreateReplacing(fileName, platform::Durability::Remade);
}

// The done-th sector of a run, counted in 32 bits as the sector registers do: a run that
// passes the largest sector number goes on with a negative one, which no drive has.
std::int32_t SectorAfter(std::int32_t first, std::int32_t done) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(first) + static_cast<std::uint32_t>(done));
}

std::size_t SectorSize(const SectorAccess* access) {
    return access && access->HasGeometry() ? static_cast<std::size_t>(access->Geometry().sectorSize) : 512;
}

// A drive number, as the user gives it again after /w: for a work file read through the BIOS.
Error BiosDriveToBeNamed(const WorkFileHeader& header) {
    return Error{Cp437(message::kBiosDriveToBeNamed) + std::to_string(header.drive) + "," +
                 std::to_string(header.firstSector) + "," + std::to_string(header.count)};
}

}  // namespace

namespace {

// A dump into a file is made in pieces of this size on a thread of its own, so that the
// formatting overlaps the kernel taking the text into the file.
constexpr std::size_t kPieceBytes = 1 << 20;

// Reads the range and makes its text after lead, handing a piece to sink whenever it holds
// pieceBytes (0: every sector). A read failure ends it; what was not handed on yet is
// dropped, as the run fails.
Status MakeWorkFileText(const RunSettings& settings, SectorAccess& access, Console& console, std::string lead,
                        TextSink& sink, std::size_t pieceBytes) {
    std::string text = std::move(lead);
    std::vector<std::uint8_t> sector(SectorSize(&access));
    for (std::int32_t done = 0; done < settings.count; ++done) {
        std::int32_t number = SectorAfter(settings.firstSector, done);
        ShowProgress(console, settings, kReadLead, number);
        YAL_TRY(access.Read(number, sector));
        if (settings.form == Form::Hex)
            AppendSectorBlock(text, number, sector);
        else
            text.append(reinterpret_cast<const char*>(sector.data()), sector.size());
        if (text.size() >= pieceBytes && !sink.Take(text)) return {};
    }
    sink.Take(text);
    return {};
}

// Standard output gets each sector's text as soon as it is read, between the progress
// lines, as the console shows them.
class DirectSink : public TextSink {
public:
    explicit DirectSink(platform::ByteWriter& file) : file_(file) {}
    bool Take(std::string& chunk) override {
        written = file_.Write(chunk);
        chunk.clear();
        return written.ok();
    }
    Status written;

private:
    platform::ByteWriter& file_;
};

}  // namespace

Status ReadIntoWorkFile(const RunSettings& settings, SectorAccess* access, Console& console) {
    if (settings.form == Form::Binary && settings.fileName.empty()) return Failure(message::kGiveFileName);
    YAL_TRY_ASSIGN(auto output, OpenOutput(settings.fileName));
    platform::ByteWriter& file = *output;

    WorkFileHeader header;
    header.access = settings.access;
    header.form = settings.form;
    header.drive = settings.drive;
    header.firstSector = settings.firstSector;
    header.count = settings.count;
    std::string lead = FormatHeader(header);
    if (settings.form == Form::Hex) lead += "\r\n\r\n";

    if (settings.count > 0 && !access) return Failure(message::kInvalidDrive);
    if (!access) {  // no sectors, so no drive: the header alone
        YAL_TRY(file.Write(lead));
        return file.Close();
    }
    Status made;
    if (settings.fileName.empty()) {
        DirectSink sink(file);
        made = MakeWorkFileText(settings, *access, console, std::move(lead), sink, 0);
        if (!sink.written) return sink.written;
    } else {
        made = MakeWhileWriting(
            [&](TextSink& sink) { return MakeWorkFileText(settings, *access, console, std::move(lead), sink, kPieceBytes); },
            [&](std::string_view piece) { return file.Write(piece); });
    }
    if (!made) return made;
    return file.Close();
}

Status PrepareWriteBack(RunSettings& settings, std::unique_ptr<SectorAccess>& access, platform::DiskServices& disks) {
    if (settings.fileName.empty()) return Failure(message::kNoFileGiven);
    auto found = ReadHeader(settings.fileName);
    if (!found) return Failure(message::kWrongFileFormat);
    const WorkFileHeader& header = *found;
    settings.form = header.form;
    if (settings.count == 0) settings.count = header.count;
    if (settings.firstSector == 0) settings.firstSector = header.firstSector;
    if (settings.drive == kNoDrive) {
        // A drive number in the header is no drive letter's index: taken as one, the sectors
        // would go to another disk. The user names the drive again.
        if (header.access == Access::Absolute) return BiosDriveToBeNamed(header);
        settings.drive = header.drive;
        access = std::make_unique<SectorAccess>(disks, settings.access, settings.drive);
        YAL_TRY(access->DetermineGeometry());
    }
    std::int64_t end = static_cast<std::int64_t>(header.firstSector) + header.count;
    bool fits = header.firstSector >= 0 && header.count >= 0 && end <= access->Geometry().totalSectors &&
                settings.count <= header.count;
    if (!fits) return Failure(message::kWrongSectorRange);
    return {};
}

namespace {

// A message that stops the write-back comes after the sectors before it are written; a
// failure to write them is the message then, as it would have come first.
Status Stop(SectorWriteRun& run, Status message) {
    YAL_TRY(run.Write());
    return message;
}

// Where a block's digits and text column disagree, the sector's present content tells which
// side the user changed. A line where both were changed stops the run before anything is
// written: half of a patch to a boot sector or FAT is worse than none.
Status SettleBlock(SectorAccess& access, std::int32_t number, const HexBlockReader& reader,
                   std::span<std::uint8_t> sector, RunProgress& progress) {
    if (reader.Disagreements().empty()) return {};
    std::vector<std::uint8_t> present(sector.size());
    YAL_TRY(access.Read(number, present));
    std::uint32_t conflict = SettleDisagreements(sector, present, reader.Disagreements());
    if (conflict == 0) return {};
    progress.lineNumber = conflict;
    return Failure(message::kHexAndTextDisagree);
}

// The first pass over a hex work file in text mode: every line where digits and text both
// changed is found before the first sector is written. A file that cannot be read to its end
// is left to the writing pass, which stops there with its message as it always has.
Status CheckTextColumns(RunSettings& settings, SectorAccess& access, RunProgress& progress) {
    if (settings.hexOnly == HexOnly::On) return {};
    auto file = platform::ByteReader::Open(settings.fileName);
    if (!file) return Failure(message::kWorkFileNotFound);
    WorkFileLines lines(**file);
    HexBlockReader reader(lines);
    std::vector<std::uint8_t> sector(static_cast<std::size_t>(access.Geometry().sectorSize));
    for (std::int32_t done = 0; done < settings.count; ++done) {
        auto label = reader.ReadBlock(sector, settings.hexOnly);
        if (!label || !lines.ReadStatus().ok()) return {};
        if (auto settled = SettleBlock(access, SectorAfter(settings.firstSector, done), reader, sector, progress);
            !settled)
            return settled;
    }
    progress.lineNumber = 0;
    return {};
}

// One block read and settled. writeNothing: the run stops before its first write (a line
// whose digits and text changed apart, or a sector that could not be read to tell).
struct BlockRead {
    Status stop;
    bool writeNothing = false;
    std::int32_t label = 0;
};

BlockRead ReadSettledBlock(HexBlockReader& reader, const WorkFileLines& lines, SectorAccess& access,
                           const RunSettings& settings, std::int32_t number, std::span<std::uint8_t> sector,
                           RunProgress& progress) {
    BlockRead block;
    auto label = reader.ReadBlock(sector, settings.hexOnly);
    progress.lineNumber = reader.LineNumber();
    if (!lines.ReadStatus().ok()) {
        block.stop = lines.ReadStatus();
    } else if (!label) {
        block.stop = label.error();
    } else {
        block.label = *label;
        block.stop = SettleBlock(access, number, reader, sector, progress);
        block.writeNothing = !block.stop.ok();
    }
    return block;
}

// The blocks read into memory, then written; the sectors before a message that ends the
// reading are written as they always were, but nothing after a line that writes nothing.
Status WriteBackHeld(RunSettings& settings, SectorAccess& access, Console& console, RunProgress& progress) {
    auto file = platform::ByteReader::Open(settings.fileName);
    if (!file) return Failure(message::kWorkFileNotFound);
    WorkFileLines lines(**file);
    HexBlockReader reader(lines);
    const auto size = static_cast<std::size_t>(access.Geometry().sectorSize);
    std::vector<std::uint8_t> held(static_cast<std::size_t>(settings.count) * size);
    std::vector<std::int32_t> labels;
    Status stop;
    for (std::int32_t done = 0; done < settings.count; ++done) {
        auto sector = std::span(held).subspan(static_cast<std::size_t>(done) * size, size);
        BlockRead block = ReadSettledBlock(reader, lines, access, settings, SectorAfter(settings.firstSector, done),
                                           sector, progress);
        if (block.writeNothing) return block.stop;
        if (!block.stop.ok()) {
            stop = block.stop;
            break;
        }
        labels.push_back(block.label);
    }
    SectorWriteRun run(access);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        ShowProgress(console, settings, kWriteLead, labels[i]);
        auto sector = std::span(held).subspan(i * size, size);
        if (auto written = run.Add(SectorAfter(settings.firstSector, static_cast<std::int32_t>(i)), sector); !written)
            return written;
    }
    if (!stop.ok()) return Stop(run, stop);
    if (auto written = run.Write(); !written) return written;
    return access.FinishWrites();
}

// The blocks written as they are read, in runs.
Status WriteBackStreamed(RunSettings& settings, SectorAccess& access, Console& console, RunProgress& progress) {
    auto file = platform::ByteReader::Open(settings.fileName);
    if (!file) return Failure(message::kWorkFileNotFound);
    WorkFileLines lines(**file);
    HexBlockReader reader(lines);
    SectorWriteRun run(access);
    std::vector<std::uint8_t> sector(static_cast<std::size_t>(access.Geometry().sectorSize));
    for (std::int32_t done = 0; done < settings.count; ++done) {
        std::int32_t number = SectorAfter(settings.firstSector, done);
        BlockRead block = ReadSettledBlock(reader, lines, access, settings, number, sector, progress);
        if (!block.stop.ok()) return Stop(run, block.stop);
        ShowProgress(console, settings, kWriteLead, block.label);
        YAL_TRY(run.Add(number, sector));
    }
    YAL_TRY(run.Write());
    return access.FinishWrites();
}

Status WriteBackHex(RunSettings& settings, SectorAccess& access, Console& console, RunProgress& progress) {
    if (settings.hexOnly == HexOnly::On) return WriteBackStreamed(settings, access, console, progress);
    auto runBytes = static_cast<std::size_t>(settings.count) * static_cast<std::size_t>(access.Geometry().sectorSize);
    if (runBytes <= settings.heldRunBytes) return WriteBackHeld(settings, access, console, progress);
    if (auto checked = CheckTextColumns(settings, access, progress); !checked) return checked;
    return WriteBackStreamed(settings, access, console, progress);
}

Status WriteBackBinary(RunSettings& settings, SectorAccess& access, Console& console) {
    auto file = platform::ByteReader::Open(settings.fileName);
    if (!file) return Failure(message::kWorkFileNotFound);
    std::vector<std::uint8_t> sector(static_cast<std::size_t>(access.Geometry().sectorSize));
    YAL_TRY_ASSIGN(auto header, (*file)->Read(std::span<std::uint8_t>(sector).first(kHeaderLength)));
    if (header < kHeaderLength) return Error::Numbered(Cp437("Lesen über das Dateiende hinaus"), platform::kReadPastEnd);
    SectorWriteRun run(access);
    for (std::int32_t done = 0; done < settings.count; ++done) {
        std::int32_t number = SectorAfter(settings.firstSector, done);
        auto got = (*file)->Read(sector);
        if (!got) return Stop(run, got.error());
        if (*got < sector.size()) return Stop(run, Error::Numbered(Cp437("Lesen über das Dateiende hinaus"), platform::kReadPastEnd));
        ShowProgress(console, settings, kWriteLead, number);
        YAL_TRY(run.Add(number, sector));
    }
    YAL_TRY(run.Write());
    return access.FinishWrites();
}

}  // namespace

Status WriteSectorsFromWorkFile(RunSettings& settings, SectorAccess& access, Console& console, RunProgress& progress) {
    if (settings.form == Form::Binary) return WriteBackBinary(settings, access, console);
    return WriteBackHex(settings, access, console, progress);
}

Status WriteBackWorkFile(RunSettings& settings, std::unique_ptr<SectorAccess>& access, platform::DiskServices& disks,
                         Console& console, RunProgress& progress) {
    YAL_TRY(PrepareWriteBack(settings, access, disks));
    return WriteSectorsFromWorkFile(settings, *access, console, progress);
}

}  // namespace yal::sektorix
