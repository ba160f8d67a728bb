/*
 * Derives a raw image's size from its texture's pixels and the share of them that uvRect_ covers.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace eng {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const Texture2D* t = texture_.Get();
    if (rt == nullptr || t == nullptr) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({static_cast<float>(t->width()) * uvRect_.width, static_cast<float>(t->height()) * uvRect_.height});
}

float RawImage::preferredSize(int axis) const {
    const Texture2D* t = texture_.Get();
    if (t == nullptr) return 0.f;
    // A texture 256 pixels wide with a uvRect_ width of 0.5 asks for 128.
    return axis == 0 ? static_cast<float>(t->width()) * uvRect_.width : static_cast<float>(t->height()) * uvRect_.height;
}

}  // namespace eng
