// Where markolan meets the outside: print commands, a second run on the same label file,
// the file system, and inputs that are not files. Each case is a fault that once let a
// serial number be lost, printed twice or a file be overwritten.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "label/exit_codes.hpp"
#include "label/import_data.hpp"
#include "label/markolan/tests/markolan_fixture.hpp"
#include "platform/files/dos_path.hpp"
#include "platform/files/file_lock.hpp"
#include "platform/testing/terminal_run.hpp"

namespace yal::label::testing {
namespace {

namespace fs = std::filesystem;

class MarkolanBoundary : public MarkolanRun {
protected:
    void WriteSerialLabel(std::map<int, std::string> values = {}) {
        values.emplace(header::LastSerialNumber, "100");
        WriteLabel(values, {"~SER_NR~"});
    }
    std::string StoredSerial() { return ParseLabelFile(LabelBytes()).Header(header::LastSerialNumber); }
    std::size_t FilesIn(const fs::path& directory) {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
    }
};

// While a slow print command took the job, the terminal stayed blank: the run's progress
// had not been shown yet.
TEST_F(MarkolanBoundary, ASlowPrintCommandShowsThatTheJobIsHandedOver) {
    WriteSerialLabel();
    const fs::path printed = directory_ / "slow.prn";
    yal::testing::TerminalCall call;
    call.program = {"markolan", {"TEST.LAB", "2"}, {{"YAL_LPT1", "|sleep 5; cat > '" + printed.string() + "'"}}, "",
                    directory_.path()};
    // Blanks the window already shows are not sent again: the word alone is looked for.
    call.awaited = "bergeben...";
    call.patience = std::chrono::milliseconds(4000);
    EXPECT_TRUE(yal::testing::TimeUntilShown(call).has_value());
    EXPECT_FALSE(fs::exists(printed)) << "shown while the command still waited";

    // The line stands where its job is taken, and the run goes on to its end. The run the
    // terminal's end stopped left its range for the next one to ask about.
    EXPECT_TRUE(fs::exists(directory_ / "TEST.LAB.LAUF"));
    fs::remove(directory_ / "TEST.LAB.LAUF");
    WriteSerialLabel();
    auto outcome = Run({"TEST.LAB", "2"}, "", {{"YAL_LPT1", "|cat > '" + printed.string() + "'"}});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find("Druckauftrag wird übergeben... OK\nFERTIG\n"), std::string::npos) << outcome.output;
}

TEST_F(MarkolanBoundary, APrintCommandThatFailsLeavesTheSerialNumberUnstored) {
    for (const char* command : {"|cat >/dev/null; exit 1", "|yal-no-such-print-command", "|false"}) {
        WriteSerialLabel();
        std::string before = LabelBytes();
        auto outcome = Run({"TEST.LAB", "5"}, "", {{"YAL_LPT1", command}});
        EXPECT_EQ(outcome.exitCode, 29) << command;
        EXPECT_NE(outcome.output.find("Laufzeitfehler 29: Schreib-/Lesefehler (Druckbefehl endete mit"), std::string::npos)
            << outcome.output;
        EXPECT_EQ(outcome.output.find("FERTIG"), std::string::npos) << command;
        EXPECT_EQ(LabelBytes(), before) << command;
        EXPECT_FALSE(fs::exists(directory_ / "LABELDAT.ALT")) << command;
        // Part of the job may be on paper: the next run must ask about the range. A command
        // gone before the first label was sent (its pipe broke at once) has none of it.
        bool tookTheLabels = std::string_view(command).starts_with("|cat");
        EXPECT_TRUE(!tookTheLabels || fs::exists(directory_ / "TEST.LAB.LAUF")) << command;
        if (fs::exists(directory_ / "TEST.LAB.LAUF")) {
            EXPECT_EQ(yal::testing::ReadHostFile(directory_ / "TEST.LAB.LAUF"), "LAUF 101 BIS 105\r\n") << command;
        }
        fs::remove(directory_ / "TEST.LAB.LAUF");
    }
    auto outcome = Run({"TEST.LAB", "5"}, "", {{"YAL_LPT1", "|cat > " + (directory_ / "job").string()}});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_FALSE(fs::exists(directory_ / "TEST.LAB.LAUF"));
    EXPECT_EQ(StoredSerial(), "105");
    EXPECT_NE(yal::testing::ReadHostFile(directory_ / "job").find("\r\t   105\r"), std::string::npos);
}

// Two workshop PCs on one share: both runs once printed 101 to 2100.
TEST_F(MarkolanBoundary, TwoRunsOnOneLabelFileNeverPrintTheSameNumber) {
    WriteSerialLabel();
    const std::string program = yal::testing::BuiltProgram("markolan");
    // The print command takes its time, so the second run starts while the first prints.
    const std::string script = "cd '" + directory_.path().string() + "' && export YAL_LPT1='|sleep 1; cat >> printed' && { '" +
                               program + "' TEST.LAB 300 </dev/null >first.out 2>&1 & sleep 0.2; '" + program +
                               "' TEST.LAB 300 </dev/null >second.out 2>&1; wait; }";
    ASSERT_EQ(yal::testing::RunShell(script), 0);
    EXPECT_EQ(StoredSerial(), "700");
    // Which of the two got the file first is up to the machine; the other one waited.
    std::string outputs = yal::testing::ReadHostFile(directory_ / "first.out") + yal::testing::ReadHostFile(directory_ / "second.out");
    EXPECT_NE(outputs.find("Labeldatei wird gerade von einem anderen Druck benutzt - warte ..."), std::string::npos) << outputs;
    std::string printed = yal::testing::ReadHostFile(directory_ / "printed");
    std::multiset<int> numbers;
    for (std::size_t at = printed.find("\r\t"); at != std::string::npos; at = printed.find("\r\t", at + 2))
        numbers.insert(std::stoi(printed.substr(at + 2, 6)));
    ASSERT_EQ(numbers.size(), 600u);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 600u);
    EXPECT_EQ(*numbers.begin(), 101);
    EXPECT_EQ(*numbers.rbegin(), 700);
}

TEST_F(MarkolanBoundary, ARunThatCannotGetTheLockInTimePrintsNothing) {
    WriteSerialLabel();
    std::string before = LabelBytes();
    auto held = platform::FileLock::Acquire(platform::DosNameOf(directory_ / "TEST.LAB"), std::chrono::milliseconds(0));
    ASSERT_TRUE(held.ok());
    auto outcome = Run({"TEST.LAB", "5"}, "", {{"YAL_LABEL_WAIT", "0"}});
    EXPECT_EQ(outcome.exitCode, exit_code::kLabelFileBusy);
    EXPECT_NE(outcome.output.find("Die Labeldatei ist von einem anderen Druck belegt !"), std::string::npos) << outcome.output;
    EXPECT_EQ(Printed(), "");
    EXPECT_EQ(LabelBytes(), before);
    // A reprint does not change the label file and does not wait for it.
    outcome = Run({"TEST.LAB", "1", "/n"}, "7\n", {{"YAL_LABEL_WAIT", "0"}});
    EXPECT_NE(Printed().find("\r\t     7\r"), std::string::npos);
}

// Every save once wrote to the fixed name TEST.LAB.yal-new, following a link planted there.
TEST_F(MarkolanBoundary, ALinkPlantedBesideTheLabelFileLeavesItsTargetUntouched) {
    WriteSerialLabel();
    yal::testing::WriteHostFile(directory_ / "VICTIM", "precious");
    fs::create_symlink(directory_ / "VICTIM", directory_ / "TEST.LAB.yal-new");
    auto outcome = Run({"TEST.LAB", "2"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(yal::testing::ReadHostFile(directory_ / "VICTIM"), "precious");
    EXPECT_FALSE(fs::is_symlink(directory_ / "TEST.LAB"));
    EXPECT_EQ(StoredSerial(), "102");
}

TEST_F(MarkolanBoundary, APortThatLeadsIntoTheRunsOwnFilesIsRefused) {
    yal::testing::WriteHostFile(directory_ / "K.TXT", ImportText(3));
    yal::testing::WriteHostFile(directory_ / "FNTD#65.DAT", "#27\r\n");
    struct Case {
        std::string port;
        std::map<int, std::string> headers;
        const char* message;
    };
    const Case cases[] = {
        {"TEST.LAB", {}, "Das Druckerport führt in die Labeldatei !"},
        {"K.TXT", {{header::ImportFile, "K.TXT"}}, "Das Druckerport führt in die Importdatei !"},
        {"FNTD#65.DAT", {{header::CharacterSetFile, "FNTD#65.DAT"}}, "Das Druckerport führt in die Sonderzeichendatei !"},
    };
    for (const Case& c : cases) {
        WriteSerialLabel(c.headers);
        std::string label = LabelBytes(), import = yal::testing::ReadHostFile(directory_ / "K.TXT");
        auto outcome = Run({"TEST.LAB", "2"}, "\n", {{"YAL_LPT1", (directory_ / c.port).string()}});
        EXPECT_EQ(outcome.exitCode, exit_code::kBadPort);
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
        EXPECT_EQ(LabelBytes(), label) << c.port;
        EXPECT_EQ(yal::testing::ReadHostFile(directory_ / "K.TXT"), import);
        EXPECT_EQ(yal::testing::ReadHostFile(directory_ / "FNTD#65.DAT"), "#27\r\n");
    }
}

// The new file was renamed over a write-protected label file: 100 became 104. Then the run
// printed 101-104 without storing them, and the next run printed them again.
TEST_F(MarkolanBoundary, AWriteProtectedLabelFileIsRefusedForASerialPrintBeforePrinting) {
    WriteSerialLabel();
    std::string before = LabelBytes();
    fs::permissions(directory_ / "TEST.LAB", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    auto outcome = Run({"TEST.LAB", "4"});
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_NE(outcome.output.find("Labeldatei ist schreibgeschützt - Seriennummer kann nicht gespeichert werden\n"),
              std::string::npos)
        << outcome.output;
    EXPECT_EQ(outcome.output.find("Laufzeitfehler"), std::string::npos);
    EXPECT_EQ(LabelBytes(), before);
    EXPECT_EQ(Printed(), "");
    EXPECT_FALSE(fs::exists(directory_ / "LABELDAT.ALT"));
    // A reprint prints from it and leaves it as it is.
    outcome = Run({"TEST.LAB", "1", "/N"}, "101\n");
    EXPECT_NE(Printed().find("\r\t   101\r"), std::string::npos) << outcome.output;
    EXPECT_EQ(LabelBytes(), before);
}

// The labels would carry numbers that the next run prints again.
TEST_F(MarkolanBoundary, ALabelFileThatCannotBeRewrittenIsFoundOutBeforePrinting) {
    fs::create_directory(directory_ / "share");
    WriteLabel({{header::LastSerialNumber, "100"}}, {"~SER_NR~"}, true, "share/TEST.LAB");
    yal::testing::WriteHostFile(Printer(), "");
    fs::permissions(directory_.path(), fs::perms::all);
    fs::permissions(Printer(), fs::perms::all);
    fs::permissions(directory_ / "share" / "TEST.LAB", fs::perms::all);
    fs::permissions(directory_ / "share", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
    // The permissions of the directory hold for everybody but root.
    std::vector<std::string> call = {yal::testing::BuiltProgram("markolan"), "share/TEST.LAB", "3"};
    std::string program = call.front();
    if (::geteuid() == 0) {
        program = "/usr/bin/setpriv";
        if (!fs::exists(program)) GTEST_SKIP() << "setpriv (util-linux) is needed to run as another user";
        call.insert(call.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups"});
    } else {
        call.erase(call.begin());
    }
    std::string before = LabelBytes("share/TEST.LAB");
    auto outcome = yal::testing::RunProgram({program, call, {{"YAL_LPT1", Printer().string()}}, "\n", directory_.path()});
    fs::permissions(directory_ / "share", fs::perms::owner_all);
    EXPECT_EQ(outcome.exitCode, exit_code::kLabelFileBusy);
    EXPECT_NE(outcome.output.find("Die Labeldatei kann nicht neu geschrieben werden: Zugriff verweigert !"), std::string::npos)
        << outcome.output << outcome.errors;
    EXPECT_EQ(Printed(), "");
    EXPECT_EQ(LabelBytes("share/TEST.LAB"), before);
}

// A backup that could not be written ended the run with "Laufzeitfehler 5" although the
// number was stored, and could leave an empty LABELDAT.ALT behind.
TEST_F(MarkolanBoundary, ABackupThatCannotBeWrittenIsNamedAndTheNumberIsStored) {
    WriteSerialLabel();
    fs::create_directory(directory_ / "LABELDAT.ALT");
    auto outcome = Run({"TEST.LAB", "3"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find("Speichere die neue Seriennummer... OK\nLABELDAT.ALT nicht geschrieben: Zugriff verweigert\n"),
              std::string::npos)
        << outcome.output;
    EXPECT_EQ(StoredSerial(), "103");
    EXPECT_TRUE(fs::is_empty(directory_ / "LABELDAT.ALT"));
    EXPECT_EQ(FilesIn(directory_.path()), 3u);  // label file, printer file, LABELDAT.ALT
}

// A safe replacement split the names of a hard-linked label file: a print through the
// other name printed 101 and 102 a second time.
TEST_F(MarkolanBoundary, ALabelFileWithASecondNameIsRefusedForSerialPrintsOnly) {
    WriteSerialLabel();
    fs::create_hard_link(directory_ / "TEST.LAB", directory_ / "ZWEIT.LAB");
    const std::string before = LabelBytes();
    for (const char* name : {"TEST.LAB", "ZWEIT.LAB"}) {
        auto outcome = Run({name, "2"});
        EXPECT_EQ(outcome.exitCode, exit_code::kLabelFileBusy) << name;
        EXPECT_NE(outcome.output.find("Die Labeldatei hat 2 Namen (harte Links): kein Seriendruck !\n"
                                      "Jeder Name zählte für sich - bitte eine Kopie statt des Links.\n"),
                  std::string::npos)
            << outcome.output;
        EXPECT_EQ(Printed(), "") << name;
    }
    EXPECT_EQ(LabelBytes(), before);
    EXPECT_EQ(LabelBytes("ZWEIT.LAB"), before);
    EXPECT_EQ(Run({"ZWEIT.LAB", "1", "/N"}, "7\n").exitCode, 0);
    EXPECT_NE(Printed().find("\r\t     7\r"), std::string::npos) << Printed();
    EXPECT_EQ(Run({"ZWEIT.LAB", "1", "/P"}, "N\n").exitCode, 0);
    EXPECT_NE(Printed().find("PROBE"), std::string::npos);
    EXPECT_EQ(fs::hard_link_count(directory_ / "TEST.LAB"), 2u);
}

// A FIFO blocked the program for ever in its open; /dev/zero was read without limit.
TEST_F(MarkolanBoundary, AnInputThatIsAFifoEndsAtOnceWithItsNotFoundMessage) {
    ASSERT_EQ(::mkfifo((directory_ / "FIFO").c_str(), 0600), 0);
    auto outcome = Run({"FIFO", "1"}, "\n");
    EXPECT_NE(outcome.output.find("LabelDatei ist nicht vorhanden !"), std::string::npos) << outcome.output;
    WriteSerialLabel({{header::ImportFile, "FIFO"}});
    outcome = Run({"TEST.LAB", "1"}, "\n");
    EXPECT_NE(outcome.output.find("Importdatei nicht gefunden"), std::string::npos) << outcome.output;
    WriteSerialLabel({{header::CharacterSetFile, "FIFO"}});
    outcome = Run({"TEST.LAB", "1"}, "\n");
    EXPECT_NE(outcome.output.find("Sonderzeichendatei FIFO nicht gefunden"), std::string::npos) << outcome.output;
    // A device is read without end: it is no input either.
    WriteSerialLabel({{header::ImportFile, "/dev/zero"}});
    outcome = Run({"TEST.LAB", "1"}, "\n");
    EXPECT_NE(outcome.output.find("Importdatei nicht gefunden"), std::string::npos) << outcome.output;
    EXPECT_EQ(StoredSerial(), "100");
}

TEST_F(MarkolanBoundary, InputsBeyondTheirBoundAreRefusedWithAMessage) {
    WriteSerialLabel();
    yal::testing::WriteHostFile(directory_ / "TEST.LAB", LabelBytes() + std::string(kMaxLabelFileBytes, 'x') + "\r\n");
    auto outcome = Run({"TEST.LAB", "1"}, "\n");
    EXPECT_NE(outcome.output.find("Die Labeldatei ist zu groß !"), std::string::npos) << outcome.output;
    EXPECT_EQ(Printed(), "");
    // A sparse file is as large as it says without taking the room.
    WriteSerialLabel({{header::ImportFile, "HUGE.TXT"}});
    yal::testing::WriteHostFile(directory_ / "HUGE.TXT", ImportText(1));
    fs::resize_file(directory_ / "HUGE.TXT", kMaxImportFileBytes + 1);
    outcome = Run({"TEST.LAB", "1"}, "\n");
    EXPECT_NE(outcome.output.find("Die Importdatei \"HUGE.TXT\" ist zu groß !"), std::string::npos) << outcome.output;
    WriteSerialLabel({{header::CharacterSetFile, "FNTD#1.DAT"}});
    yal::testing::WriteHostFile(directory_ / "FNTD#1.DAT", "#27\r\n");
    fs::resize_file(directory_ / "FNTD#1.DAT", (1 << 20) + 1);
    fs::remove(Printer());  // the import is opened only with the first label, after the set-up
    outcome = Run({"TEST.LAB", "1"}, "\n");
    EXPECT_NE(outcome.output.find("Sonderzeichendatei FNTD#1.DAT ist zu groß !"), std::string::npos) << outcome.output;
    EXPECT_EQ(Printed(), "");
    EXPECT_EQ(StoredSerial(), "100");
}

// The import file was read whole into memory: an import of a gigabyte took a gigabyte of
// the program's own. Now it is mapped, and a run whose own memory is held to 64 MB
// (RLIMIT_DATA, which counts neither the program's code nor a mapped file) prints from an
// import of 256 MB (sparse, so that it takes no room).
TEST_F(MarkolanBoundary, AnImportLargerThanTheProgramsMemoryIsPrintedFrom) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory counts against the limit";
#endif
    yal::testing::WriteHostFile(directory_ / "K.TXT", ImportText(3));
    fs::resize_file(directory_ / "K.TXT", std::uintmax_t{256} << 20);
    WriteLabel({{header::ImportFile, "K.TXT"}, {header::LastSerialNumber, "0"}}, {"~IMP~01"});
    auto outcome = yal::testing::RunProgram(
        {"/bin/sh",
         {"-c", "ulimit -d 65536 && exec \"$0\" \"$@\"", yal::testing::BuiltProgram("markolan"), "TEST.LAB", "3"},
         {{"YAL_LPT1", Printer().string()}},
         "\n",
         directory_.path()});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output << outcome.errors;
    for (const char* name : {"\r\t N1\r", "\r\t N2\r", "\r\t N3\r"})
        EXPECT_NE(Printed().find(name), std::string::npos) << name << outcome.output;
}

// Runs once ended after data set 32,767 with "Die Importdatei ist zu Ende.".
TEST_F(MarkolanBoundary, DataSetsBeyond32767AreFound) {
    yal::testing::WriteHostFile(directory_ / "K.TXT", ImportText(32770));
    WriteLabel({{header::ImportFile, "K.TXT"}, {header::LastSerialNumber, "0"}}, {"~IMP~01"});
    auto outcome = Run({"TEST.LAB", "3", "/d32767"}, "\n");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output.find("Die Importdatei ist zu Ende."), std::string::npos) << outcome.output;
    for (const char* name : {"\r\t N32767\r", "\r\t N32768\r", "\r\t N32769\r"})
        EXPECT_NE(Printed().find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace yal::label::testing
