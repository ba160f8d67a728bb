/*
 * Fills one row with an icon and a label that ends in the formatted value, skipping unset widgets.
 */
#include "screens/BoostItem.h"

#include "battle/NumberFormat.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kIconScale = 1.7f;
}

void BoostItem::Set(eng::Ref<eng::Sprite> sprite, const std::string& txt, float value) {
    if (icon) {
        icon->SetSprite(std::move(sprite));
        icon->SetNativeSize();
        if (eng::RectTransform* rect = icon->rectTransform()) {
            // SetNativeSize has just reset the size, so repeated calls do not compound: a width of
            // 100 gives 170 each time.
            rect->SetSizeDelta(rect->sizeDelta() * kIconScale);
        }
    }
    if (nameText) nameText->SetText(txt + NumberFormat::FormatNumber(static_cast<double>(value)));
}
