/*
 * Fills a buff row in one of two ways that share the icon and label lookup: Set computes figures
 * from a card's own buff and level, while SetInPull reads the totals kept by TotalBoosts. Unset
 * widgets are skipped.
 */
#include "screens/BuffItem.h"

#include "battle/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "screens/TotalBoosts.h"

namespace {
std::string Format(float v) { return NumberFormat::FormatNumber(static_cast<double>(v)); }
}  // namespace

void BuffItem::ShowIcon(BuffCard kind, float scale) {
    const auto i = static_cast<size_t>(kind);
    // The cast turns a negative kind into a huge index, so this one comparison rejects values on
    // both sides of the array.
    if (!icon || i >= buffIcons.size()) return;
    icon->SetSprite(buffIcons[i]);
    icon->SetNativeSize();
    if (eng::RectTransform* rect = icon->rectTransform()) rect->SetSizeDelta(rect->sizeDelta() * scale);
}

const char* BuffItem::Label(BuffCard kind) {
    switch (kind) {
        case BuffCard::HP: return "All Unit Health:";
        case BuffCard::ATK: return "All Unit Damage:";
        case BuffCard::Food: return "Food Production:";
        case BuffCard::Base: return "Base Health:";
        case BuffCard::Coin: return "Coined Gained:";
    }
    return nullptr;
}

void BuffItem::Set(const Buff& buff, int lv) {
    buffCard = buff;
    ShowIcon(buff.buff, 1.3f);
    const char* label = Label(buff.buff);
    if (label == nullptr) return;
    if (name) name->SetText(label);
    const auto level = static_cast<float>(lv);
    // Level 1 gives the plain base. With base 1.2, multiplier 0.1 and level 3 the current figure
    // is 1.4 and the next 1.5.
    if (valueCurLv) valueCurLv->SetText("x" + Format(buff.baseBuff + buff.levelMultiplier * (level - 1.f)));
    if (valueNextLv) valueNextLv->SetText("x" + Format(buff.baseBuff + buff.levelMultiplier * level));
}

void BuffItem::SetInPull(BuffCard kind, float multi) {
    ShowIcon(kind, 1.5f);
    // One row template serves every kind, so the row is told its name.
    if (const char* label = Label(kind); label != nullptr && name) name->SetText(label);
    const TotalBoosts* boosts = TotalBoosts::Instance();
    // Without the totals the icon and label are already set, but both figures keep their earlier
    // text.
    if (boosts == nullptr) return;
    float total = 1.f;
    switch (kind) {
        case BuffCard::HP:
        case BuffCard::ATK:
            total = kind == BuffCard::HP ? boosts->hpBoost : boosts->atkBoost;
            if (valueCurLv) valueCurLv->SetText(Format(total));
            // Dividing the total by multi gives the total before the new cards, and the rest is
            // their share. With a total of 2.5 and multi 1.25 it was 2 before, so 0.5 is shown.
            if (valueNextLv) valueNextLv->SetText(Format((1.f - 1.f / multi) * total));
            return;
        case BuffCard::Food: total = boosts->foodBoost; break;
        case BuffCard::Base: total = boosts->baseBoost; break;
        case BuffCard::Coin: total = boosts->coinBoost; break;
    }
    if (valueCurLv) valueCurLv->SetText(Format(total));
    if (valueNextLv) valueNextLv->SetText(Format(multi));
}
