#include "utilities/punktor/png_picture.hpp"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstring>

namespace yal::punktor {
namespace {

constexpr int kCompressionLevel = 1;
constexpr int kCompressionStrategy = Z_DEFAULT_STRATEGY;

enum Shade : std::uint8_t { kPaper = 0, kInk = 1, kOutline = 2, kPerforation = 3 };

// The colours of the drawing on screen: dark blue-black ink, blue outlines, grey perforations.
constexpr png_color kPalette[] = {{255, 255, 255}, {20, 20, 41}, {64, 140, 230}, {204, 204, 204}};

void AppendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

static_assert(std::endian::native == std::endian::little, "eight coverage bytes are read as one little-endian word");

// Each byte with its bits in the opposite order.
constexpr std::array<std::uint8_t, 256> kReversed = [] {
    std::array<std::uint8_t, 256> reversed{};
    for (unsigned value = 0; value < 256; ++value) {
        unsigned bits = 0;
        for (unsigned bit = 0; bit < 8; ++bit) bits |= (value >> bit & 1u) << (7 - bit);
        reversed[value] = static_cast<std::uint8_t>(bits);
    }
    return reversed;
}();

// A row of 1-bit grey: ink black (0), paper white (1), the leftmost pixel in the high bit.
void PackInkRow(const unsigned char* coverage, int width, const std::vector<unsigned char>& blank,
                std::vector<png_byte>& packed) {
    // Most rows of a label page hold no ink at all.
    if (std::memcmp(coverage, blank.data(), static_cast<std::size_t>(width)) == 0) {
        std::fill(packed.begin(), packed.end(), 0xFF);
        return;
    }
    const int whole = width / 8;
    for (int at = 0; at < whole; ++at) {
        // The top bit of each of eight coverage bytes (at least half covered), gathered into
        // one byte by a multiplication: pixel k lands in bit k.
        std::uint64_t eight;
        std::memcpy(&eight, coverage + 8 * at, sizeof eight);
        auto inked = static_cast<unsigned>(((eight & 0x8080808080808080ULL) * 0x0002040810204081ULL) >> 56);
        packed[static_cast<std::size_t>(at)] = static_cast<png_byte>(~kReversed[inked]);
    }
    if (whole * 8 == width) return;
    unsigned bits = 0;
    for (int x = whole * 8; x < whole * 8 + 8; ++x) bits = bits << 1 | (x >= width || coverage[x] < 128 ? 1u : 0u);
    packed[static_cast<std::size_t>(whole)] = static_cast<png_byte>(bits);
}

// One picture row: ink from the mask, the lines where no ink is.
void ShadeRow(const unsigned char* coverage, int width, int y, const std::vector<PictureLine>& lines,
              std::vector<std::uint8_t>& row) {
    for (int x = 0; x < width; ++x) row[static_cast<std::size_t>(x)] = coverage[x] >= 128 ? kInk : kPaper;
    for (const PictureLine& line : lines) {
        if (y < line.top || y >= line.bottom) continue;
        for (int x = std::max(line.left, 0); x < std::min(line.right, width); ++x)
            if (row[static_cast<std::size_t>(x)] == kPaper)
                row[static_cast<std::size_t>(x)] = line.perforation ? kPerforation : kOutline;
    }
}

// 8-bit grey: paper white, ink as dark as it covers the pixel, lines light where no ink is.
void GreyRow(const unsigned char* coverage, int width, int y, const std::vector<PictureLine>& lines,
             std::vector<png_byte>& row) {
    for (int x = 0; x < width; ++x) row[static_cast<std::size_t>(x)] = static_cast<png_byte>(255 - coverage[x]);
    for (const PictureLine& line : lines) {
        if (y < line.top || y >= line.bottom) continue;
        const png_byte shade = line.perforation ? 204 : 170;
        for (int x = std::max(line.left, 0); x < std::min(line.right, width); ++x)
            row[static_cast<std::size_t>(x)] = std::min(row[static_cast<std::size_t>(x)], shade);
    }
}

// Shades packed two bits each, the leftmost pixel in the high bits.
void PackShadeRow(const std::vector<std::uint8_t>& shades, std::vector<png_byte>& packed) {
    std::fill(packed.begin(), packed.end(), 0);
    for (std::size_t x = 0; x < shades.size(); ++x)
        packed[x / 4] = static_cast<png_byte>(packed[x / 4] | shades[x] << (6 - 2 * (x % 4)));
}

}  // namespace

Result<std::string> EncodePicture(cairo_surface_t* coverage, const std::vector<PictureLine>& lines, bool grey) {
    cairo_surface_flush(coverage);
    const int width = cairo_image_surface_get_width(coverage);
    const int height = cairo_image_surface_get_height(coverage);
    const int stride = cairo_image_surface_get_stride(coverage);
    const unsigned char* data = cairo_image_surface_get_data(coverage);
    const int bits = grey ? 8 : lines.empty() ? 1 : 2;

    std::string picture;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        return Error{"libpng: kein Speicher", 1};
    }
    std::vector<std::uint8_t> shades(static_cast<std::size_t>(width));
    std::vector<png_byte> packed(static_cast<std::size_t>((width * bits + 7) / 8));
    const std::vector<unsigned char> blank(static_cast<std::size_t>(width), 0);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return Error{"libpng: das Bild ließ sich nicht schreiben", 1};
    }
    png_set_write_fn(png, &picture, AppendToString, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), bits,
                 bits == 2 ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (bits == 2) png_set_PLTE(png, info, kPalette, 4);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, kCompressionLevel);
    png_set_compression_strategy(png, kCompressionStrategy);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const unsigned char* coverageRow = data + static_cast<std::ptrdiff_t>(y) * stride;
        if (bits == 8) {
            GreyRow(coverageRow, width, y, lines, packed);
        } else if (bits == 1) {
            PackInkRow(coverageRow, width, blank, packed);
        } else {
            ShadeRow(coverageRow, width, y, lines, shades);
            PackShadeRow(shades, packed);
        }
        png_write_row(png, packed.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return picture;
}

}  // namespace yal::punktor
