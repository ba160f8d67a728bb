#pragma once
#include "battle/PlayerPersistentData.h"
#include "battle/QuestData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/CoinEffect.h"

// The daily quest banner: the quest shown, its progress and its claim.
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
    eng::Ref<eng::RectTransform> arrow;
    bool isDone = false;
    eng::Ref<CoinEffect> gemEffect;
    float timer = 0;
    float delay = 2;
};
