/*
 * Polls the stored quest number each frame and turns it into the banner's state: hidden past the
 * last quest, filled from the quest list otherwise. Clicks take a separate path, from the object
 * under the pointer up to the QuestItem that claims.
 */
#include "screens/DailyQuest.h"

#include <string>

#include "battle/PlayerPersistentData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void DailyQuest::Update() {
    PlayerPersistentData* store = PlayerPersistentData::Instance();
    if (store == nullptr) return;
    const int number = store->DailyQuestReward();
    if (number > kQuestsPerDay) {
        gameObject().SetActive(false);
        return;
    }
    QuestData* quest = nullptr;
    if (info && number >= 1 && static_cast<size_t>(number) <= info->questInfos.size()) {
        // Quest numbers start at 1 and the list at 0, so quest 5 is entry 4.
        quest = info->questInfos[static_cast<size_t>(number - 1)].Get();
    }
    if (quest == nullptr || !item) {
        // Once per quest number: this runs every frame.
        if (reportedMissing_ != number) {
            reportedMissing_ = number;
            eng::Debug::LogError("DailyQuest '" + gameObject().name + "' has no quest " + std::to_string(number) +
                                 (item ? " in its quest list" : " banner"));
        }
        return;
    }
    // A good frame clears the memory, so the same number is reported again if it goes missing
    // later.
    reportedMissing_.reset();
    item->Set(*quest);
}

void DailyQuest::OnPointerClick(eng::PointerEventData& eventData) {
    eng::GameObject* hit = eventData.pointerCurrentRaycast.gameObject.Get();
    _item = hit != nullptr ? hit->GetComponentInParent<QuestItem>() : nullptr;
    if (_item) _item->Claim();
}

void DailyQuest::OnPointerDown(eng::PointerEventData& /*eventData*/) {}

void DailyQuest::OnPointerUp(eng::PointerEventData& /*eventData*/) {}
