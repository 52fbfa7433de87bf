#include "label/markolan/print_run.hpp"

#include <limits>
#include <string>
#include <utility>

#include "common/number_text.hpp"
#include "common/port_routines.hpp"
#include "label/markolan/code_check.hpp"
#include "label/exit_codes.hpp"
#include "label/markolan/printer_control.hpp"
#include "label/markolan/run_messages.hpp"
#include "platform/cp437.hpp"
#include "platform/files/host_file.hpp"
#include "platform/files/mapped_file.hpp"
#include "platform/machine.hpp"
#include "platform/printer/print_interruption.hpp"

namespace yal::label {
namespace {

struct Block {
    std::int64_t firstDataSet;  // the data set of the block's first label
    int labels;                 // copies of each line
};

// Each end line the search for a data set passed ends the import and sounds the alarm.
void PassEndLines(LabelJob& job, const DataSetLookup& dataSet) {
    for (int i = 0; i < dataSet.endLinesPassed; ++i) {
        job.importEnded = true;
        Beep3();
    }
}

Status OpenImport(LabelJob& job) {
    if (!InputFileExists(job.importName)) {
        ErrorPause(job.console, "Importdatei nicht gefunden", job.run, exit_code::kImportFault);
        return EndOfRun();
    }
    auto file = platform::MappedFile::Open(job.importName, kMaxImportFileBytes);
    if (!file && file.error().code == platform::kFileTooLarge) {
        job.console.WriteLine();
        ErrorPause(job.console, "Die Importdatei \"" + job.importName + Cp437("\" ist zu groß !"), job.run,
                   exit_code::kImportFault);
        return EndOfRun();
    }
    if (!file) return file.error();
    if (!ImportIndex::HasIdentification((*file)->bytes())) {
        job.console.WriteLine();
        ErrorPause(job.console, "Die Importdatei \"" + job.importName + "\" hat falsches Dateiformat !", job.run,
                   exit_code::kImportFault);
        return EndOfRun();
    }
    job.importIndex.emplace(std::move(*file));
    return {};
}

// One copy of a text line for a label: its "~SER_NR~" the number the label's serials give.
std::string TextCopy(LabelJob& job, std::string_view rawLine, std::size_t label, const DataSetLookup* dataSet) {
    if (rawLine.find("~SER_NR~") == std::string_view::npos) return job.expander->Expand(rawLine, dataSet);
    return job.expander->ExpandWithSerial(rawLine, dataSet, job.blockSerials.ForText(*job.expander, label));
}

// The codes of one code line, one a label of the block.
Status SendCodeLine(LabelJob& job, PrinterControl& printer, const CodeLayout& layout, const Block& block, std::size_t index,
                    bool last) {
    std::vector<CodeImage> images;
    for (int j = 1; j <= block.labels; ++j) {
        DataSetLookup* dataSet = job.importOn ? &job.blockDataSets[static_cast<std::size_t>(j - 1)] : nullptr;
        if (dataSet && index > 0) PassEndLines(job, *dataSet);
        std::string content = job.codes->Content(layout, *job.expander, job.blockSerials, static_cast<std::size_t>(j - 1), dataSet);
        auto image = job.codes->Draw(layout, content);
        if (!image) return ErrorStop(job.console, image.error().message, exit_code::kCodeFault);
        images.push_back(std::move(*image));
    }
    const LabelCodes& codes = *job.codes;
    job.labelsSent = true;
    return printer.Send(CodeLineBytes(images, layout.lines, codes.LineSpacing(), codes.Grid(), last));
}

// The code line at index of the label text as the run's check found it; a label file
// changed since then is not printed from.
const CodeLayout* CodeAt(LabelJob& job, const std::vector<std::string>& lines, std::size_t index, bool& changed) {
    const CodeLayout* layout = job.codes ? job.codes->At(index) : nullptr;
    bool isCode = job.codes && IsCodeLine(lines[index]);
    changed = isCode != (layout != nullptr) || (layout && layout->rawLine != lines[index]);
    return layout;
}

// The label lines of one block: each raw line once per label, expanded and joined by TAB;
// a code line as the codes of the labels side by side.
Status SendBlockLines(LabelJob& job, PrinterControl& printer, const LabelFile& pass, const Block& block) {
    // A remainder block of no labels sends no lines, only its feeds.
    if (block.labels == 0) return {};
    // Each line of a label asks for the label's data set anew; the index gives the same
    // answer each time, so it is looked up for the first line and its end lines are passed
    // again for the others.
    if (job.importOn && job.blockDataSets.size() < static_cast<std::size_t>(block.labels))
        job.blockDataSets.resize(static_cast<std::size_t>(block.labels));
    job.blockSerials.Start(block.labels);
    const std::vector<std::string>& lines = pass.textLines;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index == 0 && job.importOn)
            for (int j = 1; j <= block.labels; ++j)
                YAL_TRY(LoadDataSet(job, block.firstDataSet + j, job.blockDataSets[static_cast<std::size_t>(j - 1)]));
        bool last = index + 1 == lines.size();
        bool changed = false;
        if (const CodeLayout* layout = CodeAt(job, lines, index, changed); layout && !changed) {
            YAL_TRY(SendCodeLine(job, printer, *layout, block, index, last));
            continue;
        }
        if (changed)
            return ErrorStop(job.console, Cp437("Die Codezeilen der Labeldatei wurden während des Drucks geändert"),
                             exit_code::kCodeFault);
        std::string joined;
        for (int j = 1; j <= block.labels; ++j) {
            DataSetLookup* dataSet = job.importOn ? &job.blockDataSets[static_cast<std::size_t>(j - 1)] : nullptr;
            if (dataSet && index > 0) PassEndLines(job, *dataSet);
            if (j > 1) joined += '\t';
            joined += TextCopy(job, lines[index], static_cast<std::size_t>(j - 1), dataSet);
        }
        job.labelsSent = true;
        YAL_TRY(printer.LabelLine(joined, last));
    }
    return {};
}

Status SetUp(LabelJob& job, PrinterControl& printer) {
    Console& console = job.console;
    console.Write("Suche LABELTEXT... ");
    YAL_TRY_ASSIGN(auto pass, ReadLabelFile(job.commandLine.labelName));
    if (!pass.hasLabelText) return {};
    console.WriteLine("OK");
    YAL_TRY(printer.Open());
    console.Write("Zeilenabstand setzen... ");
    YAL_TRY(printer.LineSpacing(job.PinHeader(header::LineSpacing9, header::LineSpacing24)));
    console.WriteLine("OK");
    console.WriteLine("TABs setzen... ");
    YAL_TRY(printer.TabStops(job.tabText));
    console.Write("Auf Anfang setzen... ");
    YAL_TRY(printer.Feed(job.PinHeader(header::PrintStart9, header::PrintStart24)));
    console.WriteLine("OK");
    return printer.Close();
}

// What follows a full block: the correction feed every K blocks, the big feed, the page
// feed every so many blocks.
Status AfterFullBlock(LabelJob& job, PrinterControl& printer) {
    ++job.blockCounter;
    if (job.correctionOn && job.blockCounter % static_cast<std::uint32_t>(job.correctionInterval) == 0) {
        YAL_TRY(printer.Open());
        YAL_TRY(printer.Feed(job.correctionAmount));
        YAL_TRY(printer.Close());
    }
    if (job.bigFeedOn) {
        YAL_TRY(printer.Open());
        YAL_TRY(printer.BigFeed(job.bigFeedText));
        YAL_TRY(printer.Close());
    }
    if (job.pageFeedOn) {
        std::int16_t interval = 0;
        // An interval of 0 cannot divide the block count: refused like one that does not convert.
        if (ParseNumber16(job.pageFeedText, interval) != 0 || interval == 0)
            return ErrorStop(job.console, "Fehler bei der Eingabe des Seitenvorschubs", exit_code::kBadLabelValue);
        if (static_cast<std::int64_t>(job.blockCounter) % interval == 0) {
            job.console.Write("Seitenvorschub...");
            YAL_TRY(printer.Open());
            YAL_TRY(printer.FormFeed());
            YAL_TRY(printer.Close());
            job.console.WriteLine("OK");
        }
    }
    return {};
}

Status FullBlock(LabelJob& job, PrinterControl& printer, std::int32_t number, const Block& block) {
    YAL_TRY_ASSIGN(auto pass, ReadLabelFile(job.commandLine.labelName));
    if (pass.hasLabelText) {
        job.console.Write("Block " + std::to_string(number) + "  ");
        YAL_TRY(printer.Open());
        YAL_TRY(printer.BlockStart());
        YAL_TRY(SendBlockLines(job, printer, pass, block));
        YAL_TRY(printer.Feed(job.PinHeader(header::BlockFeed9, header::BlockFeed24)));
        YAL_TRY(printer.Close());
    }
    return AfterFullBlock(job, printer);
}

// The last labels that do not fill a block; its feeds come with it, whatever the counters.
Status RemainderBlock(LabelJob& job, PrinterControl& printer, const Block& block) {
    YAL_TRY_ASSIGN(auto pass, ReadLabelFile(job.commandLine.labelName));
    if (!pass.hasLabelText) return {};
    job.console.Write("Letzter Block...");
    YAL_TRY(printer.Open());
    YAL_TRY(printer.BlockStart());
    YAL_TRY(SendBlockLines(job, printer, pass, block));
    YAL_TRY(printer.Feed(job.PinHeader(header::BlockFeed9, header::BlockFeed24)));
    if (job.bigFeedOn)
        YAL_TRY(printer.BigFeed(job.bigFeedText));
    if (job.pageFeedOn)
        YAL_TRY(printer.FormFeed());
    return printer.Close();
}

// The blocks of the run; an import that ran out ends it after the block in which it did.
Status PrintBlocks(LabelJob& job, PrinterControl& printer, std::int16_t across, std::int32_t fullBlocks, int remainder) {
    const std::int64_t offset = job.commandLine.startOffset;
    for (std::int32_t i = 1; i <= fullBlocks; ++i) {
        Block block{static_cast<std::int64_t>(i - 1) * across + offset, across};
        YAL_TRY(FullBlock(job, printer, i, block));
        if (job.importEnded) return {};
    }
    Block last{static_cast<std::int64_t>(fullBlocks) * across + offset, remainder};
    return RemainderBlock(job, printer, last);
}

// The labels are printed only when the printer has taken the job: a print command that
// failed leaves the serial numbers unstored. A print command or queue may take its time to
// take it, so the screen says what the run waits for.
Status HandOverJob(Console& console) {
    platform::PrinterPorts& printers = *platform::CurrentMachine().printers;
    if (!printers.HasOpenJobs()) return printers.FinishJobs();
    console.Write(Cp437("Druckauftrag wird übergeben... "));
    console.Flush();
    YAL_TRY(printers.FinishJobs());
    console.WriteLine("OK");
    return {};
}

}  // namespace

Status EnsureImportOpen(LabelJob& job) { return job.importIndex ? Status() : OpenImport(job); }

Status LoadDataSet(LabelJob& job, std::int64_t dataSetNumber, DataSetLookup& dataSet) {
    YAL_TRY(EnsureImportOpen(job));
    // A number beyond what the file's number field carries is never there.
    constexpr std::int64_t kNowhere = std::numeric_limits<std::int32_t>::min();
    bool representable = dataSetNumber >= -99'999 && dataSetNumber <= kMaxDataSetNumber;
    job.importIndex->Lookup(static_cast<std::int32_t>(representable ? dataSetNumber : kNowhere), dataSet);
    PassEndLines(job, dataSet);
    return {};
}

Status PrintLabels(LabelJob& job, std::string_view countText) {
    Console& console = job.console;
    std::int16_t across = 0;
    if (ParseNumber16(job.Header(header::LabelsAcross), across) != 0 || across <= 0)
        return ErrorStop(console, "Fehler bei der Eingabe der Horizontalanzahl", exit_code::kBadLabelValue);
    std::int32_t count = 0;
    if (ParseNumber32(countText, count) != 0)
        return ErrorStop(console, Cp437("Fehler bei der Eingabe der Stückzahl"), exit_code::kBadInput);
    // A negative count asks for no labels: nothing is sent at all.
    bool nothing = count < 0;
    if (nothing) count = 0;
    std::int32_t fullBlocks = count / across;
    int remainder = count % across;
    console.WriteLine(std::to_string(fullBlocks) + " Block(s) + " + std::to_string(remainder));
    if (nothing) {
        console.WriteLine("FERTIG");
        return {};
    }
    YAL_TRY(CheckLabelCodes(job, count, across));
    PrinterControl printer(console, job.port);
    platform::PrintingInProgress printing;
    YAL_TRY(SetUp(job, printer));
    YAL_TRY(PrintBlocks(job, printer, across, fullBlocks, remainder));
    YAL_TRY(HandOverJob(console));
    if (job.importEnded) {
        ImportEndNotice(console);
        return {};
    }
    console.WriteLine("FERTIG");
    return {};
}

}  // namespace yal::label
