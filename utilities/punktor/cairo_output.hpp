#pragma once

#include <string>
#include <vector>

#include "platform/result.hpp"
#include "utilities/punktor/sheet_drawing.hpp"

namespace yal::punktor {

// The printed paper as a PDF file: one PDF page per sheet, at the paper's real size.
Result<std::string> RenderPdf(const PrintedPaper& paper, const DrawingOptions& options);

// The printed paper as PNG pictures, one per sheet, at dotsPerInch. A sheet too large for
// a picture is an error that names its size.
Result<std::vector<std::string>> RenderPngs(const PrintedPaper& paper, const DrawingOptions& options, double dotsPerInch);

}  // namespace yal::punktor
