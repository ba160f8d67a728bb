/*
 * Shows how far the player has come in the current timeline and carries out the step forward.
 * SetPane reads the progress from MenuProgress and splits into two layouts: evolving while a later
 * stage remains, travelling to the next timeline at the last one. HasEvolutionAvailable decides
 * the evolve buttons. Evolve changes the stored progress first, then reads it back to choose the
 * animations and reload the level.
 */
#include "screens/EvolutionPane.h"

#include <algorithm>
#include <string>

#include "battle/GameController.h"
#include "battle/LevelCount.h"
#include "battle/NumberFormat.h"
#include "battle/PlayerPersistentData.h"
#include "battle/ResourcePaths.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "screens/MenuProgress.h"
#include "screens/TimeLineChart.h"
#include "screens/TotalBoosts.h"
#include "screens/TravelAnim.h"
#include "screens/UpgradesPane.h"

namespace {

constexpr int kLastStage = MenuProgress::kStages;

// Entry `index` of the timeline, or null with an error line naming the asset and the index.
BattleData* Entry(const TimelineData* timeline, int index, const std::string& path) {
    if (timeline == nullptr) {
        eng::Debug::LogError("EvolutionPane: no timeline at '" + path + "'");
        return nullptr;
    }
    // Covers a short list and an empty slot alike, so callers only have to test for null.
    if (index < 0 || static_cast<size_t>(index) >= timeline->battleDatas.size() || !timeline->battleDatas[static_cast<size_t>(index)]) {
        eng::Debug::LogError("EvolutionPane: timeline '" + path + "' has no battle " + std::to_string(index));
        return nullptr;
    }
    return timeline->battleDatas[static_cast<size_t>(index)].Get();
}

void SetActive(const eng::Ref<eng::GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace

// Evolving is possible by winning the stage's battle or by holding its price; at the last stage
// only the win counts.
bool EvolutionPane::HasEvolutionAvailable() {
    const PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return false;
    const int stage = MenuProgress::Stage();
    const int enemy = MenuProgress::EnemyBattle();
    if (stage >= kLastStage) return enemy > stage;
    // An enemy number above the stage means the stage's battle is won, which settles the answer
    // without loading the timeline.
    if (enemy > stage) return true;
    const std::string path = ResourcePaths::Timeline(MenuProgress::Timeline());
    const BattleData* battle = Entry(eng::Resources::LoadRequired<TimelineData>(path).Get(), stage - 1, path);
    // Holding exactly the price is enough.
    return battle != nullptr && data->coin >= battle->goldEvolve;
}

// Clamps the battle number into the timeline, so 0 reads the first entry and a number past the
// last stage reads the last. Returns 0 when the timeline or the entry is missing, so a caller must
// be ready for that value.
float EvolutionPane::Difficulty(int timeLine, int curBattleEnemy) {
    const std::string path = "Timeline/Timeline" + std::to_string(timeLine) + "/TimelineData" + std::to_string(timeLine);
    const BattleData* battle =
        Entry(eng::Resources::Load<TimelineData>(path).Get(), std::clamp(curBattleEnemy, 1, kLastStage) - 1, path);
    return battle != nullptr ? battle->difficulty : 0.f;
}

void EvolutionPane::OnEnable() { SetPane(); }

void EvolutionPane::IsUpgrade() {
    if (noticeIcon) noticeIcon->SetActive(UpgradesPane::HasUpgradeAvailble());
}

void EvolutionPane::ShowTimelineChart() {
    if (!timeChart) return;
    timeChart->OnOpen();
    timeChart->Set();
}

void EvolutionPane::SetPane() {
    const int timeline = MenuProgress::Timeline();
    const int stage = MenuProgress::Stage();
    const int enemy = MenuProgress::EnemyBattle();
    const std::string path = ResourcePaths::Timeline(timeline);
    // Kept in a member because the entries shown below are taken from it.
    info = eng::Resources::LoadRequired<TimelineData>(path);
    if (const TotalBoosts* boosts = TotalBoosts::Instance()) {
        if (hpBoost) hpBoost->SetText("x" + NumberFormat::FormatNumber(boosts->hpBoost));
        if (atkBoost) atkBoost->SetText("x" + NumberFormat::FormatNumber(boosts->atkBoost));
    }
    IsUpgrade();

    // Both sets of objects are switched on every call, so a pane reopened after a change of stage
    // shows no leftovers from the other layout.
    const bool travelMode = stage >= kLastStage;
    for (const auto& obj : evolveObjs) SetActive(obj, !travelMode);
    for (const auto& obj : travelObjs) SetActive(obj, travelMode);
    if (!travelMode) {
        eng::Debug::Log(std::to_string(stage));
        // Stages count from 1 and entries from 0: at stage 2 the current battle is entry 1 and the
        // next is entry 2. The next entry stays within the stage count because this branch runs
        // only below the last stage.
        if (BattleData* current = Entry(info.Get(), stage - 1, path); current != nullptr && curBattle) curBattle->Set(*current);
        if (BattleData* next = Entry(info.Get(), stage, path); next != nullptr && nextBattle) nextBattle->Set(*next);
        if (timelineTxt) timelineTxt->SetText("Timeline " + std::to_string(timeline));
        // The enemy number may run ahead of the stage, so it is capped at the last stage before it
        // becomes an index.
        if (const BattleData* fought = Entry(info.Get(), std::min(enemy, kLastStage) - 1, path); fought != nullptr && difficultTxt) {
            difficultTxt->SetText("Difficulty x" + NumberFormat::FormatNumber(fought->difficulty));
        }
        if (conditionEvoleTxt) conditionEvoleTxt->SetText("Or win battle " + std::to_string(stage));
        const BattleData* current = Entry(info.Get(), stage - 1, path);
        // A missing entry shows a dash, so that it can't be taken for a price of 0.
        const std::string price = current != nullptr ? NumberFormat::FormatNumber(current->goldEvolve) : std::string("-");
        if (goldEvolveTxt) goldEvolveTxt->SetText(price);
        if (goldEvolveTxt1) goldEvolveTxt1->SetText(price);
        const bool possible = HasEvolutionAvailable();
        SetActive(evolveBtn, possible);
        SetActive(unEvolveBtn, !possible);
        // Won by the battle: no price to show.
        SetActive(goldEvolveObj, !(possible && enemy > stage));
    } else {
        if (travelTxt) travelTxt->SetText("Travel to Timeline " + std::to_string(PlayerPersistentData::AddWrapping(timeline, 1)));
        if (conditionTravelTxt) conditionTravelTxt->SetText("Win Battle " + std::to_string(stage));
        // No gold price here: the travel button depends on the win alone.
        const bool possible = enemy > stage;
        SetActive(travelBtn, possible);
        SetActive(unTravelBtn, !possible);
        eng::Debug::Log(possible ? std::string("can travel") : std::to_string(enemy));
    }
}

void EvolutionPane::Evolve() {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return;
    // Runs before Evolve, while the store still holds the progress being left.
    data->SetBattleinTimeLine();
    data->Evolve();
    if (LevelCount* count = LevelCount::Instance()) count->curBattle = 1;
    // Read after the store has changed, so the animations below follow the new stage.
    const int stage = MenuProgress::Stage();
    // Arriving at stage 1 adds the travel animation; the chart opens for any stage.
    if (stage == 1 && travelAnim) {
        travelAnim->OnOpen();
        travelAnim->Show();
    }
    if (timeChart) {
        timeChart->OnOpen();
        timeChart->Evolve(stage);
    }
    if (mainPane) mainPane->Show(0);
    if (tabPane) tabPane->ShowTab(0);
    // Comes last, once the store and the battle counter both hold the new progress.
    if (GameController* game = GameController::Instance()) game->LoadCurrentLevel(1);
}
