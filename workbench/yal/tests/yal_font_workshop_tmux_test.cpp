/*
 * Paints a printer character in a text mask, converts it and sends it to the printer, with a file
 * standing in for LPT1. Each stage feeds the next: the saved mask is the input of the conversion,
 * and the converted data is what the send step puts out. The last check compares the printer's
 * bytes as a whole, so a wrong byte from an earlier stage shows up there.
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

class FontWorkshopInTmux : public ::testing::Test {
protected:
    void SetUp() override {
        if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
        yal::testing::WriteHostFile(home / "YAL_CONF.CFG", "3\r\ntitel aus\r\n");
    }
    std::string Read(const std::string& name) const {
        // A missing file reads as empty, so polling can begin before yal has created it.
        return fs::exists(home / name) ? yal::testing::ReadHostFile(home / name) : std::string();
    }
    // Waits up to twenty seconds for the file to hold the bytes (or to be them).
    bool FileHolds(const std::string& name, const std::string& bytes, bool whole = false) const {
        for (int i = 0; i < 400; ++i) {
            std::string content = Read(name);
            // With whole set, bytes before or after the expected ones count as a mismatch;
            // otherwise they may stand anywhere in the file.
            if (whole ? content == bytes : content.find(bytes) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // A MATRIXEL entry by its hot letter.
    void Matrixel(YalSession& session, const std::string& letter) {
        // A failed ASSERT leaves only this helper, so the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        session.Send("M-e");
        ASSERT_TRUE(session.WaitFor("Maske anlegen u. laden")) << session.Screen();
        session.Send(letter);
    }

    yal::testing::TemporaryDirectory home;
};

TEST_F(FontWorkshopInTmux, APaintedCharacterIsConvertedAndSentToThePrinter) {
    YalSession session(home.path(), "", "-font", "export YAL_LPT1='" + (home.path() / "LPT1.PRN").string() + "';");
    ASSERT_TRUE(session.WaitFor("F1")) << session.Screen();
    session.Send("F4");
    ASSERT_TRUE(session.WaitFor("Zeichen (#32...#127)")) << session.Screen();
    session.Type("#65");
    session.Send("Tab");
    session.Type("24");
    session.Send("Tab");
    session.Type("D");
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("MATRIXEL_24N,CHAR:D#65")) << session.Screen();

    ASSERT_NO_FATAL_FAILURE(Matrixel(session, "e"));
    ASSERT_TRUE(session.WaitFor("Font")) << session.Screen();
    // The first Esc closes the menu box, the second leaves the menu bar.
    session.Send("Escape");
    ASSERT_TRUE(session.WaitUntilGone("Maske anlegen u. laden")) << session.Screen();
    // A key close behind Esc can be taken by a terminal program for Alt with that key, hence the
    // pauses.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    session.Send("Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    session.Send("Down");
    session.Send("Down");
    session.Send("Home");
    // The row label, from its leading blank to the one after the 1, is 11 characters wide, so 11
    // steps from Home reach the first of the 12 cells.
    for (int i = 0; i < 11; ++i) session.Send("Right");
    session.Type("x");
    // The x has moved the cursor on to the second cell; this step skips it, so the next x paints
    // the third.
    session.Send("Right");
    session.Type("x");
    ASSERT_TRUE(session.WaitFor(" Zeile:  1 █+█+++++++++")) << session.Screen();
    session.Send("F2");
    // The block shown on the screen is the single byte DB in the file.
    ASSERT_TRUE(FileHolds("FNTD#65.FNT", " Zeile:  1 \xDB+\xDB+++++++++\r\n")) << Read("FNTD#65.FNT");

    ASSERT_NO_FATAL_FAILURE(Matrixel(session, "k"));
    ASSERT_TRUE(session.WaitFor("Maske in Daten konvertieren")) << session.Screen();
    session.Type("D#65");
    session.Send("Enter");
    ASSERT_TRUE(session.WaitFor("F E R T I G  mit Convertieren")) << session.Screen();
    session.Send("Enter");
    ASSERT_TRUE(session.WaitUntilGone("F E R T I G")) << session.Screen();

    ASSERT_NO_FATAL_FAILURE(Matrixel(session, "s"));
    ASSERT_TRUE(session.WaitFor("Font Senden")) << session.Screen();
    session.Type("D#65");
    session.Send("Enter");
    // ESC @ resets the printer, ESC x 0 selects draft, ESC : copies the built-in font and ESC &
    // defines the characters A to A, 12 columns wide. Each column is three bytes for 24 pins, the
    // top pin being 80 hex: columns 1 and 3 have it set, the other ten are zero. The s suffix
    // keeps the zero bytes, and the literal is split before AA because the letters would otherwise
    // be read as part of the hex escape.
    std::string expected = "\x1b@\x1bx\x00\x1b:\x00\x00\x00"s + "\x1b&\x00" "AA\x00\x0c\x00"s + "\x80\0\0"s +
                           std::string(3, '\0') + "\x80\0\0"s + std::string(9 * 3, '\0');
    EXPECT_TRUE(FileHolds("LPT1.PRN", expected, true)) << Read("LPT1.PRN").size();

    session.Send("M-x");
    ASSERT_TRUE(WaitForFile(home.path() / "exit.txt")) << session.Screen();
}

}  // namespace
}  // namespace yal::workbench
