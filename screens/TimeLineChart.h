#pragma once
#include <vector>

#include "battle/TimelineData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/BattleItem.h"

// The chart of a timeline's six stages: one 1920-wide panel per stage side by side in
// `content`, the progress bar filling 0.2 per completed stage, a marker per completed stage. An
// evolution slides from the old stage's panel to the new one and fills the bar.
class TimeLineChart : public eng::Behaviour {
public:
    static constexpr float kPanelWidth = 1920.f;
    static constexpr float kFillPerStage = 0.2f;
    static constexpr float kEvolveSeconds = 1.5f;

    eng::Ref<eng::Image> progress;
    std::vector<eng::Ref<eng::GameObject>> checkpoints;
    eng::Ref<eng::RectTransform> content;
    std::vector<eng::Ref<BattleItem>> items;  // the six panels
    eng::Ref<TimelineData> info;
    eng::Ref<eng::GameObject> ctnBtn;  // the continue button

    // At the stored stage s: the fill, the markers and the panel of stage s in view.
    void Set();
    // The same one stage back, the continue button hidden: where an evolution starts from.
    void SetProgress();
    // Animates the step to stage `curBattle`; stage 1 is a new timeline, shown at its start.
    void Evolve(int curBattle);
    void OnOpen();
    void OnClose();

private:
    // The chart's stages as `shown` of them are reached, the others as placeholders.
    void ShowItems(int shown);
    void LoadInfo();
};
