/*
 * Draws the laid-out sheets of a printed paper through cairo and returns the result as bytes in
 * memory. Both renderers take their sheets from LayOutSheets, scale the context so that DrawSheet
 * works in paper units, and collect what cairo writes through AppendToString. Surfaces and
 * contexts are destroyed before a function returns, because BuiltInFont clears cairo's caches when
 * it goes and must outlive them.
 */
#include "utilities/punktor/cairo_output.hpp"

#include <cairo-pdf.h>

#include <cmath>

#include "platform/cp437.hpp"

namespace yal::punktor {
namespace {

// cairo's picture surfaces end at 32767 pixels a side.
constexpr double kLargestPicture = 32767;
constexpr double kPointsPerUnit = 72.0 / kUnitsPerInch;

// cairo delivers a file in pieces, so each call appends; closure is the std::string that collects
// them.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

Error CairoError(cairo_status_t status) { return Error{"cairo: " + std::string(cairo_status_to_string(status)), 1}; }

std::string Dimension(double value) { return std::to_string(static_cast<long long>(std::ceil(value))); }

}  // namespace

Result<std::string> RenderPdf(const PrintedPaper& paper, const DrawingOptions& options) {
    std::vector<Sheet> sheets = LayOutSheets(paper, options);
    BuiltInFont font;
    std::string pdf;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        AppendToString, &pdf, sheets.front().width * kPointsPerUnit, sheets.front().height * kPointsPerUnit);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "punktor");
    cairo_t* cairo = cairo_create(surface);
    for (const Sheet& sheet : sheets) {
        // The size must be set before anything is drawn on the page, since sheets may differ.
        cairo_pdf_surface_set_size(surface, sheet.width * kPointsPerUnit, sheet.height * kPointsPerUnit);
        // Without save and restore the scale of one page would multiply into the next.
        cairo_save(cairo);
        cairo_scale(cairo, kPointsPerUnit, kPointsPerUnit);
        DrawSheet(cairo, paper, sheet, options, font);
        cairo_restore(cairo);
        cairo_show_page(cairo);
    }
    cairo_status_t status = cairo_status(cairo);
    cairo_destroy(cairo);
    // Finishing writes the rest of the PDF into the string, so it must come before pdf is
    // returned, and the surface's status is read only afterwards to catch errors in that step.
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) return CairoError(status);
    return pdf;
}

Result<std::vector<std::string>> RenderPngs(const PrintedPaper& paper, const DrawingOptions& options, double dotsPerInch) {
    std::vector<Sheet> sheets = LayOutSheets(paper, options);
    const double scale = dotsPerInch / kUnitsPerInch;
    // All sheets are checked before the first is drawn. At 216 dpi a sheet may be about 151.7 inch
    // long.
    for (const Sheet& sheet : sheets) {
        double width = std::ceil(sheet.width * scale), height = std::ceil(sheet.height * scale);
        if (width > kLargestPicture || height > kLargestPicture || width < 1 || height < 1)
            return Error{Cp437("Das Bild wäre ") + Dimension(width) + " x " + Dimension(height) +
                             Cp437(" Pixel groß; ein PNG-Bild hat höchstens 32767 Pixel je Seite. "
                                   "Weniger --dpi oder --pdf verwenden."),
                         1};
    }
    BuiltInFont font;
    std::vector<std::string> pictures;
    for (const Sheet& sheet : sheets) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::ceil(sheet.width * scale)),
                                                              static_cast<int>(std::ceil(sheet.height * scale)));
        cairo_t* cairo = cairo_create(surface);
        cairo_scale(cairo, scale, scale);
        DrawSheet(cairo, paper, sheet, options, font);
        cairo_status_t status = cairo_status(cairo);
        cairo_destroy(cairo);
        std::string png;
        // The surface is destroyed on failure too, before the error returns.
        if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png_stream(surface, AppendToString, &png);
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS) return CairoError(status);
        pictures.push_back(std::move(png));
    }
    return pictures;
}

}  // namespace yal::punktor
