/*
 * Runs one call of the preview from arguments to exit code. RunPunktor parses the command line,
 * lets the interpreter pull bytes from InputSource and push pages into PreviewOutputs, and then
 * has the outputs finished. What the interpreter could not read is collected in a ReadReport and
 * told on the error output; it changes the exit code only when nothing at all could be drawn.
 */
#include "utilities/punktor/punktor.hpp"

#include "common/program_options.hpp"
#include "platform/cp437.hpp"
#include "platform/files/host_path_files.hpp"
#include "utilities/punktor/command_line.hpp"
#include "utilities/punktor/escp_interpreter.hpp"
#include "utilities/punktor/preview_outputs.hpp"

namespace yal::punktor {
namespace {

constexpr int kFailure = 1;
constexpr int kNothingToShow = 3;

// Messages come in as CP437 and leave as UTF-8, which is why file names pass through Utf8ToCp437
// before they are joined to one.
int Fail(std::FILE* errors, const std::string& cp437Message) {
    std::fprintf(errors, "punktor: %s\n", Cp437ToUtf8(cp437Message).c_str());
    return kFailure;
}

std::string Counted(std::size_t count, const char* what) { return std::to_string(count) + (count == 1 ? " Byte " : " Bytes ") + what; }

// Said on the error output only when something could not be read, so that a preview behind
// a printer port stays quiet when all is well.
void ReportUnread(std::FILE* errors, const ReadReport& report, std::size_t pageLimit) {
    if (report.Clean()) return;
    if (report.unknownBytes)
        std::fprintf(errors, "punktor: %s\n", Counted(report.unknownBytes, "nicht erkannt und übergangen").c_str());
    if (report.cutBytes)
        std::fprintf(errors, "punktor: %s\n", Counted(report.cutBytes, "am Ende: der Datenstrom endet mitten in einem Befehl").c_str());
    if (report.droppedColumns)
        std::fprintf(errors, "punktor: %zu Grafikspalten jenseits des rechten Rands nicht gedruckt\n", report.droppedColumns);
    if (report.droppedAdjacentDots)
        std::fprintf(errors, "punktor: %zu Punkte in hoher Dichte nicht gedruckt (die Nadel feuert nicht in zwei Spalten nacheinander)\n",
                     report.droppedAdjacentDots);
    if (report.bytesAfterPageLimit)
        std::fprintf(errors, "punktor: %s nach %zu Seiten nicht mehr gelesen\n", Counted(report.bytesAfterPageLimit, "").c_str(),
                     pageLimit);
}

// A stream with commands in it but nothing the preview can draw: a blank picture would
// pass for a printout.
bool OnlyPassedOver(const ReadReport& report, const PreviewOutputs& outputs) {
    // Asked before Finish. Without ink every page is still held back in the outputs, so leaving
    // now means that no file and no text has been written.
    return report.passedOverBytes + report.unknownBytes + report.cutBytes > 0 && !outputs.AnyInk();
}

// The input, piece by piece; a read that fails ends it and is kept.
class InputSource : public ByteSource {
public:
    explicit InputSource(platform::HostInput& input) : input_(input) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        // After a failure the host input is not touched again; each further read reports no bytes.
        if (!failure_.ok()) return 0;
        auto got = input_.Read(buffer, size);
        if (got) return *got;
        failure_ = got.error();
        return 0;
    }
    // The interpreter sees only a stream that ended, so the caller has to ask here whether it
    // ended by an error.
    const Status& Failure() const { return failure_; }

private:
    platform::HostInput& input_;
    Status failure_;
};

std::string InputName(const std::string& input) { return Utf8ToCp437(input.empty() ? "Standardeingabe" : input); }

}  // namespace

std::string NumberedName(const std::string& name, std::size_t number) {
    std::size_t slash = name.rfind('/');
    std::size_t dot = name.rfind('.');
    // Only a dot inside the file name, and not at its start, begins an extension; otherwise the
    // number goes to the end. "a.b/lauf" gives "a.b/lauf-2" and "dir/.lauf" gives "dir/.lauf-2".
    // Without a slash, slash + 1 wraps round to 0, so the test for a leading dot holds there too.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1) dot = name.size();
    return name.substr(0, dot) + "-" + std::to_string(number) + name.substr(dot);
}

int RunPunktor(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* errors) {
    auto request = ParseCommandLine(arguments);
    if (!request) {
        Fail(errors, request.error().message + " (punktor --hilfe zeigt die Aufrufe)");
        return request.error().code;
    }
    if (request->help) {
        std::fputs(HelpText(), out);
        return 0;
    }
    if (request->version) {
        std::fprintf(out, "punktor (YAL) %s\n", std::string(SuiteVersion()).c_str());
        return 0;
    }
    auto input = platform::HostInput::Open(request->input);
    if (!input) return Fail(errors, InputName(request->input) + ": " + input.error().message);
    InputSource source(**input);
    // The outputs keep a reference to the request, which therefore has to outlive them.
    PreviewOutputs outputs(*request, out);
    const ReadReport report = InterpretEscp(source, request->printer, outputs);
    // Checked before the report, since a stream cut short by a read error would otherwise be
    // judged as if it were whole.
    if (!source.Failure()) return Fail(errors, InputName(request->input) + ": " + source.Failure().error().message);
    if (OnlyPassedOver(report, outputs)) {
        ReportUnread(errors, report, request->printer.pageLimit);
        std::fprintf(errors, "punktor: Der Datenstrom enthält nichts, was die Vorschau zeigen kann (%s); keine Vorschau geschrieben\n",
                     Counted(report.passedOverBytes + report.unknownBytes + report.cutBytes, "übergangen").c_str());
        return kNothingToShow;
    }
    if (Status finished = outputs.Finish(); !finished) return Fail(errors, finished.error().message);
    ReportUnread(errors, report, request->printer.pageLimit);
    // The pictures up to the limit are written by now, yet the call returns 1 so that the
    // shortfall shows in the exit code. The long sheet never counts here.
    if (outputs.PicturesLeftOut() > 0) {
        std::fprintf(errors, "punktor: nur die ersten %zu Seiten als PNG-Bilder geschrieben, %zu weitere nicht (--png-seiten N erlaubt mehr)\n",
                     request->pictureLimit, outputs.PicturesLeftOut());
        return kFailure;
    }
    return 0;
}

}  // namespace yal::punktor
