/*
 * Draws laid-out sheets with cairo, in paper units. DrawSheet paints white stock, label outlines
 * and perforations and then calls DrawInk, which can also be used alone and puts down only the
 * print. For each page the built-in characters go out as batches of glyphs through GlyphRun;
 * downloaded characters, underlines and images are gathered as one path and filled together at the
 * end. Sheets name their pages by index, so a sheet has to come from the same paper it is drawn
 * with.
 */
#include "utilities/punktor/sheet_drawing.hpp"

#include <algorithm>
#include <vector>

namespace yal::punktor {
namespace {

constexpr double kInk[] = {0.08, 0.08, 0.16};
// A batch is sent once it holds this many glyphs. A double-struck character adds two, so it can
// end one above.
constexpr std::size_t kGlyphBatch = 4096;

void SetInk(cairo_t* cairo) { cairo_set_source_rgb(cairo, kInk[0], kInk[1], kInk[2]); }

void DrawLabelOutlines(cairo_t* cairo, const Sheet& sheet, const LabelOutline& labels) {
    for (const LabelBox& box : LabelBoxes(sheet, labels)) cairo_rectangle(cairo, box.left, box.top, labels.width, labels.height);
    cairo_set_source_rgb(cairo, 0.25, 0.55, 0.9);
    cairo_set_line_width(cairo, kStockLineWidth);
    cairo_stroke(cairo);
}

void DrawPerforations(cairo_t* cairo, const Sheet& sheet) {
    const double dash = InchFraction(1, 16);
    // Starts at the second page: the top of the first is the edge of the sheet and gets no line.
    for (std::size_t i = 1; i < sheet.pages.size(); ++i) {
        cairo_move_to(cairo, 0, sheet.pages[i].top);
        cairo_line_to(cairo, sheet.width, sheet.pages[i].top);
    }
    cairo_set_source_rgb(cairo, 0.8, 0.8, 0.8);
    cairo_set_line_width(cairo, kStockLineWidth);
    cairo_set_dash(cairo, &dash, 1, 0);
    cairo_stroke(cairo);
    // The dash pattern stays set on the context, so it is taken back before anything else is
    // stroked.
    cairo_set_dash(cairo, nullptr, 0, 0);
}

// How tall a character stands against a capital of the head, and how far down from the top
// pin its baseline lies in capitals: double height doubles it downwards; a superscript is
// two thirds as tall at the top of the line, a subscript at its foot.
struct Heights {
    double scale = 1;
    double baseline = 1;
};

// A superscript gets scale 2/3 and baseline 2/3, so its top stays level with a capital's. A
// subscript gets scale 2/3 and baseline 4/3, so it reaches a third of a capital below the normal
// baseline. Double height turns the subscript into 4/3 and 8/3.
Heights HeightsOf(std::uint8_t style) {
    Heights heights;
    if (style & (kSuperscript | kSubscript)) heights.scale = 2.0 / 3;
    heights.baseline = style & kSubscript ? 4.0 / 3 : heights.scale;
    if (style & kDoubleHeight) {
        heights.scale *= 2;
        heights.baseline *= 2;
    }
    return heights;
}

// Consecutive characters of one face, width and height go to cairo in one call.
class GlyphRun {
public:
    GlyphRun(cairo_t* cairo, const BuiltInFont& font, PinCount pins) : cairo_(cairo), font_(font), pins_(pins) {}
    // The last batch is drawn only here, so the cairo context has to be still in use when the run
    // ends.
    ~GlyphRun() { Flush(); }

    void Add(const PrintedCharacter& character, PaperLength pageTop) {
        int face = BuiltInFont::FaceOf(character.style);
        Heights heights = HeightsOf(character.style);
        // Position is no reason for a new batch, as every glyph carries its own. Comparing scales
        // exactly works because HeightsOf computes them the same way each time.
        if (face != face_ || character.width != width_ || heights.scale != scale_ || glyphs_.size() >= kGlyphBatch) {
            Flush();
            face_ = face;
            width_ = character.width;
            scale_ = heights.scale;
        }
        double baseline = pageTop + character.y + heights.baseline * BuiltInFont::CapitalHeight(pins_);
        unsigned long index = font_.GlyphIndex(face, character.code, character.nationalSet);
        glyphs_.push_back(cairo_glyph_t{index, static_cast<double>(character.x), baseline});
        // Double strike: the head passes a second time half a dot lower.
        if (character.style & kDoubleStrike)
            glyphs_.push_back(cairo_glyph_t{index, static_cast<double>(character.x), baseline + PinPitch(pins_) / 2.0});
    }

private:
    void Flush() {
        if (glyphs_.empty()) return;
        cairo_matrix_t matrix = font_.Matrix(face_, width_, pins_);
        // The scaling applies before the font's own matrix and only vertically, so a superscript
        // gets lower but keeps its full width.
        cairo_matrix_scale(&matrix, 1, scale_);
        cairo_set_font_face(cairo_, font_.Face(face_));
        cairo_set_font_matrix(cairo_, &matrix);
        cairo_show_glyphs(cairo_, glyphs_.data(), static_cast<int>(glyphs_.size()));
        glyphs_.clear();
    }

    cairo_t* cairo_;
    const BuiltInFont& font_;
    PinCount pins_;
    int face_ = 0;
    PaperLength width_ = 0;
    double scale_ = 1;
    std::vector<cairo_glyph_t> glyphs_;
};

void AddDot(cairo_t* cairo, double x, double y, double radius) {
    // Without a new sub-path cairo would join the previous dot to this one with a line.
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, x, y, radius, 0, 6.283185307179586);
}

// Every dot where a pin fires: columns across the character's cell, pins down from the
// head's top pin. Bold fires each column once more a column to the right.
void AddDownloadedDots(cairo_t* cairo, const DownloadedCharacter& character, const PrintedCharacter& printed, PaperLength pageTop,
                       double radius) {
    // Also keeps the division for the column pitch away from zero.
    if (character.totalColumns <= 0) return;
    const PinCount pins = character.pins;
    const double pitch = PinPitch(pins);
    // The columns are spread over the printed width: 12 columns in a cell of 1/10 inch stand 1/120
    // inch apart, and twice that in double width.
    const double columnPitch = static_cast<double>(printed.width) / character.totalColumns;
    const int lastPin = PinsOf(pins) - 1;
    for (std::size_t column = 0; column < character.columns.size(); ++column) {
        std::uint32_t dots = character.columns[column];
        double x = printed.x + (character.leftSpace + static_cast<double>(column) + 0.5) * columnPitch;
        for (int pin = 0; pin <= lastPin; ++pin) {
            // The top pin is bit 23 whatever the head, so the ninth pin is bit 15.
            if (!(dots >> (23 - pin) & 1)) continue;
            double y = pageTop + printed.y + (pin + 0.5) * pitch;
            // Italic leans the dots to the right by a fifth of their height above the lowest pin,
            // which itself stays in place; a pin ten places up moves by two pin pitches.
            double slant = printed.style & kItalic ? (lastPin - pin) * pitch * 0.2 : 0;
            AddDot(cairo, x + slant, y, radius);
            if (printed.style & kBold) AddDot(cairo, x + slant + columnPitch, y, radius);
            if (printed.style & kDoubleStrike) AddDot(cairo, x + slant, y + pitch / 2, radius);
        }
    }
}

void AddImageDots(cairo_t* cairo, const PrintedImage& image, PaperLength pageTop, double radius) {
    // Whole columns only; bytesPerColumn must not be zero.
    const std::size_t columns = image.data.size() / static_cast<std::size_t>(image.bytesPerColumn);
    for (std::size_t column = 0; column < columns; ++column) {
        const std::size_t first = column * static_cast<std::size_t>(image.bytesPerColumn);
        double x = image.x + (static_cast<double>(column) + 0.5) * image.columnWidth;
        for (int dot = 0; dot < image.dotsPerColumn; ++dot) {
            // The top dot is the highest bit of a column's first byte: dot 10 is bit 5 of the
            // second byte.
            auto byte = static_cast<std::uint8_t>(image.data[first + static_cast<std::size_t>(dot / 8)]);
            if (byte >> (7 - dot % 8) & 1) AddDot(cairo, x, pageTop + image.y + (dot + 0.5) * image.dotPitch, radius);
        }
    }
}

void AddUnderline(cairo_t* cairo, const PrintedCharacter& printed, PaperLength pageTop, PinCount pins) {
    cairo_rectangle(cairo, printed.x, pageTop + printed.y + (PinsOf(pins) - 1) * PinPitch(pins), printed.width, PinPitch(pins));
}

void DrawPage(cairo_t* cairo, const PrintedPaper& paper, const Page& page, PaperLength top, const BuiltInFont& font,
              double dotRadius) {
    SetInk(cairo);
    {
        // The block ends the run, so its glyphs are drawn before the path of dots is begun.
        GlyphRun run(cairo, font, paper.pins);
        for (const PrintedCharacter& character : page.characters)
            if (character.download == kBuiltInCharacter && character.code != ' ') run.Add(character, top);
    }
    for (const PrintedCharacter& character : page.characters) {
        if (character.download != kBuiltInCharacter)
            AddDownloadedDots(cairo, paper.downloads[static_cast<std::size_t>(character.download)], character, top, dotRadius);
        // Spaces are skipped as glyphs above but still get their underline here.
        if (character.style & kUnderline) AddUnderline(cairo, character, top, paper.pins);
    }
    for (const PrintedImage& image : page.images) AddImageDots(cairo, image, top, dotRadius);
    // One fill for all dots and underlines: under cairo's default winding rule, overlapping shapes
    // join instead of cancelling out.
    cairo_fill(cairo);
}

// Glyphs stand where the head put them, not where a pixel grid would pull them.
void SetUnhintedText(cairo_t* cairo) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cairo, options);
    // Cairo keeps its own copy of the options, so these can go at once.
    cairo_font_options_destroy(options);
}

}  // namespace

void DrawSheet(cairo_t* cairo, const PrintedPaper& paper, const Sheet& sheet, const DrawingOptions& options,
               const BuiltInFont& font) {
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    if (options.labels) DrawLabelOutlines(cairo, sheet, *options.labels);
    if (options.mode == SheetMode::Continuous) DrawPerforations(cairo, sheet);
    DrawInk(cairo, paper, sheet, options, font);
}

void DrawInk(cairo_t* cairo, const PrintedPaper& paper, const Sheet& sheet, const DrawingOptions& options, const BuiltInFont& font) {
    SetUnhintedText(cairo);
    const double dotRadius = DotDiameter(paper.pins, options) / 2;
    for (const PlacedPage& placed : sheet.pages) DrawPage(cairo, paper, paper.pages[placed.page], placed.top, font, dotRadius);
}

}  // namespace yal::punktor
