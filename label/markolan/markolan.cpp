#include "label/markolan/markolan.hpp"

#include "common/hex_text.hpp"
#include "common/number_text.hpp"
#include "common/port_routines.hpp"
#include "font/download.hpp"
#include "label/markolan/code_check.hpp"
#include "label/exit_codes.hpp"
#include "label/markolan/help_screen.hpp"
#include "label/markolan/label_job.hpp"
#include "label/markolan/label_lock.hpp"
#include "label/markolan/print_run.hpp"
#include "label/run_journal.hpp"
#include "label/markolan/run_messages.hpp"
#include "label/markolan/serial_run.hpp"
#include "label/serial_store.hpp"
#include "platform/cp437.hpp"
#include "platform/files/host_file.hpp"
#include "platform/machine.hpp"
#include "platform/printer/print_interruption.hpp"

namespace yal::label {
namespace {

constexpr std::size_t kFileNameLength = 64;
constexpr std::size_t kShortValueLength = 3;

bool IsPortName(std::string_view port) { return port == "PRN" || port == "LPT1" || port == "LPT2" || port == "LPT3"; }

// The character set named in the label file, sent before anything is printed. It is read
// first, so that a file far too large for a font sends nothing.
Status SendCharacterSet(LabelJob& job, const std::string& fileName) {
    Console& console = job.console;
    console.Write("Sende Zeichensatz " + fileName + " zu " + job.port + "...");
    auto text = font::ReadDownloadData(fileName);
    if (!text && text.error().code == platform::kFileTooLarge) {
        console.WriteLine();
        ErrorPause(console, "Sonderzeichendatei " + fileName + Cp437(" ist zu groß !"), job.run, exit_code::kCharacterSetFault);
        return EndOfRun();
    }
    if (!text) return text.error();
    // The letter after "FNT" names the style; a name without one sends no style bytes.
    char style = fileName.size() > 3 ? UpperCase(fileName.substr(3, 1))[0] : '\0';
    YAL_TRY(font::WriteDownloadPreamble(style, job.port));
    YAL_TRY_ASSIGN(auto badLine, font::WriteDownloadData(*text, job.port));
    if (badLine != 0) {
        console.WriteLine();
        ErrorPause(console, "Fehler in " + fileName + " / Zeile " + std::to_string(badLine) + "\r\nDrucker AUS- u. EINschalten",
                   job.run, exit_code::kCharacterSetFault);
        return EndOfRun();
    }
    console.WriteLine(" OK");
    return {};
}

void ReadSwitches(LabelJob& job) {
    job.importName = job.Header(header::ImportFile).substr(0, kFileNameLength);
    job.importOn = !job.importName.empty();
    job.bigFeedText = job.Header(header::BigFeed);
    job.bigFeedOn = !job.bigFeedText.empty();
    job.pageFeedText = job.Header(header::PageFeed).substr(0, kShortValueLength);
    job.pageFeedOn = !job.pageFeedText.empty();
}

// A port mapped to one of the run's own files would print into it.
void CheckPortIsNoInput(LabelJob& job, std::string_view characterSet) {
    platform::PrinterPorts& printers = *platform::CurrentMachine().printers;
    struct Input {
        std::string_view name;
        const char* what;
    };
    const Input inputs[] = {{job.commandLine.labelName, "Labeldatei"},
                            {job.importOn ? std::string_view(job.importName) : std::string_view{}, "Importdatei"},
                            {characterSet, "Sonderzeichendatei"}};
    for (const Input& input : inputs) {
        if (!input.name.empty() && printers.WritesInto(job.port, input.name)) {
            ErrorPause(job.console, Cp437("Das Druckerport führt in die ") + input.what + " !", job.run, exit_code::kBadPort);
            return;
        }
    }
}

// The one message stands for many faults: the line under it tells which.
void ReportPrinterNotReady(LabelJob& job) {
    std::string message = "Der Drucker ist nicht bereit !";
    if (std::string reason = PrinterNotReadyReason(job.port); !reason.empty()) message += "\r\n" + reason;
    ErrorPause(job.console, message, job.run, exit_code::kPrinterNotReady);
}

void CheckPortAndPrinter(LabelJob& job) {
    Console& console = job.console;
    job.port = UpperCase(job.Header(header::PrinterPort));
    console.WriteLine("Druckerport = " + job.port);
    if (!IsPortName(job.port)) ErrorPause(console, Cp437("Ungültiges Druckerport !"), job.run, exit_code::kBadPort);
    CheckPortIsNoInput(job, job.Header(header::CharacterSetFile).substr(0, kFileNameLength));
    if (job.importOn) console.WriteLine("Import-Datei ist \"" + job.importName + "\"");
    job.importEnded = false;
    if (!PrinterReady(job.port)) ReportPrinterNotReady(job);
    if (!job.labelFile.hasLabelText) ErrorPause(console, "Labeltext ist nicht vorhanden !", job.run, exit_code::kNoLabelFile);
}

// The serial settings; a value that does not convert ends the program after its pause.
Status ReadSerialSettings(LabelJob& job, LabelExpander::Settings& settings, std::int32_t& serial) {
    std::int16_t width = 0;
    if (ParseNumber16(job.Header(header::SerialColumns), width) != 0) {
        ErrorPause(job.console, Cp437("Fehler bei der Eingabe der Spalten für die Seriennummer"), job.run,
                   exit_code::kBadLabelValue);
        return EndOfRun();
    }
    settings.serialWidth = width;
    if (ParseNumber32(job.Header(header::LastSerialNumber), serial) != 0) {
        ErrorPause(job.console, "Fehler bei der Eingabe der Seriennummer", job.run, exit_code::kBadLabelValue);
        return EndOfRun();
    }
    return {};
}

void ReadPrinterSettings(LabelJob& job) {
    const std::string& type = job.Header(header::PrinterType);
    job.pins9 = type == "09";
    if (type != "09" && type != "24")
        ErrorPause(job.console, Cp437("Ungültiger DruckerTyp !"), job.run, exit_code::kBadLabelValue);
    job.correctionAmount = job.PinHeader(header::Correction9, header::Correction24).substr(0, kShortValueLength);
    const std::string& interval = job.Header(header::CorrectionInterval);
    job.correctionOn = false;
    if (!interval.empty()) {
        std::int16_t k = 0;
        if (ParseNumber16(interval, k) != 0 || k < 1 || k > 10000)
            ErrorPause(job.console, "Korrektureingabe fehlerhaft !", job.run, exit_code::kBadLabelValue);
        else {
            job.correctionOn = true;
            job.correctionInterval = k;
        }
    }
    job.tabText = job.Header(header::TabStops);
    job.blockCounter = 0;
}

// The label file stays locked until the run has stored its last serial number, so a second
// run on it starts from that number.
Status LockForSerialPrint(LabelJob& job) {
    auto lock = LockLabelFile(job.commandLine.labelName, job.console);
    if (!lock && lock.error().code == platform::kLockViolation) {
        ErrorPause(job.console, "Die Labeldatei ist von einem anderen Druck belegt !", job.run, exit_code::kLabelFileBusy);
        return EndOfRun();
    }
    if (!lock) return lock.error();
    job.labelLock = std::move(*lock);
    return {};
}

// The run's count and labels across, where they convert; the print run reports them where
// they do not.
Status CheckCodesOfSerialPrint(LabelJob& job) {
    std::int32_t count = 0;
    std::int16_t across = 0;
    if (ParseNumber32(job.commandLine.countText, count) != 0 || ParseNumber16(job.Header(header::LabelsAcross), across) != 0)
        return {};
    return CheckLabelCodes(job, count, across);
}

Status StartUp(LabelJob& job) {
    Console& console = job.console;
    if (!job.commandLine.startOffsetValid) {
        ErrorPause(console, "Fehler bei der Eingabe\r\ndes ersten Datensatzes.", job.run, exit_code::kBadInput);
        return EndOfRun();
    }
    if (!InputFileExists(job.commandLine.labelName)) {
        ErrorPause(console, "LabelDatei ist nicht vorhanden !", job.run, exit_code::kNoLabelFile);
        return EndOfRun();
    }
    if (job.commandLine.SerialPrint())
        YAL_TRY(LockForSerialPrint(job));
    auto file = ReadLabelFile(job.commandLine.labelName);
    if (!file && file.error().code == platform::kFileTooLarge) {
        ErrorPause(console, Cp437("Die Labeldatei ist zu groß !"), job.run, exit_code::kNoLabelFile);
        return EndOfRun();
    }
    if (!file) return file.error();
    job.labelFile = std::move(*file);
    ReadSwitches(job);
    CheckPortAndPrinter(job);
    LabelExpander::Settings settings;
    settings.partNumber = job.Header(header::PartNumber);
    settings.testPrint = job.commandLine.testPrint;
    std::int32_t serial = 0;
    YAL_TRY(ReadSerialSettings(job, settings, serial));
    ReadPrinterSettings(job);
    if (job.commandLine.SerialPrint() && job.run.ready) YAL_TRY(CheckSerialCanBeKept(job, serial));
    settings.dateText = DateText(platform::CurrentMachine().clock->Now());
    job.expander.emplace(settings);
    job.expander->serial = serial;
    // A serial print's codes are checked, and its new label file made, before the character
    // set goes to the printer.
    if (job.run.ready && job.commandLine.SerialPrint()) YAL_TRY(CheckCodesOfSerialPrint(job));
    if (job.run.ready && job.commandLine.SerialPrint()) YAL_TRY(PrepareSerialStore(job));
    std::string characterSet = job.Header(header::CharacterSetFile).substr(0, kFileNameLength);
    if (PrinterReady(job.port) && !characterSet.empty()) {
        if (!InputFileExists(characterSet)) {
            ErrorPause(console, "Sonderzeichendatei " + characterSet + " nicht gefunden", job.run, exit_code::kCharacterSetFault);
        } else if (job.run.ready) {  // after an error pause nothing is sent, the character set included
            YAL_TRY(SendCharacterSet(job, characterSet));
        }
    }
    if (job.run.ready) console.WriteLine("Initialisierung OK");
    return {};
}

std::int32_t CountOrZero(std::string_view text) {
    std::int32_t value = 0;
    (void)ParseNumber32(text, value);
    return value;
}

std::int16_t AcrossOrZero(std::string_view text) {
    std::int16_t value = 0;
    (void)ParseNumber16(text, value);
    return value;
}

// With import on, every label of a block needs its own data set: fewer labels than one
// block are refused.
Status CheckImportMinimum(LabelJob& job, std::string_view modeText) {
    if (job.importOn && CountOrZero(job.commandLine.countText) < AcrossOrZero(job.Header(header::LabelsAcross))) {
        ErrorPause(job.console, modeText, job.run, exit_code::kImportFault);
        return EndOfRun();
    }
    return {};
}

Status StoreSerial(LabelJob& job) {
    Console& console = job.console;
    console.Write("Speichere die neue Seriennummer... ");
    SerialStoreOutcome stored = job.serialStore->Commit(job.expander->serial);
    if (!stored.labelFile) return stored.labelFile;
    console.WriteLine("OK");
    // A journal left behind is found with the number already stored, and removed then.
    (void)ClearRun(job.commandLine.labelName);
    // The number is stored; only the copy of the file as it was is missing.
    if (!stored.backup) {
        console.WriteLine(std::string(kBackupName) + " nicht geschrieben: " + stored.backup.error().message);
        Beep3();
    }
    return {};
}

Status SerialPrint(LabelJob& job) {
    if (auto checked = CheckImportMinimum(job, "\r\nIm Seriendruckmodus bei Datenimport mindestens\r\nAnzahl Etiketten horizontal drucken\r\n");
        !checked)
        return checked;
    if (auto recorded = RecordSerialRun(job); !recorded) return recorded;
    if (auto printed = PrintLabels(job, job.commandLine.countText); !printed) {
        // A run that ended before its first label (an import file that is not there) has
        // nothing on paper to ask about.
        if (!job.labelsSent) (void)ClearRun(job.commandLine.labelName);
        return printed;
    }
    return StoreSerial(job);
}

Status TestPrint(LabelJob& job) {
    Console& console = job.console;
    if (job.importOn) {
        // Only a notice: the test print goes on.
        ErrorPause(console, "Im Probedruckmodus werden nur die\r\nImportmarken gedruckt", job.run, exit_code::kDone);
        job.importOn = false;
    }
    job.expander->serial = -1;
    for (std::int32_t count = 1;; ++count) {
        YAL_TRY(PrintLabels(job, std::to_string(count)));
        job.expander->serial = -1;
        console.Write("Noch ein Probedruck ?  <N = nein, andere Taste = ja>: ");
        std::string key = UpperCase(std::string(1, static_cast<char>(console.ReadAnswerKey())));
        console.WriteLine(key);
        if (key == "N") return {};
    }
}

Status Reprint(LabelJob& job) {
    Console& console = job.console;
    if (auto checked = CheckImportMinimum(job, "\r\nIm Nachdruckmodus bei Datenimport mindestens\r\nAnzahl Etiketten horizontal drucken\r\n");
        !checked)
        return checked;
    job.expander->SetTestPrint(false);
    console.Write("Geben Sie die erste Seriennummer ein: ");
    std::int32_t first = 0;
    // There is no second try: a number that does not convert ends the run.
    if (ParseNumber32(console.ReadLine(), first) != 0)
        return ErrorStop(console, "Fehler bei der Eingabe der ersten Seriennummer", exit_code::kBadInput);
    job.expander->serial = static_cast<std::int32_t>(static_cast<std::uint32_t>(first) - 1u);
    return PrintLabels(job, job.commandLine.countText);
}

Status RunModes(LabelJob& job) {
    if (job.commandLine.SerialPrint()) return SerialPrint(job);
    if (job.commandLine.testPrint)
        YAL_TRY(TestPrint(job));
    if (job.commandLine.reprint) return Reprint(job);
    return {};
}

// A signal ended the printing: what is still on its way to the printer is called back, a
// serial print's range stays in its journal for the next run, and the program ends by the
// signal.
[[noreturn]] void EndInterrupted(LabelJob& job) {
    platform::CurrentMachine().printers->CancelJobs();
    job.serialStore.reset();
    Console& console = job.console;
    console.WriteLine();
    console.WriteLine("Druck durch Signal " + std::to_string(platform::PrintInterruption()) + " abgebrochen");
    if (job.plannedRange && job.labelsSent)
        console.WriteLine("Lauf " + std::to_string(job.plannedRange->first) + "-" + std::to_string(job.plannedRange->last) +
                          " bleibt offen in " + RunJournalName(job.commandLine.labelName));
    console.Close();
    platform::EndByInterruption();
}

}  // namespace

int RunMarkolan(const std::vector<std::string>& arguments, Console& console) {
    console.WriteLine(Cp437("MARKOLAN  ·  Etikettendruck mit Seriennummern"));
    if (arguments.empty()) {
        ShowHelpScreen(console);
        return 0;
    }
    LabelJob job(console, ParseCommandLine(arguments));
    Status run = StartUp(job);
    if (run && job.run.ready) run = RunModes(job);
    if (platform::PrintInterruption()) EndInterrupted(job);
    if (!run && !IsEndOfRun(run.error())) {
        if (!IsReported(run.error())) ReportIoFailure(console, run.error());
        return run.error().code & 0xFF ? run.error().code & 0xFF : 1;
    }
    console.Close();
    return job.run.exitCode;
}

}  // namespace yal::label
