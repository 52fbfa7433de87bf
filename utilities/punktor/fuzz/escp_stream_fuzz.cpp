// Printer streams come from anything that prints: a damaged or foreign stream must give a
// picture of what could be read and a count of what could not, never a crash or a hang.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/testing/fuzz_driver.hpp"
#include "utilities/punktor/cairo_output.hpp"
#include "utilities/punktor/escp_interpreter.hpp"
#include "utilities/punktor/text_view.hpp"

namespace {

using namespace yal::punktor;

// Checks what must hold for any stream, however damaged; the drawing and the text view rely on it.
void CheckPaper(const PrintedPaper& paper, std::size_t streamSize, const PrinterSettings& settings) {
    // Even an empty stream gives one page.
    if (paper.pages.empty()) yal::fuzz::Finding("no page");
    if (paper.pages.size() > settings.pageLimit) yal::fuzz::Finding("more pages than the limit");
    const ReadReport& report = paper.report;
    // The three counts are of different bytes, so together they cannot exceed the stream. Bytes
    // passed over are left out: they belong to commands that were understood.
    if (report.unknownBytes + report.cutBytes + report.bytesAfterPageLimit > streamSize) yal::fuzz::Finding("more unread than read");
    for (const Page& page : paper.pages) {
        if (page.length <= 0) yal::fuzz::Finding("page without length");
        for (const PrintedCharacter& character : page.characters) {
            // A position equal to the length already belongs to the next page.
            if (character.y < 0 || character.y >= page.length) yal::fuzz::Finding("character off its page");
            if (character.x < 0) yal::fuzz::Finding("character left of the paper");
            // The cast keeps the comparison signed, so a negative index, which names no downloaded
            // character, passes.
            if (character.download >= static_cast<std::int32_t>(paper.downloads.size())) yal::fuzz::Finding("unknown download");
        }
        for (const PrintedImage& image : page.images) {
            if (image.y < 0 || image.y >= page.length) yal::fuzz::Finding("image off its page");
            // A remainder means that the last column was cut short.
            if (image.data.empty() || image.data.size() % static_cast<std::size_t>(image.bytesPerColumn) != 0)
                yal::fuzz::Finding("image with broken columns");
        }
    }
}

// The stream as a pipe hands it over: a few bytes at a time.
class Trickle : public ByteSource {
public:
    // Keeps a reference, so the string must outlive the source.
    explicit Trickle(const std::string& bytes) : bytes_(bytes) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        // Hands over 1, 2, up to 13 bytes and then starts again at 1, so that commands are split
        // at ever different places. Once all is read the middle term is 0, which signals the end.
        std::size_t count = std::min({size, bytes_.size() - at_, 1 + reads_++ % 13});
        bytes_.copy(buffer, count, at_);
        at_ += count;
        return count;
    }

private:
    const std::string& bytes_;
    std::size_t at_ = 0;
    std::size_t reads_ = 0;
};

// What each page holds, as the interpreter hands it on.
class PageCounts : public PageSink {
public:
    bool PageDone(const Page& page, const std::vector<DownloadedCharacter>& downloads) override {
        // Checked at the moment of delivery, because the list may drop entries between two pages.
        for (const PrintedCharacter& character : page.characters)
            if (character.download >= static_cast<std::int32_t>(downloads.size())) yal::fuzz::Finding("download gone before its page");
        // Both counts in one number: 12 characters and 1 image give 12001. CheckPieces works out
        // the same number for the stream read whole, so the two formulas must stay alike.
        counts.push_back(page.characters.size() * 1000 + page.images.size());
        return true;
    }
    std::vector<std::size_t> counts;
};

// Read in pieces, the stream gives the pages and the report it gives read whole.
void CheckPieces(const std::string& input, const PrinterSettings& settings, const PrintedPaper& whole) {
    Trickle source(input);
    PageCounts sink;
    ReadReport report = InterpretEscp(source, settings, sink);
    std::vector<std::size_t> counts;
    for (const Page& page : whole.pages) counts.push_back(page.characters.size() * 1000 + page.images.size());
    // Compares the number of pages and what each holds, not the positions.
    if (sink.counts != counts) yal::fuzz::Finding("pages differ when the stream comes in pieces");
    if (report.unknownBytes != whole.report.unknownBytes || report.cutBytes != whole.report.cutBytes ||
        report.bytesAfterPageLimit != whole.report.bytesAfterPageLimit || report.droppedColumns != whole.report.droppedColumns)
        yal::fuzz::Finding("report differs when the stream comes in pieces");
}

void CheckStream(const std::string& input) {
    // Both heads, since many commands have a different unit, or a meaning at all, depending on the
    // pins.
    for (PinCount pins : {PinCount::Nine, PinCount::TwentyFour}) {
        PrinterSettings settings;
        settings.pins = pins;
        // Low enough for a short run of form feeds to reach the limit and the counting of bytes
        // behind it.
        settings.pageLimit = 50;
        PrintedPaper paper = InterpretEscp(input, settings);
        CheckPaper(paper, input.size(), settings);
        CheckPieces(input, settings, paper);
        // Only has to return; the text itself is not looked at.
        if (pins == PinCount::Nine) (void)TextView(paper);
    }
    // Drawing is cairo's work; a small picture now and then shows the model is drawable.
    if (input.size() % 512 == 1) {
        // Reached for sizes such as 1, 513 and 1025. Three pages of one inch keep the drawing
        // cheap.
        PrinterSettings settings;
        settings.pageLimit = 3;
        settings.pageLength = InchFraction(1, 1);
        PrintedPaper paper = InterpretEscp(input, settings);
        if (!RenderPngs(paper, {}, 20).ok()) yal::fuzz::Finding("small picture refused");
    }
}

// Well-formed streams to start from. The s suffix keeps the zero bytes inside the literals, and a
// literal is split after \x1b where a hex digit follows, which would otherwise become part of the
// escape.
std::vector<std::string> Seeds() {
    using namespace std::string_literals;
    std::string labelRun = "\x1b" "3\x24\x1bM\x0f\x1b" "D\x08\x2c\x00\x00\x12\x1bJ\x0a"s;
    for (int block = 0; block < 3; ++block) labelRun += "\x1b" "5\x00\r\tX101\tX102\n\r\r\tZeile\tZeile\r\x1bJ\x24"s;
    labelRun += "\r\n\r\n\x0c";
    // One 9-pin character: the attribute byte and 11 columns, the 12 bytes DefineNinePinCharacter
    // takes.
    std::string download = "\x1b@\x1bx\x00\x1b:\x00\x00\x00\x1b&\x00\x7f\x7f\x88\x80\x00\x41\x00\x22\x00\x14\x00\x08\x00\x14"s +
                           "\x1b%\x01\x7f\x1b%\x00";
    // One 24-pin character two columns wide, so three spacing bytes and 2 x 3 bytes of dots.
    std::string download24 = "\x1b@\x1bx\x01\x1bM\x1b:\x00\x00\x00\x1b&\x00\x7f\x7f\x00\x02\x00\x80\x00\x01\x00\x00\x00"s +
                             "\x1b%\x01\x7f";
    std::string styles = "\x1b" "E\x1b-\x01" "AB\x1b-\x00\x1b" "F\x1bW\x01W\x1bW\x00\x0eSO\x14\x1bG\x1b" "4it\x1b" "5\x1bH"s;
    std::string graphics = "\x1bK\x03\x00\x01\x02\x03\x1b*\x27\x01\x00\x01\x02\x03\x1b(U\x01\x00\x0a\x1b.\x01\x0a\x0a\x01\x08\x00\xfe\x00"s;
    std::string pages = "\x1b" "C\x00\x02\x1b" "B\x02\x04\x00\x0b\x0b\x0b\x1bl\x05\x1bQ\x30\r\tT\x1b$\x10\x00" "A\x1b\\\xf0\xff" "B\b"s;
    return {labelRun, download, download24, styles, graphics, pages, ""};
}

// Short pieces to build streams from: bare commands without their parameters, and control
// characters.
std::vector<std::string> Tokens() {
    using namespace std::string_literals;
    std::vector<std::string> tokens;
    for (char command : std::string("@xMPgEFGH45-W0123AJCDlQ%:&!$\\K*^(.B+ \x0f\x0eRpwSTYZ"))
        tokens.push_back("\x1b"s + command);
    for (const char* token : {"\r", "\n", "\t", "\x0c", "\x08", "\x0b", "\x0e", "\x0f", "\x12", "\x14", "\x7f", "\xff"}) tokens.emplace_back(token);
    // Cannot stand in the list above: a const char* ends at its first zero byte and would give an
    // empty token.
    tokens.push_back("\x00"s);
    // Announces all 256 characters without any data, so the definition has to stop where the
    // stream does.
    tokens.push_back("\x1b&\x00\x00\xff"s);
    // Announces 65535 columns, far more than is likely to follow.
    tokens.push_back("\x1bK\xff\xff"s);
    return tokens;
}

}  // namespace

YAL_FUZZ_MAIN(CheckStream, Seeds, Tokens)
