/*
 * Turns the play, win and lose events into the state of one run and shows that state on whichever
 * widgets are bound. Begin takes a snapshot of the balance, the game time and the level; Update
 * works from it each frame while running_ holds; End freezes the outcome into last_ and fills the
 * result lines. Coins are not counted as they are picked up: a run's coins are the profile's
 * balance now minus the snapshot.
 */
#include "content/scenes/RunnerHud.h"

#include <cstdio>
#include <string>

#include "content/scenes/RunnerLevel.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "framework/save/PlayerProfile.h"
#include "runner/runner/PlayerController.h"
#include "runner/runner/Spawnable.h"

namespace content::runner {

using Lanekit::Runner::PlayerController;

void RunHud::Awake() {
    if (playEvent) playEvent->AddListener(this, [this] { Begin(); });
    if (winEvent) winEvent->AddListener(this, [this] { End(true); });
    if (loseEvent) loseEvent->AddListener(this, [this] { End(false); });
}

// Both balances lie in [0, the largest int], so their difference is an int too; above that
// range the balance no longer moves and a run shows +0.
int RunHud::coinsThisRun() const { return VosselCore::PlayerProfile::instance().Coin() - startCoins_; }

void RunHud::ClearCheer() {
    cheerUntil_ = -1.f;
    if (CheerPhraseController* c = cheer.Get(); c != nullptr && c->cheerText) c->cheerText->SetText("");
}

void RunHud::Begin() {
    ClearCheer();
    running_ = true;
    held_ = false;
    ++runs_;
    startCoins_ = VosselCore::PlayerProfile::instance().Coin();
    cheered_ = 0;
    startTime_ = eng::Time::time();
    level_ = CurrentLevelNumber();
    if (progress) progress->SetFillAmount(0.f);
    if (status) status->SetText("Level " + std::to_string(level_) + " · hold to run, drag to steer");
}

void RunHud::End(bool won) {
    // A verdict outside a run, or a second one after it, is dropped, so last_ keeps the first
    // result.
    if (!running_) return;
    running_ = false;
    ClearCheer();
    last_ = RunResult{won, eng::Time::time() - startTime_, coinsThisRun(), level_};
    char line[64];
    std::snprintf(line, sizeof line, "+%d coins in %.1f s", last_.coins, static_cast<double>(last_.seconds));
    if (winResult) winResult->SetText(line);
    if (loseResult) loseResult->SetText(std::string(line) + " · try again");
    if (status) status->SetText(won ? "Level complete!" : "Hit an obstacle");
}

void RunHud::Update() {
    if (!running_) return;
    const PlayerController* player = PlayerController::Instance();
    const auto* finish = eng::FindObjectOfType<Lanekit::Runner::FinishLine>();
    if (player == nullptr || finish == nullptr) return;
    const float from = player->StartPosition().z;
    const float to = finish->transform().position().z;
    const float at = player->transform().position().z;
    // From 0 to 120 with the player at 30 the bar gets 0.25; the test keeps the divisor above
    // zero.
    if (progress && to > from) progress->SetFillAmount((at - from) / (to - from));
    const int coins = coinsThisRun();
    if (!held_ && player->HasInput()) {
        held_ = true;
        // Makes the count differ from what was shown, so the first input replaces Begin's hint
        // even at 0 coins.
        shownCoins_ = -1;
    }
    // Only a change is written: the text is rebuilt rarely, not every frame.
    if (held_ && status && coins != shownCoins_) {
        shownCoins_ = coins;
        status->SetText("Level " + std::to_string(level_) + " · +" + std::to_string(coins) + " coins");
    }
    // Whole steps of five: 4 coins give 0, 12 give 2. A jump from 4 to 12 raises one cheer, as
    // cheered_ goes straight to 2.
    if (CheerPhraseController* c = cheer.Get(); c != nullptr && coins / kCoinsPerCheer > cheered_) {
        cheered_ = coins / kCoinsPerCheer;
        c->OnEventRaised();
        cheerUntil_ = eng::Time::time() + kCheerSeconds;
    } else if (cheerUntil_ >= 0.f && eng::Time::time() >= cheerUntil_) {
        ClearCheer();
    }
}

}  // namespace content::runner
