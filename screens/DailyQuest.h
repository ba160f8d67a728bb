#pragma once
#include <optional>

#include "battle/QuestData.h"
#include "game/Singleton.h"
#include "engine/ui/EventInterfaces.h"
#include "screens/QuestItem.h"

// The quest banner's controller. While a quest of the day is open, item.typeQuest is the
// current quest's type; once the chain is done the banner hides itself and Instance() finds none.
// A tap anywhere over its area claims the quest of the item under the pointer.
class DailyQuest : public Singleton<DailyQuest>,
                   public eng::IPointerClickHandler,
                   public eng::IPointerDownHandler,
                   public eng::IPointerUpHandler {
public:
    static constexpr int kQuestsPerDay = 5;

    eng::Ref<QuestInfo> info;
    eng::Ref<QuestItem> item;
    bool isDone = false;  // not used
    eng::Ref<QuestItem> _item;

    void OnPointerClick(eng::PointerEventData& eventData) override;
    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnPointerUp(eng::PointerEventData& eventData) override;

protected:
    // Every frame, so that the banner follows the battle's counting and the claims.
    void Update() override;

private:
    std::optional<int> reportedMissing_;  // the quest number last reported missing
};
