#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

namespace gorran::window {

// The part of a filled image that shows, in the unit square of its rectangle ((0, 0) its
// bottom-left, (1, 1) its top-right), as a triangle fan: the first point is the fan's centre,
// each next pair of points closes one triangle with it. Empty when nothing shows. Written
// into `fan` (cleared first), so that a frame reuses one buffer.
//
// Radial fills sweep around a pivot: the centre (Radial360), the middle of an edge (Radial180)
// or a corner (Radial90), chosen by the origin; the sweep is measured in the unit square, so a
// half-filled Radial360 covers half the area of any rectangle.
void FillFan(eng::Image::FillMethod method, int origin, bool clockwise, float amount, std::vector<eng::Vector2>& fan);

}  // namespace gorran::window
