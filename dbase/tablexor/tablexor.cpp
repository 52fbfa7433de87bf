#include "dbase/tablexor/tablexor.hpp"

#include <algorithm>
#include <string_view>

#include "common/hex_text.hpp"
#include "common/port_routines.hpp"
#include "dbase/byte_reader.hpp"
#include "dbase/import_text.hpp"
#include "dbase/row_text.hpp"
#include "dbase/table_header.hpp"
#include "dbase/text_buffer.hpp"
#include "dbase/tablexor/keyboard_watch.hpp"
#include "platform/terminal/break_key.hpp"
#include "platform/cp437.hpp"
#include "platform/files/file_links.hpp"
#include "platform/files/byte_stream.hpp"

namespace yal::dbase {
namespace {

// Text is handed to the file in pieces of about this size.
constexpr std::size_t kWriteChunk = 1 << 20;
// Drawing the progress line for every row would cost more than converting it; the line
// is drawn for the first and the last row, every so many rows between, and where Esc stops.
constexpr std::uint32_t kProgressEvery = 1024;

// Lets this namespace's buffering ByteReader read from the platform's reader of the same name. The
// file is only borrowed and must outlive the source.
class FileSource : public ByteSource {
public:
    explicit FileSource(platform::ByteReader& file) : file_(file) {}
    Result<std::size_t> Read(char* into, std::size_t capacity) override {
        return file_.Read(std::span(reinterpret_cast<std::uint8_t*>(into), capacity));
    }

private:
    platform::ByteReader& file_;
};

// What both kinds of output need. rows refers to the reader in RunTablexor and already stands
// behind the header, so a Conversion can be run through once and must not outlive that reader.
struct Conversion {
    std::string dbaseName;
    std::string textName;
    TableHeader header;
    ByteReader& rows;
};

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

void WriteSyntax(Console& console) {
    console.WriteLine("SYNTAX:  TABLEXOR Filename.dbf [/F]");
    console.WriteLine("                                /F  IS A OPTIONAL PARAMETER");
    console.WriteLine("With parameter /f write data in the file Filename.TXT");
}

// The run time's report of a failed read or write: the error number, the file and what
// went wrong; the number is the exit code.
int ReportFailure(Console& console, const Error& error, std::string_view fileName, std::string_view what) {
    console.WriteLine();
    console.WriteLine(Cp437("Laufzeitfehler ") + std::to_string(error.code) + " bei " + Quoted(fileName) + ": " +
                      std::string(what));
    return error.code;
}

int ReportRowFailure(Console& console, const Error& error, const Conversion& conversion, std::uint32_t row) {
    if (error.code != platform::kReadPastEnd) return ReportFailure(console, error, conversion.dbaseName, error.message);
    return ReportFailure(console, error, conversion.dbaseName,
                         "Tabelle endet in Datensatz " + std::to_string(row) + " von " +
                             std::to_string(conversion.header.rowCount));
}

void WriteConvertLines(Console& console, const Conversion& conversion) {
    console.WriteLine("CONVERT " + conversion.dbaseName);
    console.WriteLine("     TO " + conversion.textName);
}

bool AllowedToOverwrite(Console& console, std::string_view textName) {
    console.Write("FILE " + Quoted(textName) + " EXISTS, OVERWRITE ? <J/N>: ");
    std::string key = UpperCase(std::string(1, static_cast<char>(console.ReadAnswerKey())));
    // Control characters such as Enter or Esc are not echoed; the line is ended all the same.
    console.WriteLine(key[0] >= ' ' ? key : "");
    // Whatever is not J after UpperCase counts as no, Enter included.
    return key == "J";
}

void WriteProgressLine(Console& console, std::uint32_t row, std::uint32_t rowCount) {
    // The CR goes back to the start of the line, so each call draws over the one before. The
    // six-column numbers keep the length equal up to 999999. No line end is written, so callers
    // end the line themselves.
    console.Write("\rDATA SET No.: " + RightAligned(row, 6) + " OF " + RightAligned(rowCount, 6));
}

// The text is made again from the table whenever it is needed, so it does not wait for the disk.
int ConvertToFile(Console& console, Conversion& conversion) {
    Result<std::unique_ptr<platform::ByteWriter>> created =
        platform::ByteWriter::CreateReplacing(conversion.textName, platform::Durability::Remade);
    if (!created) return ReportFailure(console, created.error(), conversion.textName, created.error().message);
    platform::ByteWriter& text = **created;
    platform::BreakKeyOff breakKeyOff;
    console.WriteLine("PREMATURE INTERRUPT WITH <ESC>");
    WriteConvertLines(console, conversion);

    TextBuffer out(kWriteChunk + 4096);
    AppendHeadLines(out, conversion.dbaseName, conversion.textName);
    KeyboardWatch keyboard(console);
    const std::uint32_t rowCount = conversion.header.rowCount;
    const DataSetStart dataSetStart(rowCount);
    const RowText rowText(conversion.header, kLineEnd);
    for (std::uint32_t row = 1; row <= rowCount && row != 0; ++row) {
        Status read = NextRowPresent(conversion.rows);
        if (read) {
            dataSetStart.Append(out, row);
            read = rowText.Append(conversion.rows, out);
        }
        if (!read || out.size() >= kWriteChunk) {
            // What was read before a failure stays in the file.
            if (Status written = text.Write(out.view()); !written)
                return ReportFailure(console, written.error(), conversion.textName, written.error().message);
            out.clear();
        }
        if (!read) {
            (void)text.Close();
            return ReportRowFailure(console, read.error(), conversion, row);
        }
        if (!console.Plain() && (row == 1 || row == rowCount || row % kProgressEvery == 0))
            WriteProgressLine(console, row, rowCount);
        if (keyboard.Check() == KeyRequest::Stop) {
            if (!console.Plain()) WriteProgressLine(console, row, rowCount);
            Status closed = text.Write(out.view());
            if (closed) closed = text.Close();
            if (!closed) return ReportFailure(console, closed.error(), conversion.textName, closed.error().message);
            console.WriteLine();
            console.WriteLine("PROGRAM BREAK FROM USER...");
            return 0;
        }
    }
    AppendEndLines(out, conversion.dbaseName);
    Status closed = text.Write(out.view());
    if (closed) closed = text.Close();
    if (!closed) return ReportFailure(console, closed.error(), conversion.textName, closed.error().message);
    console.WriteLine();
    console.WriteLine("OK");
    return 0;
}

// Shows one row at a time and waits after each. Here the two requests differ: Break returns
// kBreakExitCode and Stop returns 0. On a Plain console the wait gives no request, so only the
// last row or a failed read ends the loop.
int ShowOnScreen(Console& console, Conversion& conversion) {
    console.WriteLine("PREMATURE INTERRUPT WITH <Ctrl-Break>");
    WriteConvertLines(console, conversion);
    const std::uint32_t rowCount = conversion.header.rowCount;
    const RowText rowText(conversion.header, "\n");
    TextBuffer shown;
    for (std::uint32_t row = 1; row <= rowCount && row != 0; ++row) {
        shown.clear();
        Status read = NextRowPresent(conversion.rows);
        if (read) {
            // No line end follows the count, because the deletion flag, the first byte that
            // RowText appends, still belongs to this line.
            shown.Append("\n" + conversion.dbaseName + " " + std::to_string(row) + " / " + std::to_string(rowCount));
            read = rowText.Append(conversion.rows, shown);
        }
        std::string out = shown.str();
        std::replace(out.begin(), out.end(), '\0', ' ');  // the screen shows a zero byte as a blank
        console.Write(out);
        // Tested after the output, so that the part of a row read before a failure is still shown.
        if (!read) return ReportRowFailure(console, read.error(), conversion, row);
        console.Write("-> ENTER");
        // The key that ends the wait is the one the user pressed for this row.
        KeyRequest request = WaitForEnterOrRequest(console);
        if (request == KeyRequest::Break) {
            console.WriteLine("^C");
            return kBreakExitCode;
        }
        if (request == KeyRequest::Stop) {
            console.WriteLine();
            console.WriteLine("PROGRAM BREAK FROM USER...");
            return 0;
        }
    }
    console.WriteLine();
    console.WriteLine("END OF DBASE-FILE");
    return 0;
}

}  // namespace

int RunTablexor(const std::vector<std::string>& arguments, Console& console) {
    console.WriteLine();
    console.WriteLine(kIdentificationLine);
    const std::string dbaseName = arguments.empty() ? std::string() : arguments[0];
    if (dbaseName.empty()) {
        WriteSyntax(console);
        return 0;
    }
    if (!InputFileExists(dbaseName)) {
        console.WriteLine("FILE NOT FOUND " + Quoted(dbaseName));
        return kTableNotFound;
    }
    const std::string textName = TextFileNameFor(dbaseName);
    const bool fileMode = arguments.size() >= 2 && (arguments[1] == "/F" || arguments[1] == "/f");
    if (fileMode && FileExists(textName)) {
        // Writing the text file would destroy the table before it is read.
        if (platform::SameFile(dbaseName, textName)) {
            console.WriteLine("FILE " + Quoted(textName) + " IS THE DBASE-FILE ITSELF, NOT OVERWRITTEN");
            return kTextWouldBeTheTable;
        }
        if (!AllowedToOverwrite(console, textName)) return 0;
    }

    Result<std::unique_ptr<platform::ByteReader>> table = platform::ByteReader::Open(dbaseName);
    if (!table) return ReportFailure(console, table.error(), dbaseName, table.error().message);
    FileSource source(**table);
    ByteReader rows(source);
    // The header is read before the text file is made, so that a damaged table leaves an
    // existing text file as it was.
    Result<TableHeader> header = ReadTableHeader(rows);
    if (!header) return ReportFailure(console, header.error(), dbaseName, header.error().message);

    Conversion conversion{dbaseName, textName, std::move(*header), rows};
    return fileMode ? ConvertToFile(console, conversion) : ShowOnScreen(console, conversion);
}

}  // namespace yal::dbase
