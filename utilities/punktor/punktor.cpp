#include "utilities/punktor/punktor.hpp"

#include "common/program_options.hpp"
#include "platform/cp437.hpp"
#include "platform/host_path_files.hpp"
#include "utilities/punktor/cairo_output.hpp"
#include "utilities/punktor/command_line.hpp"
#include "utilities/punktor/text_view.hpp"

namespace yal::punktor {
namespace {

constexpr int kFailure = 1;
constexpr int kNothingToShow = 3;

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
bool OnlyPassedOver(const PrintedPaper& paper) {
    const ReadReport& report = paper.report;
    if (report.passedOverBytes + report.unknownBytes + report.cutBytes == 0) return false;
    for (const Page& page : paper.pages)
        if (HasInk(page)) return false;
    return true;
}

Result<std::string> ReadInput(const std::string& input) {
    return input.empty() ? platform::ReadStandardInput() : platform::ReadHostPath(input);
}

Status WriteFile(const std::string& name, const std::string& bytes) {
    Status written = platform::ReplaceHostPath(name, bytes);
    if (!written) return Error{Utf8ToCp437(name) + ": " + written.error().message, written.error().code};
    return {};
}

Status WritePictures(const std::string& name, const std::vector<std::string>& pictures) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Status written = WriteFile(pictures.size() == 1 ? name : NumberedName(name, i + 1), pictures[i]);
        if (!written) return written;
    }
    return {};
}

Status WriteOutputs(const PreviewRequest& request, const PrintedPaper& paper) {
    if (request.pdf) {
        auto pdf = RenderPdf(paper, request.drawing);
        if (!pdf) return pdf.error();
        if (Status written = WriteFile(*request.pdf, *pdf); !written) return written;
    }
    if (request.png) {
        auto pictures = RenderPngs(paper, request.drawing, request.dotsPerInch);
        if (!pictures) return pictures.error();
        if (Status written = WritePictures(*request.png, *pictures); !written) return written;
    }
    return {};
}

}  // namespace

std::string NumberedName(const std::string& name, std::size_t number) {
    std::size_t slash = name.rfind('/');
    std::size_t dot = name.rfind('.');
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
    auto stream = ReadInput(request->input);
    if (!stream) return Fail(errors, Utf8ToCp437(request->input.empty() ? "Standardeingabe" : request->input) + ": " +
                                         stream.error().message);
    PrintedPaper paper = InterpretEscp(*stream, request->printer);
    if (OnlyPassedOver(paper)) {
        ReportUnread(errors, paper.report, request->printer.pageLimit);
        std::fprintf(errors, "punktor: Der Datenstrom enthält nichts, was die Vorschau zeigen kann (%s); keine Vorschau geschrieben\n",
                     Counted(paper.report.passedOverBytes + paper.report.unknownBytes + paper.report.cutBytes, "übergangen").c_str());
        return kNothingToShow;
    }
    if (Status written = WriteOutputs(*request, paper); !written) return Fail(errors, written.error().message);
    if (request->text || (!request->pdf && !request->png)) std::fputs(TextView(paper).c_str(), out);
    ReportUnread(errors, paper.report, request->printer.pageLimit);
    return 0;
}

}  // namespace yal::punktor
