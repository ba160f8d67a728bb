#pragma once
#include <vector>

#include "battle/TimelineData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/BattleItem.h"
#include "screens/HiddenStuff.h"

class TimeLineChart;
class TravelAnim;

// The evolution tab: the base's stage beside the next one, and the way on. Stages 1 to 5 evolve
// (free once the stage's battle is won, else for the stage's coin price); stage 6 travels to the
// next timeline once battle 6 is won. Either way every coin goes, the upgrades start again and
// the chart shows the step.
class EvolutionPane : public eng::Behaviour {
public:
    eng::Ref<HiddenStuff> mainPane;  // the upgrades screen's panes
    eng::Ref<HiddenStuff> tabPane;   // and its tab marks
    eng::Ref<TimeLineChart> timeChart;
    eng::Ref<BattleItem> curBattle;
    eng::Ref<BattleItem> nextBattle;
    eng::Ref<TimelineData> info;  // loaded by SetPane
    eng::Ref<eng::Text> hpBoost;
    eng::Ref<eng::Text> atkBoost;
    eng::Ref<eng::Text> timelineTxt;
    eng::Ref<eng::Text> difficultTxt;
    eng::Ref<eng::Text> conditionEvoleTxt;
    eng::Ref<eng::Text> conditionTravelTxt;
    eng::Ref<eng::Text> goldEvolveTxt;
    eng::Ref<eng::Text> goldEvolveTxt1;
    eng::Ref<eng::Text> travelTxt;
    std::vector<eng::Ref<eng::GameObject>> evolveObjs;  // shown in evolve mode
    std::vector<eng::Ref<eng::GameObject>> travelObjs;  // shown in travel mode
    eng::Ref<eng::GameObject> evolveBtn;
    eng::Ref<eng::GameObject> unEvolveBtn;
    eng::Ref<eng::GameObject> travelBtn;
    eng::Ref<eng::GameObject> unTravelBtn;
    eng::Ref<TravelAnim> travelAnim;
    eng::Ref<eng::GameObject> goldEvolveObj;  // the evolve button's coin price
    eng::Ref<eng::GameObject> noticeIcon;     // an upgrade is affordable

    // Evolves, or travels from stage 6. Does not check the condition: only the enabled buttons
    // lead here.
    void Evolve();
    // Stage 6: battle 6 has been won (travel). Earlier stages: the stage's battle has been won,
    // or the coins cover the stage's evolve price.
    [[nodiscard]] static bool HasEvolutionAvailable();
    void ShowTimelineChart();
    void IsUpgrade();
    // The difficulty of enemy battle `curBattleEnemy` (battle 6's from 6 on) in the asset of
    // timeline `timeLine`, not reduced modulo 4; 0 with an error line when there is none.
    [[nodiscard]] static float Difficulty(int timeLine, int curBattleEnemy);
    void SetPane();

protected:
    void OnEnable() override;  // SetPane
};
