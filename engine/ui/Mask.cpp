/*
 * Accepts pointer hits for both mask classes through one shared rectangle test.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace eng {
namespace {
bool Inside(const Behaviour& b, Vector2 screenPoint) {
    // A disabled mask clips nothing; an object without a RectTransform has no rectangle to test
    // and accepts too.
    if (!b.isActiveAndEnabled()) return true;
    const auto* rt = dynamic_cast<const RectTransform*>(&b.transform());
    return rt == nullptr || rt->ContainsScreenPoint(screenPoint);
}
}  // namespace

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const { return Inside(*this, screenPoint); }
bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const { return Inside(*this, screenPoint); }

}  // namespace eng
