#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/input_event.hpp"

namespace yal {

// Where a command-line program writes:
//  Lines       one line after another, as RESETTOR and GLYPHNER write to the DOS screen;
//  Window      the text window from column 8, row 7 to column 73, row 17, black on light
//              grey with a block cursor (MARKOLAN, TABLEXOR); only the window is cleared,
//              the rest of the screen keeps what it showed;
//  FullScreen  the whole 80 × 25 screen (SEKTORIX, CLUSTRAX).
enum class ConsoleLayout { Lines, Window, FullScreen };

// The console of a command-line program. On a terminal it draws the DOS screen; when
// standard input or output is not a terminal it writes the same text as plain UTF-8 lines
// and reads its answers from standard input, leaving out direct screen writes. Closed
// input never blocks: a wait for Enter returns, a one-key question is answered "N" and a
// line read gives an empty line.
class Console {
public:
    explicit Console(ConsoleLayout layout);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    bool Plain() const { return plain_; }

    // Text in CP437; "\n" starts a new line (scrolling the window at its bottom), "\r"
    // returns to the first column.
    void Write(std::string_view cp437);
    void WriteLine(std::string_view cp437 = {});
    void SetAttribute(std::uint8_t attribute);
    void ClearWindow();
    // Makes the screen rectangle from (left, top) to (right, bottom), 1-based and inclusive,
    // the window that text goes into, and puts the cursor in its first cell. Plain output
    // has no windows: there it only ends a pending line.
    void SetWindow(int left, int top, int right, int bottom);
    // 1-based position inside the window.
    void GoTo(int column, int row);
    int Column() const { return column_ + 1; }
    int Row() const { return row_ + 1; }
    void Flush();

    // Waits for Enter and goes to the next line, as a read of an empty line does.
    void WaitForEnter();
    // One key as a character ('J', 'N', Esc as 1Bh, 0 for keys without a character); the
    // key is not echoed.
    std::uint8_t ReadAnswerKey();
    std::optional<platform::InputEvent> PollKey();
    platform::InputEvent WaitKey();
    std::string ReadLine(std::size_t maxLength = 255);
    bool InputEnded() const { return inputEnded_; }

    // Restores the full screen, the normal cursor and the attribute 07h.
    void Close();

private:
    void PutCharacter(unsigned char c);
    void NewLine();
    void EmitPlainLine();
    void FinishPlainPrompt();
    int ReadPlainByte();

    ConsoleLayout layout_;
    bool plain_;
    bool open_ = true;
    bool inputEnded_ = false;
    int left_ = 0, top_ = 0, right_ = 79, bottom_ = 24;  // 0-based window corners
    int column_ = 0, row_ = 0;                           // cursor, relative to the window
    std::string plainLine_;
    bool plainPrompt_ = false;
    bool plainReturned_ = false;
};

}  // namespace yal
