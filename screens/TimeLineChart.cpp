/*
 * Lays out the chart from the stored timeline and stage, either as it stands (Set) or one stage
 * earlier (SetProgress). Evolve builds on the latter: it puts the chart one stage back and then
 * tweens the panels and the bar forward to the new stage. In each case LoadInfo has to run before
 * ShowItems, which reads the battles from info.
 */
#include "screens/TimeLineChart.h"

#include <string>

#include "battle/ResourcePaths.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/tween/UiTweens.h"
#include "screens/MenuProgress.h"

void TimeLineChart::LoadInfo() {
    const std::string path = ResourcePaths::Timeline(MenuProgress::Timeline());
    info = eng::Resources::LoadRequired<TimelineData>(path);
    if (!info) eng::Debug::LogError("TimeLineChart: no timeline at '" + path + "'");
}

void TimeLineChart::ShowItems(int shown) {
    for (size_t i = 0; i < items.size(); ++i) {
        // Panels and battles are paired by index, so the child order of the panels must follow the
        // stage order. A timeline that failed to load gives null here and is reported once per
        // panel.
        BattleData* data = info && i < info->battleDatas.size() ? info->battleDatas[i].Get() : nullptr;
        if (!items[i]) continue;
        if (data == nullptr) {
            eng::Debug::LogError("TimeLineChart: the timeline has no battle " + std::to_string(i));
            continue;
        }
        items[i]->SetInChart(*data, static_cast<int>(i) < shown);
    }
}

void TimeLineChart::Set() {
    // Emptied first, because a repeated call would otherwise append the same panels again and
    // shift the pairing with the battles.
    items.clear();
    for (BattleItem* item : GetComponentsInChildren<BattleItem>()) items.emplace_back(item);
    LoadInfo();
    const int stage = MenuProgress::Stage();
    // At stage 3 the bar is at 0.4, markers 0 and 1 are on, and the content sits at x = 1920 -
    // 5760 = -3840, two panels to the left.
    if (progress) progress->SetFillAmount(static_cast<float>(stage - 1) * kFillPerStage);
    for (size_t i = 0; i < checkpoints.size(); ++i) {
        if (checkpoints[i]) checkpoints[i]->SetActive(static_cast<int>(i) < stage - 1);
    }
    if (content) content->SetAnchoredPosition({kPanelWidth - kPanelWidth * static_cast<float>(stage), 0.f});
    ShowItems(stage);
}

void TimeLineChart::SetProgress() {
    items.clear();
    for (BattleItem* item : GetComponentsInChildren<BattleItem>()) items.emplace_back(item);
    LoadInfo();
    const int stage = MenuProgress::Stage();
    // At stage 3 this gives the picture of stage 2: the bar at 0.2, marker 0 on, and the content
    // at x = 3840 - 5760 = -1920.
    if (progress) progress->SetFillAmount(static_cast<float>(stage - 2) * kFillPerStage);
    for (size_t i = 0; i < checkpoints.size(); ++i) {
        if (checkpoints[i]) checkpoints[i]->SetActive(static_cast<int>(i) < stage - 2);
    }
    if (content) content->SetAnchoredPosition({2.f * kPanelWidth - kPanelWidth * static_cast<float>(stage), 0.f});
    if (ctnBtn) ctnBtn->SetActive(false);
    ShowItems(stage);
}

void TimeLineChart::Evolve(int curBattle) {
    if (curBattle != 1) {
        // SetProgress works from the stored stage, so curBattle must already be stored for the
        // tweens to cover exactly one panel and one step of the bar.
        SetProgress();
        if (content) {
            eng::DOAnchorPosX(*content, kPanelWidth - kPanelWidth * static_cast<float>(curBattle), kEvolveSeconds)
                .SetEase(eng::EaseType::Linear);
        }
        if (progress) {
            // Same duration and easing as the slide, so the bar and the panels move in step.
            eng::DOFillAmount(*progress, static_cast<float>(curBattle - 1) * kFillPerStage, kEvolveSeconds)
                .SetEase(eng::EaseType::Linear)
                .OnComplete([this, curBattle] {
                    // The marker SetProgress left off: for curBattle 3 it is index 1, the second
                    // completed stage.
                    const int marker = curBattle - 2;
                    if (marker >= 0 && static_cast<size_t>(marker) < checkpoints.size() && checkpoints[static_cast<size_t>(marker)]) {
                        checkpoints[static_cast<size_t>(marker)]->SetActive(true);
                    }
                    if (ctnBtn) ctnBtn->SetActive(true);
                });
        }
        return;
    }
    LoadInfo();
    ShowItems(1);
    if (content) content->SetAnchoredPosition({0.f, 0.f});
    if (progress) progress->SetFillAmount(0.f);
}

void TimeLineChart::OnOpen() { gameObject().SetActive(true); }

void TimeLineChart::OnClose() { gameObject().SetActive(false); }
