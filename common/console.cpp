/*
 * Runs a program's text output and key input over one of two paths, fixed at construction: cells
 * on a screen shown through the terminal, or plain bytes on stdout and stdin. On the screen path
 * characters land in the current window at a window-relative cursor, and each write presents the
 * result. On the plain path text gathers in plainLine_ until a newline, a flush, a cursor move or
 * the close sends it out. Methods that wait for input flush first, so the question is visible
 * before the wait, and an ended input is remembered in inputEnded_ for good.
 */
#include "common/console.hpp"

#include <algorithm>
#include <cstdio>

#include "common/video.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"

namespace yal {
namespace {

platform::CellScreen& Screen() { return *platform::CurrentMachine().screen; }
platform::Terminal& Term() { return *platform::CurrentMachine().terminal; }

constexpr std::uint8_t kWindowAttribute = 0x70;
constexpr std::uint8_t kNormalAttribute = 0x07;

}  // namespace

// Lines is tested first, so that layout never asks the machine for a terminal. In plain mode the
// terminal is not started, and Close relies on the same flag to leave it alone.
Console::Console(ConsoleLayout layout) : layout_(layout), plain_(layout == ConsoleLayout::Lines || !Term().Interactive()) {
    if (plain_) return;
    Term().Start(platform::TerminalMode::ConsoleProgram);
    SetScreenInUse(true);
    Screen().Resize(80, 25);
    Screen().Fill(0, 0, 79, 24, platform::Cell{' ', kNormalAttribute});
    if (layout == ConsoleLayout::Window) {
        // Only the window is cleared and written: what the screen showed around it stays,
        // the workbench's "BITTE WARTEN !" among it.
        Term().KeepWhatIsShown(Screen());
        // 0-based inclusive corners: 72 - 7 + 1 = 66 columns and 16 - 6 + 1 = 11 rows.
        left_ = 7;
        top_ = 6;
        right_ = 72;
        bottom_ = 16;
        // Has to come before ClearWindow, which fills with the current text attribute.
        SetTextAttribute(kWindowAttribute);
        ClearWindow();
        Screen().cursorShape = platform::CursorShape::Block;
    } else {
        SetTextAttribute(kNormalAttribute);
        ClearWindow();
    }
    Flush();
}

Console::~Console() { Close(); }

void Console::Close() {
    // A program may close early; the destructor then calls this again and must find nothing left
    // to do.
    if (!open_) return;
    open_ = false;
    if (plain_) {
        if (!plainLine_.empty()) EmitPlainLine();
        std::fflush(stdout);
        return;
    }
    SetTextAttribute(kNormalAttribute);
    left_ = 0;
    top_ = 0;
    right_ = 79;
    bottom_ = 24;
    Screen().cursorShape = platform::CursorShape::Underline;
    Screen().cursorColumn = 0;
    Screen().cursorRow = 24;
    // The last picture, with the cursor in the bottom row, has to go out before the terminal is
    // stopped.
    PresentScreen(true);
    SetScreenInUse(false);
    Term().Stop();
}

void Console::SetAttribute(std::uint8_t attribute) { SetTextAttribute(attribute); }

void Console::ClearWindow() {
    // The cursor goes home in plain mode too, but pending text stays in plainLine_ there.
    column_ = row_ = 0;
    if (plain_) return;
    Screen().Fill(left_, top_, right_, bottom_, platform::Cell{' ', TextAttribute()});
}

void Console::SetWindow(int left, int top, int right, int bottom) {
    column_ = row_ = 0;
    if (plain_) {
        if (!plainLine_.empty()) EmitPlainLine();
        return;
    }
    // Left and top come first because they are the lower bounds of right and bottom, which keeps
    // the window at least one cell large: SetWindow(70, 1, 60, 5) gives left_ 69 and right_ 69.
    left_ = std::clamp(left - 1, 0, 79);
    top_ = std::clamp(top - 1, 0, 24);
    right_ = std::clamp(right - 1, left_, 79);
    bottom_ = std::clamp(bottom - 1, top_, 24);
}

void Console::GoTo(int column, int row) {
    if (plain_) {
        // Texts placed apart on the screen would run together in plain output, so a jump ends the
        // pending line.
        if (!plainLine_.empty()) EmitPlainLine();
        return;
    }
    // A position outside the window lands on its nearest edge: with 66 columns, GoTo(100, 1) gives
    // column_ 65.
    column_ = std::clamp(column - 1, 0, right_ - left_);
    row_ = std::clamp(row - 1, 0, bottom_ - top_);
}

// The screen is presented once, after the whole text. An empty text therefore still shows cells
// changed directly and moves the visible cursor, which ReadLine uses after Backspace.
void Console::Write(std::string_view cp437) {
    for (unsigned char c : cp437) PutCharacter(c);
    if (!plain_) {
        Screen().cursorColumn = left_ + column_;
        Screen().cursorRow = top_ + row_;
        PresentScreen();
    }
}

void Console::WriteLine(std::string_view cp437) {
    Write(cp437);
    Write("\n");
}

void Console::PutCharacter(unsigned char c) {
    if (plain_) {
        // New output continues the flushed prompt's line, so FinishPlainPrompt no longer owes it a
        // line end.
        plainPrompt_ = false;
        // A carriage return lets the next text overwrite the line, as on the screen: a
        // progress line that rewrites itself leaves only its last state.
        if (c == '\n') {
            EmitPlainLine();
        } else if (c == '\r') {
            plainReturned_ = true;
        } else {
            // The old text goes only when another character follows: "50%\r60%" keeps "60%", while
            // "50%\r\n" still prints "50%".
            if (plainReturned_) plainLine_.clear();
            plainReturned_ = false;
            plainLine_.push_back(static_cast<char>(c));
        }
        return;
    }
    if (c == '\n') {
        NewLine();
        return;
    }
    if (c == '\r') {
        column_ = 0;
        return;
    }
    if (c == '\a') {
        Term().Bell();
        return;
    }
    Screen().at(left_ + column_, top_ + row_) = platform::Cell{c, TextAttribute()};
    // Wraps as soon as the last column is filled, so column_ never points outside the window: in
    // 66 columns the 66th character raises it to 66, which is more than 65. A "\n" straight after
    // such a full row therefore leaves an empty row.
    if (++column_ > right_ - left_) NewLine();
}

void Console::NewLine() {
    column_ = 0;
    if (row_ < bottom_ - top_)
        ++row_;
    else
        Screen().ScrollUp(left_, top_, right_, bottom_, TextAttribute());
}

// After a flushed prompt plainLine_ is empty, and the newline written here is what ends the
// prompt's line.
void Console::EmitPlainLine() {
    std::string line = Cp437ToUtf8(plainLine_);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stdout);
    plainLine_.clear();
    plainReturned_ = false;
}

void Console::Flush() {
    if (plain_) {
        // With nothing pending plainPrompt_ keeps its value, so a second flush does not forget a
        // prompt that still needs its line end.
        if (!plainLine_.empty()) {
            std::string text = Cp437ToUtf8(plainLine_);
            std::fwrite(text.data(), 1, text.size(), stdout);
            plainLine_.clear();
            plainPrompt_ = true;
        }
        std::fflush(stdout);
        return;
    }
    Screen().cursorColumn = left_ + column_;
    Screen().cursorRow = top_ + row_;
    PresentScreen(true);
}

// A prompt shown without its line end; the answer read from a pipe is not echoed, so the
// line ends here.
void Console::FinishPlainPrompt() {
    if (plainPrompt_) {
        std::fputc('\n', stdout);
        std::fflush(stdout);
        plainPrompt_ = false;
    }
}

int Console::ReadPlainByte() {
    if (inputEnded_) return EOF;
    int c = std::fgetc(stdin);
    if (c == EOF) inputEnded_ = true;
    return c;
}

void Console::WaitForEnter() {
    Flush();
    if (plain_) {
        // Takes the whole line, so that text in front of the newline is not left over as the
        // answer to the next question.
        int c;
        while ((c = ReadPlainByte()) != EOF && c != '\n') {
        }
        FinishPlainPrompt();
        return;
    }
    for (;;) {
        platform::InputEvent event = WaitKey();
        // WaitKey reports an ended input as Esc; only the flag tells it from a real Esc, which
        // goes on waiting here.
        if (inputEnded_) return;
        if (event.keyCode == platform::key::Enter) {
            WriteLine();
            return;
        }
    }
}

std::uint8_t Console::ReadAnswerKey() {
    Flush();
    if (plain_) {
        // A piped answer arrives as a line: the key is its first character. A key is not
        // echoed, so the output goes on in the prompt's line, as on the screen; so does the
        // "N" that an ended input answers, which the caller echoes like a typed one.
        int c = ReadPlainByte();
        if (c == EOF) {
            plainPrompt_ = false;
            return 'N';
        }
        // Drops the rest of the answer's line: from "j\nMüller\n" this call takes "j" and its
        // newline, and the next ReadLine gets "Müller".
        int rest = c;
        while (rest != '\n' && rest != EOF) rest = ReadPlainByte();
        plainPrompt_ = false;
        std::string key = Utf8ToCp437(std::string(1, static_cast<char>(c)));
        return c == '\n' ? '\r' : static_cast<std::uint8_t>(key[0]);
    }
    platform::InputEvent event = WaitKey();
    if (inputEnded_) return 'N';
    return event.character();
}

// Plain mode reports no key and leaves stdin unread for later questions. On the screen, events of
// other kinds in front of a key are taken and dropped.
std::optional<platform::InputEvent> Console::PollKey() {
    if (plain_) return std::nullopt;
    PresentScreen(true);
    while (auto event = Term().Poll(0))
        if (event->kind == platform::EventKind::Key) return event;
    return std::nullopt;
}

platform::InputEvent Console::WaitKey() {
    Flush();
    if (plain_) {
        int c = ReadPlainByte();
        if (c == EOF) return platform::InputEvent::Key(platform::key::Esc);
        return platform::InputEvent::Key(static_cast<std::uint16_t>(c == '\n' ? platform::key::Enter : c));
    }
    for (;;) {
        std::optional<platform::InputEvent> event = Term().Poll(-1);
        // The wait has no time limit, so an empty result means that the input has ended.
        if (!event) {
            inputEnded_ = true;
            return platform::InputEvent::Key(platform::key::Esc);
        }
        if (event->kind == platform::EventKind::Key) return *event;
        if (event->kind == platform::EventKind::Resize) PresentScreen(true);
    }
}

std::string Console::ReadLine(std::size_t maxLength) {
    Flush();
    std::string line;
    if (plain_) {
        std::string utf8;
        int c;
        while ((c = ReadPlainByte()) != EOF && c != '\n') utf8.push_back(static_cast<char>(c));
        // Lines ending in CR LF leave their carriage return in front of the newline.
        if (!utf8.empty() && utf8.back() == '\r') utf8.pop_back();
        FinishPlainPrompt();
        line = Utf8ToCp437(utf8);
        // Cut after the conversion, so maxLength counts characters and not UTF-8 bytes: "Müller"
        // is 7 bytes but 6 characters.
        if (line.size() > maxLength) line.resize(maxLength);
        return line;
    }
    for (;;) {
        platform::InputEvent event = WaitKey();
        if (inputEnded_) return line;
        if (event.keyCode == platform::key::Enter) {
            WriteLine();
            return line;
        }
        if (event.keyCode == platform::key::Backspace) {
            // Erasing stops at the window's first column, so characters that wrapped off the row
            // above cannot be taken back.
            if (!line.empty() && column_ > 0) {
                line.pop_back();
                --column_;
                Screen().at(left_ + column_, top_ + row_) = platform::Cell{' ', TextAttribute()};
                Write("");
            }
            continue;
        }
        std::uint8_t c = event.character();
        // Control characters, keys without a character (0) and input beyond maxLength are ignored
        // without an echo.
        if (c >= 0x20 && line.size() < maxLength) {
            line.push_back(static_cast<char>(c));
            Write(std::string(1, static_cast<char>(c)));
        }
    }
}

}  // namespace yal
