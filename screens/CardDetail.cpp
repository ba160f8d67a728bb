/*
 * Fills the detail pane for one collection entry and carries out that entry's upgrade. Show keeps
 * the entry in item, reads its copies and level through CardCollection and rebuilds the texts,
 * frames, buff rows and arrow from them. Upgrade works on the kept entry, so it does nothing until
 * Show has set one; after writing the new level and copies it refreshes the boosts, the entry and
 * the card pane, then runs Show again.
 */
#include "screens/CardDetail.h"

#include <string>

#include "battle/PlayerPersistentData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/EnumNames.h"
#include "screens/BuffItem.h"
#include "screens/CardCollection.h"
#include "screens/CardPane.h"
#include "screens/TotalBoosts.h"

namespace {
const eng::Vector2 kArrowRest{189.f, 18.f};
constexpr float kIconScale = 1.5f;

void SetActive(const eng::Ref<eng::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}
template <class T>
void SetShown(const eng::Ref<T>& widget, bool value) {
    if (widget) widget->gameObject().SetActive(value);
}
// What the add-style counter setter must add to `stored` to write `target` (wrapping like the
// stored 32-bit counter).
int DeltaTo(int target, int stored) {
    // Unsigned subtraction wraps where signed overflow would be undefined; target 2 over stored 5
    // gives -3.
    return static_cast<int>(static_cast<unsigned>(target) - static_cast<unsigned>(stored));
}
}  // namespace

void CardDetail::Show(CardItem& cardItem) {
    SetActive(mainPane, true);
    SetActive(shadow, true);
    item = &cardItem;
    CardData* card = cardItem.cardInfo.Get();
    if (card == nullptr) return;
    const int copies = CardCollection::Copies(card->id);
    const int level = CardCollection::Level(card->id);
    const int needed = CardCollection::CopiesNeeded(level);
    // The rarity doubles as an index into the colour and frame arrays; a value past their end
    // leaves that look unchanged.
    const auto rarity = static_cast<size_t>(card->type);
    if (numberCardTxt) numberCardTxt->SetText(std::to_string(copies) + "/" + std::to_string(needed));
    if (lvTxt) lvTxt->SetText("Lv" + std::to_string(level));
    if (type) {
        type->SetText(EnumName(card->type));
        if (rarity < typeTextColors.size()) type->SetColor(typeTextColors[rarity]);
    }
    if (icon) {
        icon->SetSprite(card->icon.Get());
        icon->SetNativeSize();
        icon->transform().SetLocalScale({kIconScale, kIconScale, kIconScale});
    }
    if (description) description->SetText(card->description);
    if (name) name->SetText(card->name);
    if (iconFrame && rarity < iconFrames.size()) iconFrame->SetSprite(iconFrames[rarity]);
    if (lvFrame && rarity < lvFrames.size()) lvFrame->SetSprite(lvFrames[rarity]);
    // CopiesNeeded gives at least 2, so the division has no zero case. The quotient can pass 1: 3
    // copies of 2 give 1.5.
    if (loading) loading->SetFillAmount(static_cast<float>(copies) / static_cast<float>(needed));

    // The loop is stopped before the arrow returns to rest, since a running tween would move it
    // away again.
    eng::Tween::Kill(kTweenId);
    eng::RectTransform* arrow = upgradeIcon ? upgradeIcon->rectTransform() : nullptr;
    if (arrow != nullptr) arrow->SetAnchoredPosition(kArrowRest);

    for (BuffItem* row : gameObject().GetComponentsInChildren<BuffItem>(true)) eng::DestroyImmediate(&row->gameObject());
    for (const Buff& buff : card->buffs) {
        eng::GameObject* obj = eng::Instantiate(buffItemTemplate, buffContent.Get());
        BuffItem* row = obj != nullptr ? obj->GetComponent<BuffItem>() : nullptr;
        // The rows share one template, so a failure here would repeat for each remaining buff.
        if (row == nullptr) {
            eng::Debug::LogError("CardDetail's row template '" + buffItemTemplate.name + "' holds no BuffItem");
            break;
        }
        row->Set(buff, level);
    }

    const bool upgradable = copies >= needed;
    SetShown(upgradeBtn, upgradable);
    SetShown(upgradeIcon, upgradable);
    SetShown(nonUpgradeBtn, !upgradable);
    if (upgradable && arrow != nullptr) {
        // Loops without end; the next Show of a card stops it by this id.
        eng::DOAnchorPosY(*arrow, 30.f, 0.1f).SetEase(eng::EaseType::InOutSine).SetLoops(-1, eng::LoopType::Yoyo).SetId(kTweenId);
    }
}

void CardDetail::Upgrade() {
    PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (!item || !item->cardInfo || stored == nullptr) return;
    CardItem& shown = *item;
    const int id = shown.cardInfo->id;
    const int level = CardCollection::Level(id);
    const int copies = CardCollection::Copies(id);
    // The price is the one the entry stored at its last Set, while level and copies are read anew.
    // At level 2 with 5 copies it is 3: the card goes to level 3 and keeps 2 copies.
    const int needed = shown.cardUpgrade;
    if (copies < needed) {
        eng::Debug::Log("Card " + std::to_string(id) + " has " + std::to_string(copies) + " of the " +
                        std::to_string(needed) + " copies its upgrade needs: not upgraded");
        return;
    }
    // Both written from the sound readings: a stored value out of range is mended here.
    stored->SetLevelCard(id, level + 1);
    stored->SetCardUsed(id, DeltaTo(copies - needed, stored->GetCardUsed(id)));
    // The boosts come first because SetLengthContent prints them.
    if (TotalBoosts* boosts = TotalBoosts::Instance()) boosts->SetCardBoosts();
    shown.Set(*shown.cardInfo);
    if (cardPane) cardPane->SetLengthContent();
    Show(shown);
}

void CardDetail::Hide() {
    SetActive(mainPane, false);
    SetActive(shadow, false);
}
