#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/result.hpp"

namespace yal::punktor {

// A line of the label stock or a perforation laid over the print in a picture, in pixels.
struct PictureLine {
    int left = 0, top = 0, right = 0, bottom = 0;  // [left, right) x [top, bottom)
    bool perforation = false;
};

// A PNG of ink on paper from a coverage mask (cairo A8: the print drawn at full alpha):
// a pixel at least half covered is ink. Without lines it is a 1-bit grey picture; with label
// outlines or perforations a 2-bit one with a palette, so that they keep their colours and
// never pass for ink. grey makes it an 8-bit grey picture, each pixel as dark as it is
// covered (the lines a light grey where no ink is).
Result<std::string> EncodePicture(cairo_surface_t* coverage, const std::vector<PictureLine>& lines, bool grey = false);

}  // namespace yal::punktor
