#pragma once

#include <cairo.h>

#include "utilities/punktor/builtin_font.hpp"
#include "utilities/punktor/sheet_layout.hpp"

namespace yal::punktor {

// Draws one sheet in paper units (the caller scales cairo to its output): white paper,
// the label outlines, the perforations between the pages of a long sheet, the built-in
// characters and, dot by dot, the downloaded ones.
void DrawSheet(cairo_t* cairo, const PrintedPaper& paper, const Sheet& sheet, const DrawingOptions& options,
               const BuiltInFont& font);
// Only the print of the sheet, in the ink colour at full alpha: for a coverage mask.
void DrawInk(cairo_t* cairo, const PrintedPaper& paper, const Sheet& sheet, const DrawingOptions& options, const BuiltInFont& font);

}  // namespace yal::punktor
