/*
 * Turns printed paper into PDF or PNG bytes: the paper is laid out as sheets, and each sheet is
 * drawn through cairo under a scale from paper units to points or pixels. For PDF, one document
 * keeps a single surface and context across sheets, and cairo hands finished bytes to the writer
 * through a callback. For PNG, each sheet gets its own surface holding just the ink, while label
 * outlines and perforations travel beside it as pixel rectangles for the encoder. Errors come back
 * as results, with a writer's own error put before cairo's.
 */
#include "utilities/punktor/cairo_output.hpp"

#include <cairo-pdf.h>

#include <cmath>

#include "platform/cp437.hpp"
#include "utilities/punktor/png_picture.hpp"

namespace yal::punktor {
namespace {

// cairo's picture surfaces end at 32767 pixels a side.
constexpr double kLargestPicture = 32767;
constexpr double kPointsPerUnit = 72.0 / kUnitsPerInch;

Error CairoError(cairo_status_t status) { return Error{"cairo: " + std::string(cairo_status_to_string(status)), 1}; }

std::string Dimension(double value) { return std::to_string(static_cast<long long>(std::ceil(value))); }

// Rounds up exactly as RenderPicture does for its surface, so what passes here is the size that
// gets created. A side that comes to less than one pixel is turned down as well.
Status CheckPictureSize(const Sheet& sheet, double scale) {
    double width = std::ceil(sheet.width * scale), height = std::ceil(sheet.height * scale);
    if (width <= kLargestPicture && height <= kLargestPicture && width >= 1 && height >= 1) return {};
    return Error{Cp437("Das Bild wäre ") + Dimension(width) + " x " + Dimension(height) +
                     Cp437(" Pixel groß; ein PNG-Bild hat höchstens 32767 Pixel je Seite. "
                           "Weniger --dpi oder --pdf verwenden."),
                 1};
}

int Pixels(double length, double scale) { return static_cast<int>(std::lround(length * scale)); }

// The label outlines and perforations of a sheet in the picture's pixels, at least one wide.
std::vector<PictureLine> StockLines(const Sheet& sheet, const DrawingOptions& options, double scale) {
    std::vector<PictureLine> lines;
    // A line straddles its position: with a thickness of 3, half is 1 and a line at pixel 100 runs
    // from 99 to 102. At thickness 1, half is 0. A line on the sheet's top or left edge can
    // therefore start at a negative pixel.
    const int half = std::max(1, Pixels(kStockLineWidth, scale)) / 2;
    const int thick = std::max(1, Pixels(kStockLineWidth, scale));
    auto across = [&](PaperLength y, PaperLength left, PaperLength right, bool perforation) {
        lines.push_back(PictureLine{Pixels(left, scale) - half, Pixels(y, scale) - half, Pixels(right, scale) + thick - half,
                                    Pixels(y, scale) + thick - half, perforation});
    };
    auto down = [&](PaperLength x, PaperLength top, PaperLength bottom) {
        lines.push_back(PictureLine{Pixels(x, scale) - half, Pixels(top, scale) - half, Pixels(x, scale) + thick - half,
                                    Pixels(bottom, scale) + thick - half, false});
    };
    if (options.labels)
        for (const LabelBox& box : LabelBoxes(sheet, *options.labels)) {
            across(box.top, box.left, box.left + options.labels->width, false);
            across(box.top + options.labels->height, box.left, box.left + options.labels->width, false);
            down(box.left, box.top, box.top + options.labels->height);
            down(box.left + options.labels->width, box.top, box.top + options.labels->height);
        }
    // Starts at the second page, since the first page's top is no boundary between two pages.
    if (options.mode == SheetMode::Continuous)
        for (std::size_t i = 1; i < sheet.pages.size(); ++i) across(sheet.pages[i].top, 0, sheet.width, true);
    return lines;
}

Result<std::string> RenderPicture(const PrintedPaper& paper, const Sheet& sheet, const DrawingOptions& options, double scale,
                                  const BuiltInFont& font) {
    // A fresh surface each time: its untouched pages stay the system's shared zero page, so
    // the blank rows of a label page cost next to nothing to draw and to read back.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(std::ceil(sheet.width * scale)),
                                                          static_cast<int>(std::ceil(sheet.height * scale)));
    // If the surface could not be created, the context starts in an error state and drawing does
    // nothing, so the one status check after DrawInk covers both.
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, scale, scale);
    DrawInk(cairo, paper, sheet, options, font);
    cairo_status_t status = cairo_status(cairo);
    cairo_destroy(cairo);
    Result<std::string> picture = status == CAIRO_STATUS_SUCCESS ? EncodePicture(surface, StockLines(sheet, options, scale), options.greyPictures)
                                                                 : Result<std::string>(CairoError(status));
    cairo_surface_destroy(surface);
    return picture;
}

}  // namespace

// cairo keeps this object's address for its callback, so the document must stay where it was
// built. The size given here is provisional; Add sets the real one before each page.
PdfDocument::PdfDocument(Writer write) : write_(std::move(write)) {
    surface_ = cairo_pdf_surface_create_for_stream(WriteOut, this, 612, 792);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "punktor");
    cairo_ = cairo_create(surface_);
}

// Does something only when Finish was not called. Destroying the surface may then still send bytes
// through WriteOut, which works because write_ outlives this body.
PdfDocument::~PdfDocument() {
    if (cairo_) cairo_destroy(cairo_);
    if (surface_) cairo_surface_destroy(surface_);
}

// After one failed write the writer is not called again, so written_ keeps the first error for
// Finish to return.
cairo_status_t PdfDocument::WriteOut(void* closure, const unsigned char* data, unsigned int length) {
    auto* document = static_cast<PdfDocument*>(closure);
    if (!document->written_.ok()) return CAIRO_STATUS_WRITE_ERROR;
    document->written_ = document->write_(std::string_view(reinterpret_cast<const char*>(data), length));
    return document->written_.ok() ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

void PdfDocument::Add(const PrintedPaper& paper, const DrawingOptions& options, const BuiltInFont& font) {
    for (const Sheet& sheet : LayOutSheets(paper, options)) {
        // The size must be set before anything is drawn on the page. Save and restore keep the
        // scale from multiplying from one sheet to the next.
        cairo_pdf_surface_set_size(surface_, sheet.width * kPointsPerUnit, sheet.height * kPointsPerUnit);
        cairo_save(cairo_);
        cairo_scale(cairo_, kPointsPerUnit, kPointsPerUnit);
        DrawSheet(cairo_, paper, sheet, options, font);
        cairo_restore(cairo_);
        cairo_show_page(cairo_);
    }
}

// To be called once, after the last Add. The context's status is read before the context goes, and
// finishing the surface writes the document's end through WriteOut, so written_ is final only
// after that. It is checked first because cairo knows a failed write merely as a general write
// error. The null pointers keep the destructor from releasing anything twice.
Status PdfDocument::Finish() {
    cairo_status_t status = cairo_status(cairo_);
    cairo_destroy(cairo_);
    cairo_ = nullptr;
    cairo_surface_finish(surface_);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface_);
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    if (!written_.ok()) return written_;
    if (status != CAIRO_STATUS_SUCCESS) return CairoError(status);
    return {};
}

Result<std::string> RenderPdf(const PrintedPaper& paper, const DrawingOptions& options) {
    // Declared outside the inner block so that the document and its cairo objects are gone before
    // the font's destructor clears cairo's caches.
    BuiltInFont font;
    std::string pdf;
    Status finished;
    {
        PdfDocument document([&pdf](std::string_view bytes) -> Status {
            pdf.append(bytes);
            return {};
        });
        document.Add(paper, options, font);
        finished = document.Finish();
    }
    if (!finished) return finished.error();
    return pdf;
}

Result<std::vector<std::string>> RenderPngs(const PrintedPaper& paper, const DrawingOptions& options, double dotsPerInch,
                                            const BuiltInFont& font) {
    std::vector<Sheet> sheets = LayOutSheets(paper, options);
    const double scale = dotsPerInch / kUnitsPerInch;
    // Every sheet is checked before the first is drawn, so an oversized last sheet costs no
    // rendering.
    for (const Sheet& sheet : sheets)
        if (Status fits = CheckPictureSize(sheet, scale); !fits) return fits.error();
    std::vector<std::string> pictures;
    for (const Sheet& sheet : sheets) {
        YAL_TRY_ASSIGN(auto picture, RenderPicture(paper, sheet, options, scale, font));
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

// Loads and measures the font for this one call. A caller that already holds a BuiltInFont must
// use the other overload, because this font clears the shared caches when it goes.
Result<std::vector<std::string>> RenderPngs(const PrintedPaper& paper, const DrawingOptions& options, double dotsPerInch) {
    BuiltInFont font;
    return RenderPngs(paper, options, dotsPerInch, font);
}

}  // namespace yal::punktor
