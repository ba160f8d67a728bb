/*
 * Fills a card's texts and icon from a battle record, skipping each widget that is unset.
 */
#include "screens/BattleItem.h"

#include "engine/core/Transform.h"

namespace {
void ShowIcon(eng::Image& icon, eng::Ref<eng::Sprite> sprite, float scale) {
    icon.SetSprite(std::move(sprite));
    // Has to follow SetSprite, because the native size is taken from the sprite now shown.
    icon.SetNativeSize();
    icon.transform().SetLocalScale(eng::Vector3{scale, scale, scale});
}
}  // namespace

void BattleItem::Set(BattleData& data) {
    battleData = &data;
    if (nameBattle) nameBattle->SetText(data.name);
    if (icon) ShowIcon(*icon, data.icon.Get(), 1.5f);
}

void BattleItem::SetInChart(BattleData& data, bool isShow) {
    if (isShow) {
        if (nameBattle) nameBattle->SetText(data.name);
        if (icon) ShowIcon(*icon, data.icon.Get(), 2.f);
        if (description) description->SetText(data.description);
        if (time) time->SetText(data.time);
    } else {
        if (nameBattle) nameBattle->SetText("");
        if (description) description->SetText("");
        if (time) time->SetText("");
        // The placeholder is drawn at 1.5 and a revealed icon at 2, so revealed battles stand out
        // in the chart.
        if (icon) ShowIcon(*icon, unshowIcon, 1.5f);
    }
}
