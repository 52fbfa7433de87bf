#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <map>

#include "utilities/punktor/page_model.hpp"

namespace yal::punktor {

// The printer's built-in characters, taken from a monospace font (DejaVu Sans Mono from
// fonts-dejavu-core, through fontconfig) and stretched to the printer's cell: a capital
// stands from the head's top pin seven 9-pin dots (or eighteen 24-pin dots) down, and a
// character fills the width the head moved on. Code page 437 gives the glyph of each code.
// One at a time, and only while no other cairo object lives: it clears cairo's and
// fontconfig's caches when it goes.
class BuiltInFont {
public:
    BuiltInFont();
    ~BuiltInFont();
    BuiltInFont(const BuiltInFont&) = delete;
    BuiltInFont& operator=(const BuiltInFont&) = delete;

    // The face for the bold and italic bits of a style: 0 regular, 1 bold, 2 italic, 3 both.
    static int FaceOf(std::uint8_t style);
    cairo_font_face_t* Face(int face) const { return faces_[static_cast<std::size_t>(face)].face; }
    // The glyph of a code as the printer prints it in a national set.
    unsigned long GlyphIndex(int face, std::uint8_t code, NationalSet set) const;
    // The font matrix that makes a glyph of the face as wide as the cell and as tall as a
    // capital of the printer.
    cairo_matrix_t Matrix(int face, PaperLength cellWidth, PinCount pins) const;
    static PaperLength CapitalHeight(PinCount pins);

private:
    struct LoadedFace {
        cairo_font_face_t* face = nullptr;
        double advance = 0.6;   // per unit of font size
        double capital = 0.73;  // per unit of font size
        std::array<unsigned long, 256> glyphs{};
        std::map<char32_t, unsigned long> nationalGlyphs;  // the letters of the national sets
    };
    std::array<LoadedFace, 4> faces_;
};

}  // namespace yal::punktor
