/*
 * Carries one run from the command line to the exit code. Start parses the parameters and shows
 * the help, fails, or hands over to Search, which creates the report files if wanted, loads the
 * volume, walks its directories into a map, builds the cluster owners from that map and scans the
 * clusters. The scan's result picks the ending: EndByUser, EndOfDisk or Fail. Settings, reports,
 * memory budget and start time are members of Run, so the endings can reach them too.
 */
#include "disk/clustrax/clustrax.hpp"

#include <memory>
#include <new>
#include <optional>

#include "common/port_routines.hpp"
#include "disk/clustrax/cluster_scan.hpp"
#include "disk/clustrax/command_line.hpp"
#include "disk/clustrax/help_pages.hpp"
#include "disk/clustrax/report_files.hpp"
#include "disk/clustrax/report_lines.hpp"
#include "disk/clustrax/scan_screen.hpp"
#include "disk/fat/cluster_owners.hpp"
#include "disk/fat/directory_walk.hpp"
#include "disk/fat/drive_panel.hpp"
#include "disk/fat/volume.hpp"
#include "disk/fat/working_memory.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"

namespace yal::clustrax {
namespace {

constexpr std::uint8_t kWindowAttribute = 0x17;

// Hands the walk's entries to the cluster list and keeps the free-memory indicator fresh.
class WalkReporter : public fat::WalkObserver {
public:
    WalkReporter(ScanScreen& screen, const fat::WorkingMemory& memory, ReportFiles* reports)
        : screen_(screen), memory_(memory), reports_(reports) {}

    void EntryFound(const fat::WalkEntry& entry) override {
        // After the first failed write nothing more is added and written_ keeps that error.
        // EntryFound returns nothing and so cannot stop the walk; Search looks at written() once
        // the walk is over.
        if (reports_ && written_) written_ = reports_->AddToClusterList(ClusterListLines(entry));
    }
    void PieceDone() override { screen_.ShowFreeMemory(memory_.Free()); }
    const Status& written() const { return written_; }

private:
    ScanScreen& screen_;
    const fat::WorkingMemory& memory_;
    ReportFiles* reports_;
    Status written_;
};

class Run {
public:
    // The clock is read here, so the time shown at the end also covers the wait for the directory
    // answer and the walk.
    Run(Console& console, std::uint64_t workingMemory)
        : console_(console), screen_(console), memory_(workingMemory), startTicks_(ClockTicks()) {}

    int Start(const std::vector<std::string>& arguments) {
        screen_.Open(Cp437("CLUSTRAX  ·  Clusterweise Suche nach Text und Bytes auf FAT-Disks"));
        CommandLine line = ParseCommandLine(arguments);
        // Copied before the outcome is looked at, so that Fail obeys /a even when the drive letter
        // is missing.
        settings_ = line.settings;
        if (line.outcome == CommandLineOutcome::Help) {
            ShowHelpPages(console_);
            screen_.ClearAll();
            return 0;
        }
        if (line.outcome == CommandLineOutcome::NoDriveLetter) return Fail(Error{"Kein Laufwerksbuchstabe"});
        try {
            return Search(line);
        } catch (const std::bad_alloc&) {
            return Fail(fat::OutOfMemory());
        }
    }

private:
    int Search(const CommandLine& line) {
        if (settings_.saveReports) {
            console_.WriteLine("In welches Laufwerk\\Verzeichnis\\ sollen die Reportdateien");
            console_.Write("geschrieben werden ? : ");
            reports_.emplace(console_.ReadLine());
            // Done before the volume is read, so a directory that cannot take the files ends the
            // run ahead of the walk.
            if (Status created = reports_->Create(line.drive); !created) return Fail(created.error());
        }
        ReportFiles* reports = reports_ ? &*reports_ : nullptr;

        // The disk index counts from 0: A gives 0, C gives 2. The outcome Search implies a drive
        // from A to Z, so the index stays within 0 to 25.
        auto volume = fat::Volume::Load(*platform::CurrentMachine().disks, line.drive - 'A', memory_);
        if (!volume) return Fail(volume.error());
        console_.Write("Lese Verzeichnis- und Dateistruktur ein ...");
        WalkReporter walkReporter(screen_, memory_, reports);
        auto map = fat::BuildMap(*volume, memory_, walkReporter);
        console_.WriteLine();
        if (!map) return Fail(map.error());
        // Must come before FinishClusterList, which would otherwise put a list with missing
        // entries in place of the earlier one.
        if (!walkReporter.written()) return Fail(walkReporter.written().error());
        if (reports) {
            if (Status written = reports->FinishClusterList(); !written) return Fail(written.error());
        }
        auto owners = fat::ClusterOwners::Build(*volume, *map, memory_);
        if (!owners) return Fail(owners.error());

        fat::ShowDriveData(console_, volume->parameters(), line.drive);
        if (reports) {
            if (Status written = reports->AppendToResult(ResultFileDriveBlock(volume->parameters(), line.drive)); !written)
                return Fail(written.error());
        }
        screen_.OpenSearch(line.searchText);
        ClusterScan scan(console_, screen_, settings_, *volume, *owners, memory_, reports, line.pattern);
        Result<ScanEnd> end = scan.Run();
        if (!end) return Fail(end.error());
        if (*end == ScanEnd::Cancelled) return EndByUser();
        return EndOfDisk(line);
    }

    void WriteReportFileNames() {
        if (!reports_) return;
        console_.WriteLine("Clusterliste in " + reports_->directory() + "CLUSTRAX.CLS");
        console_.WriteLine("Suchergebnis in " + reports_->directory() + "CLUSTRAX.FND");
    }

    // Stopping is no error: the reports are closed, so what the result file holds so far is kept,
    // but it gets neither the search text nor the time.
    int EndByUser() {
        screen_.ClearBelowTitle();
        if (reports_) {
            if (Status written = reports_->Close(); !written) return Fail(written.error());
        }
        WriteReportFileNames();
        return 0;
    }

    int EndOfDisk(const CommandLine& line) {
        // Taken once and before the wait for Enter, so screen and result file show the same time
        // and the wait does not count.
        std::string timing = TimingLine(line.drive, startTicks_, ClockTicks());
        console_.WriteLine();
        console_.WriteLine(timing);
        if (reports_) {
            Status written = reports_->AppendToResult({"Gesucht wurde : " + line.searchText, timing});
            if (written) written = reports_->Close();
            if (!written) return Fail(written.error());
        }
        WriteReportFileNames();
        screen_.ShowEndPrompt(!settings_.noWait);
        // With /z the closing beep is dropped along with the wait, even when the alarm is on; the
        // beep in Fail does not depend on /z.
        if (!settings_.noWait) {
            if (settings_.alarm) Beep3();
            console_.WaitForEnter();
        }
        screen_.ClearAll();
        return 0;
    }

    // Leaves the screen uncleared so that the message can still be read. It does not close the
    // reports, since that would put incomplete files in place of the earlier ones.
    int Fail(const Error& error) {
        console_.SetAttribute(kWindowAttribute);
        console_.WriteLine();
        console_.WriteLine("Fehler: " + error.message);
        console_.WriteLine("Programm wird abgebrochen");
        if (settings_.alarm) Beep3();
        return 1;
    }

    Console& console_;
    ScanScreen screen_;
    fat::WorkingMemory memory_;
    std::uint16_t startTicks_;
    Settings settings_;
    std::optional<ReportFiles> reports_;
};

}  // namespace

int RunClustrax(const std::vector<std::string>& arguments, Console& console, std::uint64_t workingMemory) {
    return Run(console, workingMemory).Start(arguments);
}

}  // namespace yal::clustrax
