#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.hpp"
#include "utilities/punktor/builtin_font.hpp"
#include "utilities/punktor/sheet_drawing.hpp"

namespace yal::punktor {

// A PDF made sheet by sheet: each page of it goes to write as soon as it is drawn, so that a
// run of any length is never held whole. One page per sheet, at the paper's real size.
class PdfDocument {
public:
    using Writer = std::function<Status(std::string_view)>;
    explicit PdfDocument(Writer write);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // The sheets of the paper, each a page of the PDF.
    void Add(const PrintedPaper& paper, const DrawingOptions& options, const BuiltInFont& font);
    // The end of the document; the first error of drawing or writing.
    Status Finish();

private:
    static cairo_status_t WriteOut(void* closure, const unsigned char* data, unsigned int length);
    Writer write_;
    Status written_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
};

// The printed paper as a PDF file in memory.
Result<std::string> RenderPdf(const PrintedPaper& paper, const DrawingOptions& options);

// The sheets of the paper as PNG pictures at dotsPerInch (see EncodePicture). A sheet too
// large for a picture is an error that names its size.
Result<std::vector<std::string>> RenderPngs(const PrintedPaper& paper, const DrawingOptions& options, double dotsPerInch,
                                            const BuiltInFont& font);
Result<std::vector<std::string>> RenderPngs(const PrintedPaper& paper, const DrawingOptions& options, double dotsPerInch);

}  // namespace yal::punktor
