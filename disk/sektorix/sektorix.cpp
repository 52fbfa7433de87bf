/*
 * Runs the program once: it turns the parameters, or a dialogue when there are none, into
 * settings, then carries out the information, read or write-back they ask for. Execute settles the
 * display before it prints anything, and Operate does the work. Failures travel back as Status
 * values to Fail, which picks the exit code for them.
 */
#include "disk/sektorix/sektorix.hpp"

#include <memory>

#include "disk/sektorix/command_line.hpp"
#include "disk/sektorix/console_dialogue.hpp"
#include "disk/sektorix/disk_information.hpp"
#include "disk/sektorix/error_report.hpp"
#include "disk/messages.hpp"
#include "disk/sektorix/sector_loops.hpp"
#include "platform/cp437.hpp"

namespace yal::sektorix {
namespace {

constexpr const char* kBanner = "SEKTORIX  ·  Sektoren lesen, bearbeiten und zurückschreiben";

bool AsksForHelp(const std::string& parameter) {
    return parameter == "/r:/?" || parameter == "/R:/?" || parameter == "/w/?" || parameter == "/W/?";
}

bool HexToStandardOutput(const RunSettings& settings) {
    return !settings.help && !settings.information && settings.mode == Mode::Read && settings.form == Form::Hex &&
           settings.fileName.empty();
}

// Failures with a DOS error number are not the program's own messages: like an input/output
// error of the run-time library they end the run with one line and that number.
int EndWithRunTimeError(Console& console, const Error& error) {
    console.WriteLine("Laufzeitfehler " + std::to_string(error.code) + ": " + error.message);
    return error.code;
}

class Run {
public:
    Run(const std::vector<std::string>& parameters, Console& console, platform::DiskServices& disks)
        : parameters_(parameters), console_(console), disks_(disks) {}

    int Execute() {
        // Looked up before the scan, because a help request skips the scan: "/v /r:/?" must still
        // report with the display off.
        for (const std::string& parameter : parameters_) {
            if (parameter == "/v" || parameter == "/V") settings_.display = false;
            if (AsksForHelp(parameter)) settings_.help = true;
        }
        Status scanned;
        // A scan failure is held in scanned until the banner is out; returning here would report
        // it without one.
        if (!parameters_.empty() && !settings_.help) scanned = ScanCommandLine(JoinParameters(parameters_), settings_);
        // A hex dump to standard output is the output: no banner or progress in between.
        if (scanned.ok() && !parameters_.empty() && HexToStandardOutput(settings_)) settings_.display = false;
        if (settings_.display) {
            console_.WriteLine(Cp437(kBanner));
            console_.WriteLine();
        }
        if (settings_.help) {
            ReportHelp(console_, settings_.display);
            return kExitError;
        }
        // Without parameters the scan was skipped, so scanned is still ok here and takes the
        // dialogue's result.
        if (parameters_.empty()) scanned = RunDialogue(console_, settings_);
        if (!scanned.ok()) return Fail(scanned.error());
        if (Status done = Operate(); !done) return Fail(done.error());
        if (settings_.display) console_.WriteLine();
        return 0;
    }

private:
    Status Operate() {
        // With no drive named access_ stays null. A write-back then has it made from the work
        // file's header, which is why that call gets the pointer itself.
        if (settings_.drive != kNoDrive) {
            access_ = std::make_unique<SectorAccess>(disks_, settings_.access, settings_.drive);
            YAL_TRY(access_->DetermineGeometry());
        }
        if (settings_.information) return RunInformation(settings_, access_.get(), console_);
        if (settings_.mode == Mode::Write) {
            if (settings_.fileName.empty()) return Error::Usage(Cp437(message::kGiveFileName));
            return WriteBackWorkFile(settings_, access_, disks_, console_, progress_);
        }
        return ReadIntoWorkFile(settings_, access_.get(), console_);
    }

    int Fail(const Error& error) {
        if (error.code != 0) return EndWithRunTimeError(console_, error);
        ReportError(console_, settings_.display, error.message, progress_.lineNumber);
        return kExitError;
    }

    // These references belong to the caller and must outlive the run.
    const std::vector<std::string>& parameters_;
    Console& console_;
    platform::DiskServices& disks_;
    RunSettings settings_;
    std::unique_ptr<SectorAccess> access_;
    // Kept outside Operate so that Fail can still name the line a stopped write-back had reached.
    RunProgress progress_;
};

}  // namespace

// Repeats Execute's decision on settings of its own, without running anything. No parameters mean
// the dialogue, and a help request or a failed scan ends in a report, so these give false.
bool WorkFileGoesToStandardOutput(const std::vector<std::string>& parameters) {
    if (parameters.empty()) return false;
    RunSettings settings;
    for (const std::string& parameter : parameters)
        if (AsksForHelp(parameter)) return false;
    return ScanCommandLine(JoinParameters(parameters), settings).ok() && HexToStandardOutput(settings);
}

int RunSektorix(const std::vector<std::string>& parameters, Console& console, platform::DiskServices& disks) {
    return Run(parameters, console, disks).Execute();
}

}  // namespace yal::sektorix
