#pragma once
#include "battle/PlayerPersistentData.h"
#include "battle/QuestData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/CoinEffect.h"

// The daily quest banner: the quest shown, its progress and its claim. DailyQuest refreshes it
// every frame; the claimable look follows the progress one refresh late.
class QuestItem : public eng::Behaviour {
public:
    eng::Ref<QuestData> dataQuest;
    eng::Ref<eng::Text> numberQuest;
    eng::Ref<eng::Text> descriptionQuest;
    eng::Ref<eng::Text> gemClaim;
    eng::Ref<eng::Image> paneImg;
    eng::Ref<eng::Sprite> normalPane;
    eng::Ref<eng::Sprite> claimPane;
    QuestType typeQuest = QuestType::SpawnUnit;  // the type of the quest shown; the battle counts by it
    eng::Ref<eng::RectTransform> arrow;          // the first-time pointer
    bool isDone = false;                         // target reached, as of the previous refresh
    eng::Ref<CoinEffect> gemEffect;              // not used: the flight goes through CoinEffect::Instance()
    float timer = 0;
    float delay = 2;  // seconds between pulses while claimable

    // Shows `data` with today's stored progress of its type.
    void Set(QuestData& data);
    // Pays the quest's gems and moves the chain on; nothing unless the quest is done.
    void Claim();
    // Hides the banner for a second. Nothing starts it; a caller must start it on a host that
    // stays active, since hiding the banner ends every routine the banner itself hosts.
    [[nodiscard]] eng::Routine QuestClaim();

private:
    void PaneDone();
    eng::TweenHandle arrowTween_;
};
