/*
 * Prints text files from the workbench in a tmux terminal and compares the bytes that reach the
 * printer port. The home directory is prepared with a driver and printer presets before the
 * workbench starts, and YAL_LPT1 then sends the output to a file or into a shell command. A job is
 * started from the file dialog or the file manager, both of which first ask for confirmation.
 * Texts are stored in code page 437, while the expected output holds the driver's escape
 * sequences. The last test stops a job halfway and checks what had been sent.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/testing/program_run.hpp"
#include "workbench/yal/tests/yal_session.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::YalSession;
using testing::WaitForFile;

// A program directory with the drivers of the build and presets for the German driver.
void PrepareHome(const fs::path& home, const std::string& options) {
    yal::testing::WriteHostFile(home / "YAL_CONF.CFG",
                                "3\r\ntitel aus\r\nC:\\\r\nMAKROS.MAK\r\nMARKOLAN.EXE\r\n*.*\r\nPRN\r\n5\r\n");
    fs::create_directory(home / "TREIBER");
    // The driver's file name must match the one in YAL_PRN.CFG below, and it is taken from the
    // build, so the tests run against the driver built with the program.
    fs::copy_file(fs::path(YAL_BIN_DIR) / "TREIBER" / "DEUTSCH.DRV", home / "TREIBER" / "DEUTSCH.DRV");
    yal::testing::WriteHostFile(home / "YAL_PRN.CFG", "66\r\n0\r\n0\r\n12\r\nDEUTSCH.DRV\r\nLPT1\r\n" + options + "\r\n");
}

// F3 "Datei-Manager", a few letters typed in the file list, Alt-P: the question of the job.
void PrintFromTheFileDialog(YalSession& session, const std::string& typed, const std::string& name) {
    // The menu line shows that the workbench is ready for keys; F3 sent earlier could be lost.
    ASSERT_TRUE(session.WaitFor("F10 Menü")) << session.Screen();
    session.Send("F3");
    ASSERT_TRUE(session.WaitFor("Datei-Manager")) << session.Screen();
    session.Send("M-d");
    session.Type(typed);
    ASSERT_TRUE(session.WaitFor(name + " ")) << session.Screen();
    session.Send("M-p");
    // Returns with the question still open: nothing is printed until the caller sends Enter.
    ASSERT_TRUE(session.WaitFor("drucken ?")) << session.Screen();
    // The home directory appears as C:\, so BRIEF.TXT in it is named C:\BRIEF.TXT.
    EXPECT_NE(session.Screen().find("C:\\" + name), std::string::npos) << session.Screen();
}

// Asks for the complete content, so a half-written file keeps the loop waiting and surplus bytes
// make it fail. It gives up after 400 rounds of 50 ms, about twenty seconds.
bool WaitForContent(const fs::path& path, const std::string& expected) {
    for (int i = 0; i < 400; ++i) {
        if (fs::exists(path) && yal::testing::ReadHostFile(path) == expected) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(YalPrintsInTmux, ATextWithUmlautsGoesThroughTheGermanDriverIntoLpt1) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    PrepareHome(home.path(), "513");
    // The text in code page 437 as iconv makes it from UTF-8.
    if (!yal::testing::ToolAvailable("iconv")) GTEST_SKIP() << "iconv is not installed";
    auto converted = yal::testing::RunProgram(
        {"/bin/sh", {"-c", "iconv -f UTF-8 -t CP437"}, {}, "Grüße aus Köln\r\n<FETT>Straße</FETT>\r\n", {}});
    ASSERT_EQ(converted.exitCode, 0) << converted.errors;
    yal::testing::WriteHostFile(home / "BRIEF.TXT", converted.output);
    // ESC R 2 selects the German character set, where } ~ | stand for ü ß ö, and ESC R 0 goes
    // back; the neighbours ü and ß share one switch. The FETT tags become ESC E and ESC F. The
    // literals are split because a hex escape would swallow a following e, E or F as another
    // digit. The s suffix keeps the zero bytes, at which a plain C string would end.
    const std::string printed =
        "Gr\x1BR\x02}~\x1BR\x00" "e aus K\x1BR\x02|\x1BR\x00ln\r\n\x1B" "EStra\x1BR\x02~\x1BR\x00" "e\x1B" "F\r\n"s;
    YalSession session(home.path(), "", "", "YAL_LPT1='" + (home / "LPT1.PRN").string() + "'");
    ASSERT_NO_FATAL_FAILURE(PrintFromTheFileDialog(session, "br", "BRIEF.TXT"));
    session.Send("Enter");
    // The output is awaited before the dialog's end, so a failure here shows the screen as the job
    // left it.
    ASSERT_TRUE(WaitForContent(home / "LPT1.PRN", printed)) << session.Screen();
    ASSERT_TRUE(session.WaitUntilGone("drucken ?")) << session.Screen();

    // The presets dialog from the Datei menu.
    session.Send("M-d");
    ASSERT_TRUE(session.WaitFor("Drucker-Voreinstellung")) << session.Screen();
    session.Send("d");
    ASSERT_TRUE(session.WaitFor("Treibername")) << session.Screen();
    EXPECT_NE(session.Screen().find("DEUTSCH.DRV"), std::string::npos);
    session.Send("Escape");
    // The dialog must be gone before Alt-X, which is meant for the workbench and not for the
    // dialog.
    ASSERT_TRUE(session.WaitUntilGone("Treibername")) << session.Screen();
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
    // exit.txt holds the exit code of the workbench, so this also rules out an end by a crash.
    EXPECT_EQ(yal::testing::ReadHostFile(home / "exit.txt"), "EXIT:0\n");
}

// Datei → Disk/Verzeichnis/DateiManager: a directory found by typing its name, its files
// listed with Space, Alt-P: the same job as from the file dialog.
TEST(YalPrintsInTmux, TheFileManagersPrintButtonStartsThePrintJob) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    PrepareHome(home.path(), "0");
    fs::create_directories(home / "daten");
    // \x94 is ö in code page 437; written as a byte, it needs no iconv here.
    yal::testing::WriteHostFile(home / "daten" / "notiz.txt", "K\x94ln\r\n");
    YalSession session(home.path(), "", "", "YAL_LPT1='" + (home / "LPT1.PRN").string() + "'");
    ASSERT_TRUE(session.WaitFor("F10 Menü")) << session.Screen();
    session.Send("M-d");
    ASSERT_TRUE(session.WaitFor("Disk/Verzeichnis/DateiManager")) << session.Screen();
    session.Send("v");
    ASSERT_TRUE(session.WaitFor("Verzeichnis- und Datei-Manager")) << session.Screen();
    session.Type("da");
    ASSERT_TRUE(session.WaitFor("C:\\daten")) << session.Screen();
    session.Send("Space");
    // The list shows name and extension in columns without the dot: notiz is filled up to eight
    // characters, then one blank follows, which makes four blanks before txt.
    ASSERT_TRUE(session.WaitFor("notiz    txt")) << session.Screen();
    session.Send("M-p");
    ASSERT_TRUE(session.WaitFor("drucken ?")) << session.Screen();
    EXPECT_NE(session.Screen().find("C:\\daten\\notiz.txt"), std::string::npos) << session.Screen();
    session.Send("Enter");
    // No split is needed in this literal, since l is not a hex digit; the s suffix still is, for
    // the zero byte.
    EXPECT_TRUE(WaitForContent(home / "LPT1.PRN", "K\x1BR\x02|\x1BR\x00ln\r\n"s)) << session.Screen();
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
}

TEST(YalPrintsInTmux, EscStopsAJobWhosePrinterTakesItsTime) {
    if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
    yal::testing::TemporaryDirectory home;
    PrepareHome(home.path(), "0");  // no page breaks: the printer receives the text as it is
    std::string text;
    // Makes about 669,000 bytes, far more than the 64 KiB a Linux pipe holds by default, so the
    // job is bound to block while the queue sleeps. Plain ASCII without tags passes the driver
    // unchanged, which allows the comparison with the text itself at the end.
    for (int i = 0; i < 20000; ++i) text += "Zeile " + std::to_string(i) + " mit etwas Text darin\r\n";
    yal::testing::WriteHostFile(home / "LANG.TXT", text);
    // A print queue that takes nothing for its first seconds: the job waits on it.
    const fs::path output = home / "queue.prn";
    // A port that begins with | is a shell command that receives the output on its standard input.
    // Here cat starts reading only after two seconds, which leaves time to press Esc.
    YalSession session(home.path(), "", "", "YAL_LPT1='|sleep 2; cat > " + output.string() + "'");
    ASSERT_NO_FATAL_FAILURE(PrintFromTheFileDialog(session, "la", "LANG.TXT"));
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("Druckvorgang abbrechen mit <ESC>")) << session.Screen();
    session.Send("Escape");
    ASSERT_TRUE(session.WaitUntilGone("Druckvorgang abbrechen mit <ESC>")) << session.Screen();
    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home / "exit.txt")) << session.Screen();
    // The queue gets its input's end when the workbench ends.
    std::string received;
    // The shell creates the file before cat has written anything, so an empty file counts as not
    // there yet. The wait ends after about five seconds at the latest.
    for (int i = 0; i < 100 && (received = fs::exists(output) ? yal::testing::ReadHostFile(output) : "").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Some content is no proof of all of it; the pause lets cat write the rest before the file is
    // read again.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    received = yal::testing::ReadHostFile(output);
    // Together these three say that the job had begun, that Esc cut it short, and that what did
    // arrive is an unaltered beginning of the text.
    EXPECT_FALSE(received.empty());
    EXPECT_LT(received.size(), text.size());
    EXPECT_EQ(text.compare(0, received.size(), received), 0);
}

}  // namespace
}  // namespace yal::workbench
