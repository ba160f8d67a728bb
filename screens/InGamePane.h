#pragma once
#include <vector>

#include "battle/UnitData.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/GridEventItem.h"
#include "screens/UnitItem.h"

// The control panel of a battle: the unit buttons that summon for food, the food-for-ad
// button, the pause button and the give-up pane. Rebuilt with "Main" after every battle.
class InGamePane : public GridEventItem {
public:
    eng::Ref<UnitInfo> info;  // the player's roster of this battle, loaded at the first frame
    eng::Ref<eng::GameObject> endBattlePane;
    eng::Ref<eng::Image> noticeImg;
    eng::Ref<eng::Text> noticeTxt;
    std::vector<eng::Ref<UnitItem>> unitItems;  // every UnitItem below the pane, hierarchy order
    eng::Ref<eng::GameObject> pauseBtn;
    int foodAds = 0;  // food granted by the food-for-ad button; fixed for the battle
    eng::Ref<eng::Text> foodAdsTxt;
    eng::Ref<eng::GameObject> adsBtn;
    eng::Ref<UnitItem> _item;  // the button of the last click

    // (int)((production - 0.16) / 0.04) + 4, in single precision, truncated toward zero.
    [[nodiscard]] static int FoodForAd(float foodProduction);

    void LoadItems() override {}

    void WatchAdsOnClick();
    // The rewarded ad has completed: food, if the device counts as online.
    void Ads_ClickBtn();
    void OpenEndBattle();
    void CloseEndBattle();
    // Gives up: the lose popup at once and the battle stops.
    void YesBtn();
    // The pane's own wave notice for 3 s of game time; no caller (waves use the toast).
    eng::RoutineHandle ShowNotification(int wave);

protected:
    // The scene's stored progress and the roster assets are readable.
    void Start() override;
    void Update() override;
    bool ClickAction(eng::PointerEventData& eventData, eng::GameObject& clicked) override;
    void UpAction(eng::Transform& holding) override { ScaleUp(holding); }
    void DownAction(eng::Transform& holding) override { ScaleDown(holding); }

private:
    [[nodiscard]] eng::Routine WaveNotice(int wave);
};
