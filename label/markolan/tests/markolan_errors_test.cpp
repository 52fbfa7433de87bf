/*
 * Runs the real markolan against broken label files, arguments, ports and import files, and checks
 * the message, the exit code and what reached the printer. A table drives the bulk of the cases:
 * the loop writes a fresh TEST.LAB per entry, runs the program and compares the label file byte
 * for byte with its state before. The separate tests cover what does not fit that table, such as
 * reasons for a printer that is not ready, several faults in one run, the help screen and a
 * negative count. Cases inside one test share a directory, so leftovers must be cleared between
 * them.
 */
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "label/exit_codes.hpp"
#include "label/markolan/tests/markolan_fixture.hpp"

namespace yal::label::testing {
namespace {

using yal::testing::WriteHostFile;

// The leading newline is the one that ends the message, so a match must start directly behind the
// message text and not one character later.
const std::string kPausePrompt = "\nBitte RETURN <─┘ drücken...";

// Pause means the RETURN prompt follows the message directly; Stop means it does not.
enum class Report { Pause, Stop };

struct ErrorCase {
    std::string name;
    // Keyed by the header number counted from 1: LabelFileBytes stores value n at index n - 1 and
    // keeps its preset for the rest.
    std::map<int, std::string> values;
    std::vector<std::string> arguments;
    std::string message;  // as the plain console shows it
    Report report;
    // True when the printer file holds any bytes at all, set-up commands included, so it does not
    // mean that a label came out.
    bool printed;
    int exitCode;
    std::map<std::string, std::string> environment = {};
    // With false, LabelFileBytes cuts the last 12 bytes off the header block, and the program no
    // longer finds where the label text starts.
    bool marker = true;
};

class MarkolanErrors : public MarkolanRun {
protected:
    // K.TXT is a valid import of five data sets. FALSCH.TXT differs from its first line only by
    // the blank before the line end, and has nothing after it. FNTD#1.DAT has its bad line second,
    // which is the "Zeile 2" of the expected message.
    void SetUp() override {
        WriteHostFile(directory_ / "K.TXT", ImportText(5));
        WriteHostFile(directory_ / "FALSCH.TXT", "TABLEXOR TEXT EXPORT  FORMAT A 12/1992 \r\n");
        WriteHostFile(directory_ / "FNTD#1.DAT", "#1\r\nX\r\n");
    }
};

TEST_F(MarkolanErrors, EveryErrorIsReportedAndTheSerialNumberKept) {
    const std::vector<std::string> run = {"TEST.LAB", "3"};
    // Each entry changes as little as its error needs. The two import minimum cases ask for 2
    // labels with 3 across, one fewer than a row. FNTD#2.DAT, FEHLT.TXT and FEHLT.LAB must stay
    // unwritten, since their cases rely on the file being absent.
    const ErrorCase cases[] = {
        {"start data set", {}, {"TEST.LAB", "3", "/Dx"}, "Fehler bei der Eingabe\ndes ersten Datensatzes.",
         Report::Pause, false, exit_code::kBadInput},
        {"no label file", {}, {"FEHLT.LAB", "3"}, "LabelDatei ist nicht vorhanden !",
         Report::Pause, false, exit_code::kNoLabelFile},
        {"port with blank", {{header::PrinterPort, "LPT1 "}}, run, "Ungültiges Druckerport !",
         Report::Pause, false, exit_code::kBadPort},
        {"printer off", {}, run, "Der Drucker ist nicht bereit !\nDruckerstatus D0h (YAL_LPT1_STATUS)",
         Report::Pause, false, exit_code::kPrinterNotReady, {{"YAL_LPT1_STATUS", "0xD0"}}},
        {"no marker", {}, run, "Labeltext ist nicht vorhanden !", Report::Pause, false, exit_code::kNoLabelFile, {}, false},
        {"serial width", {{header::SerialColumns, "6 "}}, run, "Fehler bei der Eingabe der Spalten für die Seriennummer",
         Report::Pause, false, exit_code::kBadLabelValue},
        {"serial number", {{header::LastSerialNumber, ""}}, run, "Fehler bei der Eingabe der Seriennummer",
         Report::Pause, false, exit_code::kBadLabelValue},
        {"printer type", {{header::PrinterType, "9"}}, run, "Ungültiger DruckerTyp !",
         Report::Pause, false, exit_code::kBadLabelValue},
        {"correction", {{header::CorrectionInterval, "10001"}}, run, "Korrektureingabe fehlerhaft !",
         Report::Pause, false, exit_code::kBadLabelValue},
        {"no character set", {{header::CharacterSetFile, "FNTD#2.DAT"}}, run, "Sonderzeichendatei FNTD#2.DAT nicht gefunden",
         Report::Pause, false, exit_code::kCharacterSetFault},
        {"character set line", {{header::CharacterSetFile, "FNTD#1.DAT"}}, run,
         "Fehler in FNTD#1.DAT / Zeile 2\nDrucker AUS- u. EINschalten", Report::Pause, true, exit_code::kCharacterSetFault},
        {"import minimum", {{header::ImportFile, "K.TXT"}, {header::LabelsAcross, "3"}}, {"TEST.LAB", "2"},
         "\nIm Seriendruckmodus bei Datenimport mindestens\nAnzahl Etiketten horizontal drucken\n",
         Report::Pause, false, exit_code::kImportFault},
        {"reprint import minimum", {{header::ImportFile, "K.TXT"}, {header::LabelsAcross, "3"}}, {"TEST.LAB", "2", "/n"},
         "\nIm Nachdruckmodus bei Datenimport mindestens\nAnzahl Etiketten horizontal drucken\n",
         Report::Pause, false, exit_code::kImportFault},
        {"test print import", {{header::ImportFile, "K.TXT"}}, {"TEST.LAB", "1", "/p"},
         "Im Probedruckmodus werden nur die\nImportmarken gedruckt", Report::Pause, true, exit_code::kDone},
        {"import missing", {{header::ImportFile, "FEHLT.TXT"}}, run, "Importdatei nicht gefunden",
         Report::Pause, true, exit_code::kImportFault},
        {"import format", {{header::ImportFile, "FALSCH.TXT"}}, run, "Die Importdatei \"FALSCH.TXT\" hat falsches Dateiformat !",
         Report::Pause, true, exit_code::kImportFault},
        {"labels across", {{header::LabelsAcross, "0"}}, run, "Fehler bei der Eingabe der Horizontalanzahl",
         Report::Stop, false, exit_code::kBadLabelValue},
        {"no count", {}, {"TEST.LAB"}, "Fehler bei der Eingabe der Stückzahl", Report::Stop, false, exit_code::kBadInput},
        {"count 1O", {}, {"TEST.LAB", "1O"}, "Fehler bei der Eingabe der Stückzahl", Report::Stop, false, exit_code::kBadInput},
        {"/p as count", {}, {"TEST.LAB", "/p"}, "Fehler bei der Eingabe der Stückzahl",
         Report::Stop, false, exit_code::kBadInput},
        {"line spacing", {{header::LineSpacing9, "x"}}, run, "Fehler bei der Eingabe des Zeilenabstands",
         Report::Stop, false, exit_code::kBadLabelValue},
        {"tab stops", {{header::TabStops, "10;x;"}}, run, "Fehler bei der Tabulatoreneingabe",
         Report::Stop, true, exit_code::kBadLabelValue},
        {"block feed", {{header::BlockFeed9, ""}}, run, "Fehler bei der Vorschub/Abstand-Eingabe",
         Report::Stop, true, exit_code::kBadLabelValue},
        {"big feed", {{header::BigFeed, "zwei"}}, run, "Fehler bei der Eingabe des Zusatzvorschubs",
         Report::Stop, true, exit_code::kBadLabelValue},
        {"page feed", {{header::PageFeed, "x"}}, run, "Fehler bei der Eingabe des Seitenvorschubs",
         Report::Stop, true, exit_code::kBadLabelValue},
        {"page feed 0", {{header::PageFeed, "0"}}, run, "Fehler bei der Eingabe des Seitenvorschubs",
         Report::Stop, true, exit_code::kBadLabelValue},
    };
    for (const ErrorCase& c : cases) {
        std::map<int, std::string> values = c.values;
        // emplace leaves an existing key alone, so the "serial number" case keeps its empty value
        // while the others start from 100.
        values.emplace(header::LastSerialNumber, "100");
        WriteLabel(values, {"~SER_NR~ ~IMP~01"}, c.marker);
        std::string before = LabelBytes();
        // Without this, bytes printed by an earlier case would count for this one; Printed() gives
        // an empty string for a missing file.
        std::filesystem::remove(Printer());
        // A stop after labels went out leaves the journal of the run, which would stop the next case.
        std::filesystem::remove(directory_ / "TEST.LAB.LAUF");
        auto outcome = Run(c.arguments, "", c.environment);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.name;
        // Messages that end in a newline of their own, as the import minimum ones do, therefore
        // need a blank line in the output before the prompt.
        std::size_t at = outcome.output.find(c.message + "\n");
        // Has to be fatal, because the position is used as an offset below; a failure here also
        // leaves the remaining cases unrun.
        ASSERT_NE(at, std::string::npos) << c.name << "\n" << outcome.output;
        bool paused = outcome.output.compare(at + c.message.size(), kPausePrompt.size(), kPausePrompt) == 0;
        EXPECT_EQ(paused, c.report == Report::Pause) << c.name;
        EXPECT_EQ(!Printed().empty(), c.printed) << c.name;
        EXPECT_EQ(LabelBytes(), before) << c.name;
        // LABELDAT.ALT receives the old label file when a run stores its number, so its absence
        // shows that no store was begun.
        EXPECT_FALSE(std::filesystem::exists(directory_ / "LABELDAT.ALT")) << c.name;
    }
}

// "Der Drucker ist nicht bereit !" stood alone for a switched-off printer, a missing device
// and one the user may not open alike.
TEST_F(MarkolanErrors, ThePrinterThatIsNotReadySaysWhy) {
    namespace fs = std::filesystem;
    struct Case {
        std::map<std::string, std::string> environment;
        std::string reason;
    };
    const Case cases[] = {
        {{{"YAL_LPT1_STATUS", "0x30"}}, "Kein Papier im Drucker (YAL_LPT1_STATUS)"},
        {{{"YAL_LPT1_STATUS", "0x80"}}, "Der Drucker ist nicht ONLINE geschaltet (YAL_LPT1_STATUS)"},
        {{{"YAL_LPT1", "/dev/usb/lp-yal-fehlt"}}, "Kein Drucker an /dev/usb/lp-yal-fehlt angeschlossen"},
    };
    WriteLabel({}, {"X"});
    for (const Case& c : cases) {
        // Run adds its own YAL_LPT1 only where the case sets none, so the third case really goes
        // to the missing device.
        auto outcome = Run({"TEST.LAB", "3"}, "", c.environment);
        EXPECT_EQ(outcome.exitCode, exit_code::kPrinterNotReady) << c.reason;
        // Searched as one string, so the reason must stand alone between the general message and
        // the prompt.
        EXPECT_NE(outcome.output.find("Der Drucker ist nicht bereit !\n" + c.reason + "\nBitte RETURN"), std::string::npos)
            << outcome.output;
    }

    // A device the user may not open, for a user who is not root.
    if (::mknod((directory_ / "lp0").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) != 0) GTEST_SKIP() << "no device node here";
    // The temporary directory must be open to the other user, or the run would fail on reaching
    // TEST.LAB instead of on the printer.
    fs::permissions(directory_.path(), fs::perms::all);
    fs::permissions(directory_ / "TEST.LAB", fs::perms::owner_all | fs::perms::others_read | fs::perms::group_read);
    // Root passes over file permissions, so the program has to run under another user id, and
    // without supplementary groups, for mode 0600 on lp0 to refuse it.
    std::vector<std::string> call = {"--reuid=65534", "--regid=65534", "--clear-groups", yal::testing::BuiltProgram("markolan"),
                                     "TEST.LAB", "1", "/p"};
    // Calls RunProgram directly because Run can start nothing but markolan itself, and here
    // setpriv has to start it.
    auto outcome = yal::testing::RunProgram(
        {"/usr/bin/setpriv", call, {{"YAL_LPT1", (directory_ / "lp0").string()}}, "", directory_.path()});
    EXPECT_EQ(outcome.exitCode, exit_code::kPrinterNotReady) << outcome.output << outcome.errors;
    EXPECT_NE(outcome.output.find("Der Drucker ist nicht bereit !\nZugriff verweigert - Benutzer in der Gruppe lp?\n"),
              std::string::npos)
        << outcome.output;
}

TEST_F(MarkolanErrors, PauseBeforePrintingStopsEverythingAfterIt) {
    // A bad printer type is reported, start-up goes on (the correction is still checked),
    // and nothing is printed, the character set included.
    WriteLabel({{header::PrinterType, "12"}, {header::CorrectionInterval, "0"}, {header::CharacterSetFile, "FNTD#1.DAT"}}, {"X"});
    auto outcome = Run({"TEST.LAB", "3"});
    EXPECT_NE(outcome.output.find("Ungültiger DruckerTyp !"), std::string::npos);
    EXPECT_NE(outcome.output.find("Korrektureingabe fehlerhaft !"), std::string::npos);
    // FNTD#1.DAT on its own does send bytes to the printer, as the "character set line" case
    // expects, so empty output here shows that the character set was not sent.
    EXPECT_EQ(Printed(), "");
}

TEST_F(MarkolanErrors, WithoutArgumentsTheHelpScreen) {
    auto outcome = Run({});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find("MARKOLAN ist Parametergesteuert und ist das eigentliche Druckprogramm.\n"
                                  " Die Parameter für MARKOLAN:\n"
                                  " MARKOLAN <Labelname> <Stückzahl> [/n] [/p] [/d?]\n"),
              std::string::npos);
    EXPECT_NE(outcome.output.find("/n und /p und die Dummystückzahl automatisch eingesetzt.\nEnde mit <─┘ \n"), std::string::npos);
    EXPECT_EQ(Printed(), "");
}

TEST_F(MarkolanErrors, UnreadableLabelFileEndsWithTheErrorNumber) {
    // A directory under the label's name exists but cannot be read as a file, which takes a
    // different path from the missing FEHLT.LAB.
    std::filesystem::create_directory(directory_ / "ORDNER.LAB");
    auto outcome = Run({"ORDNER.LAB", "3"});
    // The exit code is the same number that the message carries.
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_NE(outcome.output.find("Laufzeitfehler 5"), std::string::npos);
    EXPECT_EQ(Printed(), "");
}

TEST_F(MarkolanErrors, NegativeCountPrintsNothing) {
    WriteLabel({{header::LastSerialNumber, "100"}}, {"~SER_NR~"});
    // "-4" is accepted as a number, unlike "1O", and ends as a normal run of zero blocks.
    auto outcome = Run({"TEST.LAB", "-4"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find("0 Block(s) + 0\nFERTIG\n"), std::string::npos);
    EXPECT_EQ(Printed(), "");
    // Compares the stored number alone, not the bytes, so a rewrite of the file with 100 in it
    // would pass too.
    EXPECT_EQ(ParseLabelFile(LabelBytes()).Header(header::LastSerialNumber), "100");
}

}  // namespace
}  // namespace yal::label::testing
