/*
 * Draws the current daily quest from the stored counters and pays it out on a claim. Set leaves
 * the quest and the done flag behind for Claim, which checks them against the store again before
 * it pays. The arrow tween started in Set is ended in Claim, so both work on the same handle.
 */
#include "screens/QuestItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "screens/DailyQuest.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "services/FerrowBridge.h"

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kArrowY = -150.f;
constexpr float kArrowSeconds = 0.3f;
}  // namespace

void QuestItem::Set(QuestData& data) {
    dataQuest = &data;
    typeQuest = data.type;
    PlayerPersistentData* store = PlayerPersistentData::Instance();
    if (store == nullptr) return;
    const int progress = store->GetQuestProgess(data.type);
    if (numberQuest) numberQuest->SetText("Daily " + std::to_string(store->DailyQuestReward()) + "/5");
    if (descriptionQuest) {
        descriptionQuest->SetText(data.description + " " + std::to_string(progress) + "/" +
                                  std::to_string(data.maxProgress));
    }
    if (gemClaim) gemClaim->SetText(std::to_string(data.gold));

    // The flag is still the one from the previous call, as it is updated last: a quest that
    // reaches 20 of 20 shows the full count now and the claim picture on the next call.
    if (isDone) {
        PaneDone();
        if (paneImg) paneImg->SetSprite(claimPane);
        if (store->GetNumberTutorial(Functions::DailyQuest) == 0) {
            if (arrow) {
                arrow->gameObject().SetActive(true);
                arrowTween_ = eng::DOAnchorPosY(*arrow, kArrowY, kArrowSeconds)
                                  .SetLoops(-1, eng::LoopType::Yoyo)
                                  .SetEase(eng::EaseType::InOutSine);
            }
            // Marked in the same pass that starts the arrow, so later refreshes neither stack
            // further endless tweens nor log the event again.
            store->SetNumberTutorial(Functions::DailyQuest, 1);
            if (FerrowBridge* bridge = FerrowBridge::Instance()) bridge->LogEvent("Daily_Claim");
        }
    } else if (paneImg) {
        paneImg->SetSprite(normalPane);
    }
    isDone = progress >= data.maxProgress;
}

void QuestItem::PaneDone() {
    timer += eng::Time::deltaTime();
    if (timer < delay) return;
    // Two yoyo loops of 0.2 s grow the banner to 1.1 and bring it back, well before the next pulse
    // is due.
    eng::DOScale(transform(), kPulseScale, kPulseSeconds).SetLoops(2, eng::LoopType::Yoyo);
    timer = 0;
}

void QuestItem::Claim() {
    if (!isDone || !dataQuest) return;
    PlayerPersistentData* store = PlayerPersistentData::Instance();
    if (store == nullptr) return;
    // `isDone` dates from the last refresh: a second tap before the next one, or a daily reset
    // since, must not pay again or pay for progress that is gone.
    const int number = store->DailyQuestReward();
    // A number equal to kQuestsPerDay still pays; the step to number + 1 then closes the chain.
    if (number > DailyQuest::kQuestsPerDay || store->GetQuestProgess(dataQuest->type) < dataQuest->maxProgress) return;
    isDone = false;
    if (CoinEffect* effect = CoinEffect::Instance()) effect->Show(0, nullptr);
    store->SetDailyQuestReward(number + 1);
    store->SetCurrency(CurrencyType::Gem, eng::BigInteger(dataQuest->gold));
    if (arrow) {
        // The pointer's endless tween would otherwise go on stepping a hidden arrow.
        if (arrowTween_.IsActive()) arrowTween_.Kill();
        arrow->gameObject().SetActive(false);
    }
}

eng::Routine QuestItem::QuestClaim() {
    eng::Ref<eng::GameObject> banner(&gameObject());
    banner->SetActive(false);
    co_await eng::WaitSeconds{1.f};
    if (banner) banner->SetActive(true);
}
