/*
 * Loads four styles of one monospace font through cairo and tells drawing code which glyph index
 * and which font matrix print a character in the printer's cell. The constructor does all the
 * measuring and glyph lookup into per-face tables; later calls just read those tables. Face
 * numbers tie the parts together: bit 0 is bold, bit 1 italic. Release order matters at the end,
 * because the destructor also clears caches shared by the whole process.
 */
#include "utilities/punktor/builtin_font.hpp"

#include <fontconfig/fontconfig.h>

#include <string>

#include "platform/cp437.hpp"

namespace yal::punktor {
namespace {

constexpr const char* kFamily = "DejaVu Sans Mono";

// The index stays 0 when cairo cannot convert the text or returns no glyph. Because found starts
// null, cairo allocates the array, so it is freed here.
unsigned long GlyphOf(cairo_scaled_font_t* scaled, char32_t glyph) {
    std::string utf8;
    AppendUtf8(utf8, glyph);
    cairo_glyph_t* found = nullptr;
    int count = 0;
    unsigned long index = 0;
    if (cairo_scaled_font_text_to_glyphs(scaled, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &found, &count, nullptr, nullptr,
                                         nullptr) == CAIRO_STATUS_SUCCESS &&
        count > 0)
        index = found[0].index;
    cairo_glyph_free(found);
    return index;
}

// Measures the face once at a large size, without hinting, so that the stretch to the
// printer's cell follows the outlines and not the pixels of one size.
void MeasureFace(cairo_font_face_t* face, double& advance, double& capital, std::array<unsigned long, 256>& glyphs,
                 std::map<char32_t, unsigned long>& nationalGlyphs) {
    constexpr double kSize = 1000;
    cairo_matrix_t matrix, identity;
    cairo_matrix_init_scale(&matrix, kSize, kSize);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &matrix, &identity, options);
    cairo_font_options_destroy(options);

    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(scaled, "H", &extents);
    // The top of H lies above the baseline, so its bearing is negative in cairo's downward y.
    // Without usable extents the defaults in LoadedFace stay, which keeps Matrix from dividing by
    // zero.
    if (extents.x_advance > 0 && extents.y_bearing < 0) {
        advance = extents.x_advance / kSize;
        capital = -extents.y_bearing / kSize;
    }
    for (int code = 0; code < 256; ++code) glyphs[static_cast<std::size_t>(code)] = GlyphOf(scaled, Cp437Glyph(static_cast<std::uint8_t>(code)));
    for (int set = 0; set <= static_cast<int>(NationalSet::Legal); ++set)
        for (char code : kNationalCodes) {
            char32_t glyph = PrintedGlyph(static_cast<std::uint8_t>(code), static_cast<NationalSet>(set));
            // Only glyphs that differ from the code page are stored, by the same test GlyphIndex
            // makes before it looks here; a glyph shared by several sets is kept once.
            if (glyph != Cp437Glyph(static_cast<std::uint8_t>(code))) nationalGlyphs.emplace(glyph, GlyphOf(scaled, glyph));
        }
    cairo_scaled_font_destroy(scaled);
}

}  // namespace

BuiltInFont::BuiltInFont() {
    for (int face = 0; face < 4; ++face) {
        LoadedFace& entry = faces_[static_cast<std::size_t>(face)];
        entry.face = cairo_toy_font_face_create(kFamily, face & 2 ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                                                face & 1 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        MeasureFace(entry.face, entry.advance, entry.capital, entry.glyphs, entry.nationalGlyphs);
    }
}

BuiltInFont::~BuiltInFont() {
    // The faces go first: cairo's reset needs its objects released.
    for (LoadedFace& entry : faces_) cairo_font_face_destroy(entry.face);
    // cairo and fontconfig keep every font they looked up for the life of the process; the
    // drawing is done when the font goes, so they give it all back and a leak check sees
    // only real leaks.
    cairo_debug_reset_static_data();
    FcFini();
}

unsigned long BuiltInFont::GlyphIndex(int face, std::uint8_t code, NationalSet set) const {
    const LoadedFace& entry = faces_[static_cast<std::size_t>(face)];
    char32_t glyph = PrintedGlyph(code, set);
    if (glyph == Cp437Glyph(code)) return entry.glyphs[code];
    auto found = entry.nationalGlyphs.find(glyph);
    return found == entry.nationalGlyphs.end() ? entry.glyphs[code] : found->second;
}

int BuiltInFont::FaceOf(std::uint8_t style) { return (style & kBold ? 1 : 0) | (style & kItalic ? 2 : 0); }

PaperLength BuiltInFont::CapitalHeight(PinCount pins) {
    return pins == PinCount::Nine ? 7 * PinPitch(pins) : 18 * PinPitch(pins);
}

cairo_matrix_t BuiltInFont::Matrix(int face, PaperLength cellWidth, PinCount pins) const {
    const LoadedFace& entry = faces_[static_cast<std::size_t>(face)];
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, cellWidth / entry.advance, CapitalHeight(pins) / entry.capital);
    return matrix;
}

}  // namespace yal::punktor
