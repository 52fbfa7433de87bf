#pragma once

#include <string>
#include <string_view>

namespace yal::tui {

// How a file's bytes hold its text. The editor holds every text in code page 437; a Linux
// user's file in UTF-8 is shown converted and written back in UTF-8.
enum class FileTextForm { Cp437, Utf8 };

struct FileText {
    FileTextForm form = FileTextForm::Cp437;
    bool byteOrderMark = false;  // a UTF-8 file that began with EF BB BF keeps it
    std::string cp437;           // the text as the editor holds it
    // The first line (from 1) with a character code page 437 lacks, 0 when there is none.
    // Such a text is shown with '?' for those characters and must not be written back.
    int firstLineOutsideCp437 = 0;
};

// Bytes that are valid UTF-8 and hold at least one character beyond ASCII are a UTF-8
// text; anything else (every label file, mask and driver of the suite) is code page 437
// and taken byte for byte. A UTF-8 character counts as one of code page 437 only when
// it is the very character of a CP437 byte from 80h on, so that writing the text back
// gives the same bytes.
FileText TextFromFileBytes(std::string_view bytes);

// The bytes to write for an editor's text in the form its file had.
std::string FileBytesFromText(std::string_view cp437, FileTextForm form, bool byteOrderMark);

}  // namespace yal::tui
