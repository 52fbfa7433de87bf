/*
 * Tests the editor window with large pastes, a UTF-8 file and a long chain of undos. Each test
 * gives the fixture a starting text, sends keys or a paste through tmux, and compares the file on
 * disk after yal has ended. The screen tells the test when a step is done; the saved bytes decide
 * most of the results.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/testing/program_run.hpp"
#include "workbench/yal/tests/yal_session.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;

using testing::YalSession;
using testing::WaitForFile;

// A workbench without its start-up boxes, with TEXT.TXT open in an editor window.
class EditorInTmux : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so no test reaches Start without tmux.
    void SetUp() override {
        if (!yal::testing::ToolAvailable("tmux")) GTEST_SKIP() << "tmux is not installed";
        yal::testing::WriteHostFile(home / "YAL_CONF.CFG", "3\r\ntitel aus\r\n");
    }
    void Start(const std::string& text, const std::string& suffix) {
        yal::testing::WriteHostFile(home / "TEXT.TXT", text);
        session = std::make_unique<YalSession>(home.path(), "TEXT.TXT", suffix);
        ASSERT_TRUE(session->WaitFor("TEXT.TXT")) << session->Screen();
    }
    // F2, then Alt-X; the text as saved.
    std::string SaveAndEnd() {
        // TEXT.TXT has been there since Start, so the wait is for TEXT.BAK, which the save brings.
        // The backup stays in the home, so this wait works once per test.
        session->Send("F2");
        EXPECT_TRUE(WaitForFile(home / "TEXT.BAK")) << session->Screen();
        session->Send("M-x");
        EXPECT_TRUE(WaitForFile(home / "exit.txt")) << session->Screen();
        // Read after yal has ended, when no write can still be under way.
        return yal::testing::ReadHostFile(home / "TEXT.TXT");
    }

    // Members are destroyed in reverse order: the session goes first, then the directory it works
    // in.
    yal::testing::TemporaryDirectory home;
    std::unique_ptr<YalSession> session;
};

TEST_F(EditorInTmux, APastedBlockOfIndentedLinesIsInsertedUnchanged) {
    Start("", "-paste");
    std::string pasted, expected;
    for (int i = 1; i <= 200; ++i) {
        std::string line = std::string(static_cast<std::size_t>(i % 7) * 2, ' ') + "Zeile " + std::to_string(i);
        expected += line + "\r\n";
        // Ctrl-Y, Ctrl-U in a pasted text delete no line and undo nothing: they are left out.
        if (i % 50 == 0) line += "\x19\x15";
        pasted += line + "\n";
    }
    session->Paste(pasted);
    ASSERT_TRUE(session->WaitFor("201:1")) << session->Screen();
    EXPECT_EQ(SaveAndEnd(), expected);
}

TEST_F(EditorInTmux, ALargePasteStopsAtTheLimitAndTheMemoryBoxStaysUntilClosed) {
    // A line is 71 bytes in the paste but 72 once saved with CR and LF, so 910 lines make exactly
    // 65520 bytes. The paste has over 3200 lines and runs far past that.
    Start("", "-bigpaste");
    std::string line = std::string(70, 'x') + "\n";
    std::string pasted;
    while (pasted.size() < 222 * 1024) pasted += line;
    session->Paste(pasted);
    ASSERT_TRUE(session->WaitFor("H A U P T S P E I C H E R")) << session->Screen();
    std::this_thread::sleep_for(std::chrono::seconds(2));  // the rest of the paste has come in
    // The lines still arriving must not have closed the box; only the Enter below may do that.
    ASSERT_NE(session->Screen().find("H A U P T S P E I C H E R"), std::string::npos) << session->Screen();
    session->Send("Enter");
    ASSERT_TRUE(session->WaitUntilGone("H A U P T S P E I C H E R")) << session->Screen();
    std::string saved = SaveAndEnd();
    // The lower bound lets the text end up to one full line short of the limit.
    EXPECT_GE(saved.size(), 65520u - 72);
    EXPECT_LE(saved.size(), 65520u);
    EXPECT_EQ(saved.find_first_not_of("x\r\n"), std::string::npos);
}

TEST_F(EditorInTmux, AUtf8FileIsShownConvertedEditedAndSavedAsUtf8) {
    Start("Grüße aus der Werkstatt\n╔══╗\n", "-utf8");
    ASSERT_TRUE(session->WaitFor("TEXT.TXT [UTF-8]")) << session->Screen();
    EXPECT_NE(session->Screen().find("Grüße aus der Werkstatt"), std::string::npos) << session->Screen();
    EXPECT_NE(session->Screen().find("╔══╗"), std::string::npos) << session->Screen();
    session->Send("End");
    session->Type(", schön");
    ASSERT_TRUE(session->WaitFor("Werkstatt, schön")) << session->Screen();
    // The file came with bare LF line ends and keeps them, and the line of box characters is
    // unchanged.
    EXPECT_EQ(SaveAndEnd(), "Grüße aus der Werkstatt, schön\n╔══╗\n");
}

TEST_F(EditorInTmux, FiftyEditsAreUndoneOneByOne) {
    Start("", "-undo");
    std::string typed;
    for (int i = 0; i < 50; ++i) {
        // Each word typed after a move is an edit of its own.
        std::string word(1, static_cast<char>('a' + i % 26));
        session->Type(word);
        // The cursor is at the end already; the key is there to close the edit, so that the next
        // letter starts a new one.
        session->Send("End");
        typed += word;
    }
    ASSERT_TRUE(session->WaitFor(typed)) << session->Screen();
    for (int i = 49; i >= 1; --i) {
        session->Send("C-u");
        // The shorter text is also the start of the longer one, so the blank behind it is what
        // shows that the last letter has gone.
        ASSERT_TRUE(session->WaitFor(typed.substr(0, static_cast<std::size_t>(i)) + " ")) << i << "\n" << session->Screen();
        ASSERT_EQ(session->Screen().find(typed.substr(0, static_cast<std::size_t>(i + 1))), std::string::npos) << i;
    }
    // The last undo leaves no text to look for, so the cursor's return from column 2 to 1:1 is the
    // sign.
    session->Send("C-u");
    ASSERT_TRUE(session->WaitFor("1:1")) << session->Screen();
    EXPECT_EQ(SaveAndEnd(), "");
}

}  // namespace
}  // namespace yal::workbench
