#pragma once
#include <vector>

#include "battle/Base.h"
#include "battle/UnitData.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/GridEventItem.h"
#include "screens/HiddenStuff.h"
#include "screens/UnitItem.h"

class TimeLineChart;

// The upgrades tab: coins buy food production, base health and the units of the base's stage.
// It lists the stage's units with their boosted stats; a card's unlock control (tag "FirstItem")
// buys the unit, its detail control (tag "SecondItem") opens the comparison with the enemy's.
// The pane refreshes two frames after each enable and after each purchase.
class UpgradesPane : public GridEventItem {
public:
    eng::Ref<eng::Text> foodProductionTxt;  // "0.18/s"
    eng::Ref<eng::Text> baseHealthTxt;
    eng::Ref<HiddenStuff> mainPane;      // not read
    eng::Ref<TimeLineChart> timeChart;   // not read
    eng::Ref<Base> allyBase;             // not read
    std::vector<eng::Ref<UnitItem>> unitItems;  // the active cards below the pane, hierarchy order
    eng::Ref<UnitInfo> info;       // the player's roster of the stage
    eng::Ref<UnitInfo> enemyInfo;  // the enemy roster of the furthest battle (at most 6)
    eng::Ref<eng::Text> hpBoost;
    eng::Ref<eng::Text> atkBoost;
    eng::Ref<eng::Text> coinUpgradeFood;
    eng::Ref<eng::Image> unlockFoodBtn;  // carries the food upgrade's HolderButton
    eng::Ref<eng::Image> lockFoodBtn;
    eng::Ref<eng::Text> coinUpgradeBase;
    eng::Ref<eng::Image> unlockBaseBtn;  // carries the base upgrade's HolderButton
    eng::Ref<eng::Image> lockBaseBtn;
    eng::Ref<eng::GameObject> tutorNotice;       // the hint after the first food upgrade of a load
    eng::Ref<eng::RectTransform> upgradeFoodArrow;
    bool isFirst = true;  // the hint has not been shown by this pane
    eng::Ref<eng::GameObject> noticeIcon;  // an evolution is available
    eng::Ref<UnitItem> _item;              // the card of the last click

    // One step of the held food button: + 0.02 food per second, the price times 1.18.
    void UpgradeFood();
    // One step of the held base button: health x 1.15 + 1 (truncated), the price times 1.5.
    void UpgradeHeathBase();
    // Logs the coins; true when they cover the food or the base upgrade.
    [[nodiscard]] static bool HasUpgradeAvailble();
    void IsEvole();
    // The hint: shown for 3 s the first time only.
    [[nodiscard]] eng::Routine ShowTutorNotice();
    void SetPane();

    void LoadItems() override {}

protected:
    void OnEnable() override;  // SetPane two frames later
    bool ClickAction(eng::PointerEventData& eventData, eng::GameObject& clicked) override;
    void UpAction(eng::Transform& holding) override { ScaleUp(holding); }
    void DownAction(eng::Transform& holding) override { ScaleDown(holding); }

private:
    void SetUpgradeFood();
    void SetUpgradeBase();
    eng::TweenHandle arrowTween_;
};
