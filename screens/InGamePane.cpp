/*
 * Runs the battle's control panel. Start loads the roster for the stored timeline and stage,
 * gathers the unit buttons and fixes the ad reward; Update then pairs button i with roster unit i
 * on every frame, and a click summons through the button it hit. The food reward takes a longer
 * path: the ad's completion calls back into the pane, which checks the connection before it adds
 * food. Giving up goes through the game controller's isEndGame flag, which other code may have set
 * first.
 */
#include "screens/InGamePane.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/Food.h"
#include "battle/GameController.h"
#include "battle/LosePopup.h"
#include "battle/PlayerPersistentData.h"
#include "battle/ResourcePaths.h"
#include "game/SoundManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "screens/UIManager.h"
#include "services/FerrowBridge.h"
#include "services/InternetChecker.h"
#include "services/InternetConection.h"

namespace {
constexpr float kWaveNoticeSeconds = 3.f;
}

int InGamePane::FoodForAd(float foodProduction) {
    // A production of 0.25 gives 0.09 / 0.04 = 2.25, cut to 2 steps, so 6 food. Below 0.16 the
    // steps turn negative: 0.1 gives -1.5, cut to -1, so 3 food.
    const int steps = eng::Mathf::TruncToInt((foodProduction - 0.16f) / 0.04f);
    // Compared before adding, because steps + 4 would overflow an int near INT_MAX.
    return steps > INT_MAX - 4 ? INT_MAX : steps + 4;
}

void InGamePane::Start() {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    // Leaving here keeps the roster unloaded, and Update does nothing without one.
    if (data == nullptr) return;
    info = eng::Resources::Load<UnitInfo>(ResourcePaths::PlayerRoster(data->TimeLineInRange(), data->StageInRange()));
    unitItems.clear();
    for (UnitItem* item : gameObject().GetComponentsInChildren<UnitItem>()) unitItems.emplace_back(item);
    if (!info) {
        eng::Debug::LogError("InGamePane has no roster: its unit buttons stay as they are");
    } else if (info->unitInfos.size() < unitItems.size()) {
        eng::Debug::LogError("InGamePane: the roster has " + std::to_string(info->unitInfos.size()) +
                             " units for " + std::to_string(unitItems.size()) + " buttons; the rest stay as they are");
    }
    foodAds = FoodForAd(data->FoodProduction());
    if (foodAdsTxt) foodAdsTxt->SetText(std::to_string(foodAds));
    if (pauseBtn) pauseBtn->SetActive(data->NumberPlay() > 1);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGMusic(SoundName::BG_InGame);
}

void InGamePane::Update() {
    if (!info) return;
    // The shorter list sets the limit, so a roster and a button row of different lengths never
    // index past either end.
    const size_t n = std::min(unitItems.size(), info->unitInfos.size());
    for (size_t i = 0; i < n; ++i) {
        UnitData* unit = info->unitInfos[i].Get();
        if (unitItems[i] && unit != nullptr) unitItems[i]->SetInGame(*unit);
    }
}

bool InGamePane::ClickAction(eng::PointerEventData& /*eventData*/, eng::GameObject& clicked) {
    // A click that hits no unit button sets _item to null, so it also forgets the button of the
    // click before.
    _item = clicked.GetComponentInParent<UnitItem>();
    if (_item) _item->SummonUnit();
    return true;
}

void InGamePane::WatchAdsOnClick() {
    FerrowBridge* bridge = FerrowBridge::Instance();
    if (bridge == nullptr) return;
    // Owned by the pane: an ad that closes after the battle's reload grants nothing.
    auto onCompleted = std::make_shared<eng::Callback<>>();
    eng::Ref<InGamePane> self(this);
    onCompleted->AddListener(this, [self] {
        if (self) self->Ads_ClickBtn();
    });
    bridge->ShowRewarded(onCompleted, nullptr);
}

void InGamePane::Ads_ClickBtn() {
    // No checker in the scene gives no verdict of a connection: counted as offline.
    const InternetChecker* checker = InternetChecker::Instance();
    // Checked when the ad completes, not when it is asked for: a connection lost in between brings
    // up the notice instead of the food.
    if (checker == nullptr || !checker->HasInternet()) {
        if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->internetPopup) {
            ui->internetPopup->OpenNoInternetNotice();
        }
        return;
    }
    // Saturating: a huge stored production makes a huge reward, never a negative hand.
    if (Food* food = Food::Instance()) food->food = static_cast<int>(std::clamp<int64_t>(int64_t{food->food} + foodAds, INT_MIN, INT_MAX));
    if (FerrowBridge* bridge = FerrowBridge::Instance()) bridge->LogEvent("Reward_Give_Food");
}

void InGamePane::OpenEndBattle() {
    if (endBattlePane) endBattlePane->SetActive(true);
}

void InGamePane::CloseEndBattle() {
    if (endBattlePane) endBattlePane->SetActive(false);
}

void InGamePane::YesBtn() {
    // A battle already decided keeps its verdict: giving up afterwards changes nothing.
    if (GameController* game = GameController::Instance(); game != nullptr && game->isEndGame) {
        CloseEndBattle();
        return;
    }
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->losePopup) ui->losePopup->Show();
    // From here on a second confirmation takes the early return above, so the lose popup is not
    // shown twice.
    if (GameController* game = GameController::Instance()) game->isEndGame = true;
    CloseEndBattle();
}

eng::RoutineHandle InGamePane::ShowNotification(int wave) { return StartRoutine(WaveNotice(wave)); }

eng::Routine InGamePane::WaveNotice(int wave) {
    if (noticeImg) noticeImg->gameObject().SetActive(true);
    if (noticeTxt) noticeTxt->SetText("Wave " + std::to_string(wave));
    // Waits without blocking: the rest of the routine runs when the time is up, while the battle
    // goes on.
    co_await eng::WaitSeconds{kWaveNoticeSeconds};
    if (noticeImg) noticeImg->gameObject().SetActive(false);
}
