/*
 * Decodes a PNG through cairo, from memory or from a file, and measures the darkness of its
 * pixels. Brightness alone reads pixel memory; the other measurements reach it directly or through
 * Dark, so they share its bounds check. A failed decode still yields a Picture, holding cairo's
 * error surface, so Valid() has to be asked first.
 */
#include "utilities/punktor/tests/picture.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace yal::punktor::testing {
namespace {

struct PngSource {
    const std::string* bytes;
    std::size_t at;
};

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length) {
    auto* source = static_cast<PngSource*>(closure);
    // Compared by subtraction, as at never passes the size; a short read must fail because cairo
    // expects exactly length bytes.
    if (source->bytes->size() - source->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, source->bytes->data() + source->at, length);
    source->at += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Picture Picture::FromBytes(const std::string& png) {
    PngSource source{&png, 0};
    return Picture(cairo_image_surface_create_from_png_stream(ReadPng, &source));
}

Picture Picture::FromFile(const std::string& path) { return Picture(cairo_image_surface_create_from_png(path.c_str())); }

int Picture::Brightness(int x, int y) const {
    // The lightest possible sum, so that pixels outside are neither dark nor ink.
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 3 * 255;
    cairo_surface_flush(surface_);
    // Rows are stride bytes apart, which may be more than 4 * width.
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    std::uint32_t pixel;
    std::memcpy(&pixel, row + 4 * x, 4);
    int red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
    return red + green + blue;
}

// A grey of 127 sums to 381 and is dark; 128 gives 384 and is not.
bool Picture::Dark(int x, int y) const { return Brightness(x, y) < 3 * 128; }

std::optional<PixelPoint> Picture::FirstInk(int left, int top, int right, int bottom) const {
    std::optional<PixelPoint> found;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            if (Brightness(x, y) >= 3 * 192) continue;
            if (!found) found = PixelPoint{x, y};
            // Ink at (5, 1) and (2, 4) gives (2, 1), which need not be inked itself.
            found->x = std::min(found->x, x);
            found->y = std::min(found->y, y);
        }
    return found;
}

double Picture::DarkShare(int left, int top, int right, int bottom) const {
    long dark = 0, all = 0;
    for (int y = top; y < bottom; ++y) {
        dark += DarkInRow(y, left, right);
        // Counts pixels outside the picture too, so they lower the share.
        all += right - left;
    }
    return all == 0 ? 0 : static_cast<double>(dark) / static_cast<double>(all);
}

std::vector<bool> Picture::DarkMask() const {
    std::vector<bool> mask;
    mask.reserve(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()));
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) mask.push_back(Dark(x, y));
    return mask;
}

int Picture::DarkInRow(int y, int left, int right) const {
    int dark = 0;
    for (int x = left; x < right; ++x) dark += Dark(x, y) ? 1 : 0;
    return dark;
}

bool Picture::SaveRegion(int left, int top, int right, int bottom, const std::string& path) const {
    cairo_surface_t* region = cairo_image_surface_create(CAIRO_FORMAT_RGB24, right - left, bottom - top);
    cairo_t* cairo = cairo_create(region);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    // Shifts the picture so that (left, top) lands on (0, 0); parts beyond its edge stay white.
    cairo_set_source_surface(cairo, surface_, -left, -top);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    bool written = cairo_surface_write_to_png(region, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(region);
    return written;
}

}  // namespace yal::punktor::testing
