#include "screens/CardPane.h"

#include <algorithm>
#include <string>

#include "battle/NumberFormat.h"
#include "battle/PlayerPersistentData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "screens/CardCollection.h"
#include "screens/TotalBoosts.h"

namespace {
constexpr int kCardsPerRow = 4;
constexpr float kRowHeight = 540.f;
constexpr int kEditorRows = 12;  // up to this many cards the editor's height stays

void ShowPullButton(const eng::Ref<eng::Image>& face, const eng::Ref<eng::Image>& locked, bool usable) {
    if (face) {
        face->SetEnabled(usable);
        face->SetRaycastTarget(usable);
        // The face holds its caption: hidden with it, so that the locked look stands alone.
        face->gameObject().SetActive(usable);
    }
    if (locked) {
        locked->SetEnabled(!usable);
        locked->gameObject().SetActive(!usable);
    }
}
}  // namespace

void CardPane::Start() { SetListCard(); }

void CardPane::SetListCard() {
    const std::vector<int> ids = CardCollection::Ids(allCards.Get());
    for (const int id : ids) {
        CardData* card = CardCollection::Card(allCards.Get(), id);
        if (card->type > rareType) rareType = card->type;
        eng::GameObject* obj = eng::Instantiate(itemTemplate, content.Get());
        CardItem* entry = obj != nullptr ? obj->GetComponent<CardItem>() : nullptr;
        if (entry == nullptr) {
            eng::Debug::LogError("CardPane's entry template '" + itemTemplate.name + "' holds no CardItem");
            return;
        }
        entry->Set(*card);
    }
}

const SummoningData* CardPane::Odds(int summoningLevel) const {
    if (summoningLevel < 1 || static_cast<size_t>(summoningLevel) > summoningDatas.size()) return nullptr;
    return summoningDatas[static_cast<size_t>(summoningLevel - 1)].Get();
}

int CardPane::SummoningLevel() const {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    const int stored_level = stored != nullptr ? stored->SummoningLevel() : 1;
    const int last = std::max(1, static_cast<int>(summoningDatas.size()));
    const int sound = std::clamp(stored_level, 1, last);
    if (sound != stored_level) {
        eng::Debug::LogError("\"Summoning Level\" holds " + std::to_string(stored_level) + "; reading it as " +
                             std::to_string(sound));
    }
    return sound;
}

int CardPane::SummoningProgress() const {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    const int progress = stored != nullptr ? stored->PitySummoning() : 0;
    const int at = SummoningLevel();
    const SummoningData* odds = Odds(at);
    const int threshold = odds != nullptr ? odds->pity : 0;
    const bool last = static_cast<size_t>(at) >= summoningDatas.size();
    const int top = std::max(0, last ? threshold : threshold - 1);
    const int sound = std::clamp(progress, 0, top);
    if (sound != progress) {
        eng::Debug::LogError("\"Pity Summoning\" holds " + std::to_string(progress) + " at summoning level " +
                             std::to_string(at) + "; reading it as " + std::to_string(sound));
    }
    return sound;
}

void CardPane::SetLengthContent() {
    if (const TotalBoosts* boosts = TotalBoosts::Instance()) {
        if (hpBoost) hpBoost->SetText("x" + NumberFormat::FormatNumber(static_cast<double>(boosts->hpBoost)));
        if (atkBoost) atkBoost->SetText("x" + NumberFormat::FormatNumber(static_cast<double>(boosts->atkBoost)));
    }
    const int at = SummoningLevel();
    if (lvSummoning) lvSummoning->SetText(std::to_string(at));
    if (const SummoningData* odds = Odds(at)) {
        const int progress = SummoningProgress();
        if (pity) pity->SetText(std::to_string(progress) + "/" + std::to_string(odds->pity));
        if (loadingPity && odds->pity > 0) {
            loadingPity->SetFillAmount(static_cast<float>(progress) / static_cast<float>(odds->pity));
        }
    }
    const int n = static_cast<int>(CardCollection::Ids(allCards.Get()).size());
    if (n > kEditorRows && content) {
        const int rows = n / kCardsPerRow;
        const float height = n % kCardsPerRow == 0 ? kRowHeight * static_cast<float>(rows) + 60.f
                                                   : kRowHeight * static_cast<float>(rows) + 600.f;
        content->SetSizeDelta({0.f, height});
    }
    SetX1Btn();
    SetX10Btn();
}

void CardPane::SetX1Btn() {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    const bool usable = stored != nullptr && stored->CurrentGem() >= eng::BigInteger(kSinglePullGems) &&
                        stored->GetNumberTutorial(Functions::PullCard) == 1;
    ShowPullButton(x1CardImg, x1LockCardImg, usable);
}

void CardPane::SetX10Btn() {
    PlayerPersistentData* stored = PlayerPersistentData::Instance();
    const bool usable = stored != nullptr && stored->CurrentGem() >= eng::BigInteger(kTenPullGems);
    ShowPullButton(x10CardImg, x10LockCardImg, usable);
    if (!usable || stored->GetNumberTutorial(Functions::PullCard) != 0) return;
    // The first pull the game offers is a ten-card pull: its arrow points at it once.
    if (x10Arrow) {
        x10Arrow->gameObject().SetActive(true);
        eng::DOAnchorPosY(*x10Arrow, 100.f, 0.3f).SetEase(eng::EaseType::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
    }
    stored->SetNumberTutorial(Functions::PullCard, 1);
}

void CardPane::OnPointerClick(eng::PointerEventData& eventData) {
    eng::GameObject* hit = eventData.pointerCurrentRaycast.gameObject.Get();
    if (hit == nullptr) return;
    item = hit->GetComponentInParent<CardItem>();
    if (!item || !hit->CompareTag("FirstItem")) return;
    item->ShowInfo();
    eng::Debug::Log("firts item");
}
