#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/program_run.hpp"
#include "workbench/yal/tests/yal_session.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;
using testing::YalSession;

// The window's lower frame shows the cursor's position, and before it ☼ on the frame line
// while there are unsaved changes ("╚═☼═══ 10:63"): without it, the text is saved.
std::string SavedAt(const std::string& position) { return "╚═════ " + position + " "; }

class DiskEditModeInTmux : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"tmux", "mkfs.fat", "cmp"})
            if (!yal::testing::ToolAvailable(tool)) GTEST_SKIP() << tool << " is not installed";
        image = home.path() / "disk.img";
        // A volume id of its own, not drawn at random: the boot sector's bytes, and so the
        // screen the test reads, are the same in every run.
        ASSERT_EQ(
            yal::testing::RunShell("mkfs.fat -C -i 19921201 -n WERKSTATT '" + image.string() + "' 1440 >/dev/null"), 0);
        fs::copy_file(image, home.path() / "original.img");
        yal::testing::WriteHostFile(home / "YAL_CONF.CFG", "3\r\ntitel aus\r\n");
    }

    // The bytes in which image and original differ, as `cmp -l` lists them (offset from 1,
    // old and new value in octal), one blank between the fields.
    std::string Differences() {
        return yal::testing::RunProgram({"/bin/sh", {"-c", "cmp -l original.img disk.img | tr -s ' ' | sed 's/^ //'"},
                                         {}, "", home.path()})
            .output;
    }
    // PLATWERK is the last entry of the Datei menu, which remembers the last one chosen.
    void OpenDiskMenu(YalSession& session) {
        session.Send("M-d");
        ASSERT_TRUE(session.WaitFor("PLATWERK")) << session.Screen();
        session.Send("End");
        session.Send("Enter");
        ASSERT_TRUE(session.WaitFor("PLATWERK / SCHREIBEN !!")) << session.Screen();
    }
    // Reads sectors 0 and 1 and puts the cursor on the "i" of "is not a bootable", the
    // text column of the row at offset 60h in the boot sector (line 10 of the work file).
    void ReadBootSector(YalSession& session) {
        OpenDiskMenu(session);
        session.Send("l");
        ASSERT_TRUE(session.WaitFor("LW,s,n  /h=HEX  /b=BIN  /?=Hilfe")) << session.Screen();
        session.Type("c,0,2");
        session.Send("Enter");
        ASSERT_TRUE(session.WaitFor("sektorix,RH,02,00000000,00000002")) << session.Screen();
        for (int i = 0; i < 9; ++i) session.Send("Down");
        session.Send("End");
        for (int i = 0; i < 16; ++i) session.Send("Left");
        ASSERT_TRUE(session.WaitFor(" 10:62 ")) << session.Screen();
    }
    void WriteBack(YalSession& session) {
        ASSERT_TRUE(session.WaitFor("ACHTUNG ! Sie schreiben direkt auf den Datenträger.")) << session.Screen();
        session.Send("Enter");
        ASSERT_TRUE(session.WaitUntilGone("ACHTUNG")) << session.Screen();
    }
    void StartWrite(YalSession& session) {
        OpenDiskMenu(session);
        session.Send("Home");
        session.Send("Down");
        session.Send("Enter");
        ASSERT_TRUE(session.WaitFor("SCHREIBEN !  :LW,s,n /h=HEX /b=BIN /t=Text /?")) << session.Screen();
        session.Send("Enter");
    }
    // A write-back that succeeded deletes the work file once sektorix has ended; the screen
    // tells nothing of it while sektorix runs (it may be cleared for the program).
    bool WorkFileGone() { return yal::testing::WaitUntilFileGone(home.path() / "SEKTORIX.DAT"); }

    yal::testing::TemporaryDirectory home;
    fs::path image;
};

TEST_F(DiskEditModeInTmux, ACharacterTypedOverTheTextColumnReachesExactlyThatByteOfTheImage) {
    YalSession session(home.path(), "", "-disk", "export YAL_DISK_C='" + image.string() + "';");
    ASSERT_TRUE(session.WaitFor("F10")) << session.Screen();
    ReadBootSector(session);
    // Overwrite mode: the row keeps its length.
    session.Type("I");
    ASSERT_TRUE(session.WaitFor("Is not a bootabl")) << session.Screen();
    session.Send("F2");
    ASSERT_TRUE(session.WaitFor(SavedAt("10:63"))) << session.Screen();

    OpenDiskMenu(session);
    session.Send("s");
    OpenDiskMenu(session);
    ASSERT_TRUE(session.WaitFor("LESEN+SCHREIBEN")) << session.Screen();
    session.Send("Escape");
    session.Send("Escape");
    StartWrite(session);
    WriteBack(session);
    ASSERT_TRUE(WorkFileGone()) << session.Screen();
    // Offset 60h is byte 97 counted from 1; "i" (151 octal) became "I" (111).
    EXPECT_EQ(Differences(), "97 151 111\n");

    // Unsaved edits are offered for saving before the warning.
    ReadBootSector(session);
    session.Send("Right");
    session.Type("S");
    ASSERT_TRUE(session.WaitFor("IS not a bootabl")) << session.Screen();
    StartWrite(session);
    ASSERT_TRUE(session.WaitFor("wurde bearbeitet. Speichern?")) << session.Screen();
    EXPECT_EQ(session.Screen().find("ACHTUNG ! Sie schreiben"), std::string::npos);
    session.Send("j");
    WriteBack(session);
    ASSERT_TRUE(WorkFileGone()) << session.Screen();
    EXPECT_EQ(Differences(), "97 151 111\n98 163 123\n");
}

}  // namespace
}  // namespace yal::workbench
