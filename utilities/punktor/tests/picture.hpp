#pragma once

// A PNG read back through cairo's own PNG reader, pixel by pixel.

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

namespace yal::punktor::testing {

struct PixelPoint {
    int x = 0;
    int y = 0;
};

class Picture {
public:
    static Picture FromBytes(const std::string& png);
    static Picture FromFile(const std::string& path);
    Picture(Picture&& other) noexcept : surface_(other.surface_) { other.surface_ = nullptr; }
    ~Picture() {
        if (surface_) cairo_surface_destroy(surface_);
    }
    bool Valid() const { return surface_ && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(surface_); }
    int Height() const { return cairo_image_surface_get_height(surface_); }
    // Darker than middle grey; outside the picture counts as light.
    bool Dark(int x, int y) const;
    // The leftmost column and the topmost row with ink inside the rectangle [left, right) x
    // [top, bottom), each on its own. Ink is any pixel clearly darker than the paper (a
    // quarter grey), so that the thin first column of an antialiased stroke counts.
    std::optional<PixelPoint> FirstInk(int left, int top, int right, int bottom) const;
    // The share of dark pixels in the rectangle [left, right) x [top, bottom).
    double DarkShare(int left, int top, int right, int bottom) const;
    // Dark or not for every pixel, row by row.
    std::vector<bool> DarkMask() const;
    // How many pixels of row y in [left, right) are dark.
    int DarkInRow(int y, int left, int right) const;
    // The rectangle [left, right) x [top, bottom) written as a PNG of its own.
    bool SaveRegion(int left, int top, int right, int bottom, const std::string& path) const;

private:
    explicit Picture(cairo_surface_t* surface) : surface_(surface) {}
    int Brightness(int x, int y) const;  // red + green + blue
    cairo_surface_t* surface_;
};

}  // namespace yal::punktor::testing
