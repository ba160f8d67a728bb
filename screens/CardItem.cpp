/*
 * Fills one card entry in either of its two forms. Set reads copies and level from CardCollection
 * and shows the progress bar or the bouncing arrow; SetCardPull needs only the level and the
 * new-card mark. Both pass through ShowFace, which prints the level field, so they must read the
 * level first.
 */
#include "screens/CardItem.h"

#include <string>

#include "battle/PlayerPersistentData.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "screens/CardCollection.h"
#include "screens/CardDetail.h"

namespace {
const eng::Vector2 kArrowRest{-34.6f, 46.3f};
}  // namespace

void CardItem::ShowFace(CardData& info) {
    cardInfo = &info;
    if (icon) {
        icon->SetSprite(info.icon.Get());
        icon->SetNativeSize();
    }
    const auto type = static_cast<size_t>(info.type);
    if (pane && type < paneType.size()) pane->SetSprite(paneType[type]);
    if (levelCard) levelCard->SetText("Lv." + std::to_string(level));
}

void CardItem::Set(CardData& info) {
    numberCard = CardCollection::Copies(info.id);
    level = CardCollection::Level(info.id);
    ShowFace(info);
    cardUpgrade = CardCollection::CopiesNeeded(level);
    if (numberCardTxt) numberCardTxt->SetText(std::to_string(numberCard) + "/" + std::to_string(cardUpgrade));
    // The tween id carries the card's id, so stopping "upgrade7" leaves the arrows of other cards
    // bouncing. It is stopped before the arrow is put back, or it would move it again.
    const std::string tweenId = kUpgradeTweenPrefix + std::to_string(info.id);
    eng::Tween::Kill(tweenId);
    eng::RectTransform* arrow = upgradeIcon ? upgradeIcon->rectTransform() : nullptr;
    if (arrow != nullptr) arrow->SetAnchoredPosition(kArrowRest);
    const bool upgradable = numberCard >= cardUpgrade;
    if (upgradeIcon) upgradeIcon->gameObject().SetActive(upgradable);
    if (loadingFull) loadingFull->gameObject().SetActive(upgradable);
    if (!upgradable) {
        // Below the threshold only: 1 copy of 3 fills a third. From the threshold on, loadingFull
        // is shown instead and this fill keeps its last value.
        if (loading) loading->SetFillAmount(static_cast<float>(numberCard) / static_cast<float>(cardUpgrade));
    } else if (arrow != nullptr) {
        eng::DOAnchorPosY(*arrow, 30.f, 0.1f).SetEase(eng::EaseType::InOutSine).SetLoops(-1, eng::LoopType::Yoyo).SetId(tweenId);
    }
}

void CardItem::SetCardPull(CardData& info, bool isNewCard) {
    level = CardCollection::Level(info.id);
    ShowFace(info);
    if (newCardNotification) newCardNotification->SetActive(isNewCard);
}

void CardItem::ShowInfo() {
    if (CardDetail* detail = CardDetail::Instance()) detail->Show(*this);
}

void CardItem::UpgradeLevel() {
    if (!cardInfo) return;
    if (PlayerPersistentData* stored = PlayerPersistentData::Instance()) stored->SetLevelCard(cardInfo->id);
}
