#pragma once

#include <cstdint>

#include "utilities/punktor/paper_units.hpp"

namespace yal::punktor {

// The width the head moves on after a character in proportional spacing (ESC p), before
// condensed, double width and the extra space of ESC SP: a roman face's own width of the
// letter in whole steps of 1/180 inch (an i 7, an n 18, which is the width of pica, an M 27).
// Codes without a letter of their own in the table take the pica width.
PaperLength ProportionalWidth(std::uint8_t code);

}  // namespace yal::punktor
