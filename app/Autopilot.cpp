/*
 * Plays battles through the game's own UI with queued taps, one look per call of BeforeFrame. Look
 * deals with the services' screen first, then waits for "Main", then closes the rating prompt, and
 * only after that runs the handler of the current state. The states go from Menu to Battle, Result
 * and Reloading, where the finished report is stored and printed, and back to Menu. A tap takes
 * effect only once the engine has run its frame, so handlers note counters or food at the tap and
 * compare them on a later look. Once finished_ is set, BeforeFrame does nothing more.
 */
#include "app/Autopilot.h"

#include <algorithm>
#include <cstdio>

#include "battle/Food.h"
#include "battle/LevelCount.h"
#include "battle/LosePopup.h"
#include "battle/PlayerPersistentData.h"
#include "screens/InGamePane.h"
#include "battle/WinPopup.h"
#include "content/Content.h"
#include "content/drive/Taps.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "screens/BattlePane.h"
#include "screens/UIManager.h"
#include "screens/UnitItem.h"
#include "sdk/SdkHost.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/consent/ConsentService.h"
#include "sdk/overlay/SdkOverlay.h"
#include "sdk/purchasing/Store.h"
#include "services/AdnetBridge.h"
#include "services/AdsAdnetManager.h"

namespace gorran {
namespace {

constexpr float kSummonInterval = 0.5f;
constexpr float kResultPause = 1.f;
constexpr float kFightTakesHold = 1.f;  // seconds within which a tapped Fight shows the battle
constexpr float kFoodAdAfter = 20.f;  // seconds into a battle at which the bot watches the food ad
// The patience of the waits between steps and battles, in seconds of game time. A result waits
// out a double-coins ad, which the services' screen bounds.
constexpr float kScenePatience = 60.f;
constexpr float kFightPatience = 60.f;
constexpr float kResultPatience = content::drive::kServicesPatience + 60.f;
constexpr float kReloadPatience = 60.f;

// Looked up afresh at each use, and null while either the bridge or its manager is missing, so a
// caller has to test the result before reading counters.
AdsAdnetManager* Ads() {
    AdnetBridge* bridge = AdnetBridge::instance.Get();
    return bridge != nullptr ? bridge->adsAdnet.Get() : nullptr;
}

using content::drive::FindChild;
using content::drive::Tap;

ResultPopup* ShownResult(UIManager& ui) {
    // The casts give both popups one type so that they fit in a single list. The win popup is
    // tested first, and a popup counts only when it is both flagged as shown and active in the
    // scene.
    for (ResultPopup* p : {static_cast<ResultPopup*>(ui.winPopup.Get()), static_cast<ResultPopup*>(ui.losePopup.Get())}) {
        if (p != nullptr && p->shown() && p->gameObject().activeInHierarchy()) return p;
    }
    return nullptr;
}

}  // namespace

bool Autopilot::OnServicesScreen() { return content::drive::AnswerServicesScreen(); }

void Autopilot::ReportConsent() {
    if (consentReported_) return;
    const sdk::AdMediation& ads = sdk::AdMediation::Get();
    // A negative time means the ads have not been asked to start yet. The line is held back until
    // then, and consentReported_ keeps it to one per run.
    if (ads.initializeRequestedAt() < 0.0) return;
    consentReported_ = true;
    const sdk::ConsentService& consent = sdk::ConsentService::Get();
    const sdk::SdkHost& host = sdk::SdkHost::Get();
    const uint64_t accepted = host.LatestCall("consent.form accepted");
    const uint64_t declined = host.LatestCall("consent.form declined");
    // The larger of the two values wins, so an acceptance at 7 after a refusal at 4 reads as
    // accepted. Equal values read as no form.
    const std::string form = accepted == declined ? "no form" : accepted > declined ? "form accepted" : "form declined";
    char line[160];
    std::snprintf(line, sizeof line, "consent · region %s · %s · ads start at %.1f s", consent.inEea() ? "EEA" : "other",
                  form.c_str(), ads.initializeRequestedAt());
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Moves one ad request from Asked to Open to None and returns its outcome on the step to None. The
// caller must have saved shownBefore_ and completedBefore_ at the tap. Both the food ad and the
// double-coins ad use that one pair, so a request has to be settled before the next one is made.
std::string Autopilot::FollowAd(AdAsk& ask) {
    AdsAdnetManager* ads = Ads();
    if (ads == nullptr) {
        ask = AdAsk::None;
        return "not ready";
    }
    if (ask == AdAsk::Asked) {
        // The tap landed last frame: an ad that opened has been counted by now.
        if (ads->rewardedShown == shownBefore_) {
            ask = AdAsk::None;
            return "not ready";
        }
        ask = AdAsk::Open;
    }
    if (ask == AdAsk::Open) {
        // With 3 shown, 2 completed and 0 failed, one ad is still open. If completed then rises to
        // 3 from a saved 2, the ad was watched; if failed rises to 1 instead, it was closed early.
        if (ads->rewardedShown > ads->rewardedCompleted + ads->rewardedFailed) return "";  // still on screen
        ask = AdAsk::None;
        return ads->rewardedCompleted > completedBefore_ ? "watched" : "closed early";
    }
    return "";
}

AdTally Autopilot::Tally() const {
    AdTally t;
    t.rewardedAsked = rewardedAsked_;
    // Without the manager the three ad counts stay at zero, while the bot's own count of requests
    // is still reported.
    if (AdsAdnetManager* ads = Ads()) {
        t.rewardedWatched = ads->rewardedCompleted;
        t.interstitials = ads->interstitialsShown;
        t.appOpen = ads->appOpenShown;
    }
    t.events = static_cast<int>(sdk::SdkHost::Get().eventCount());
    t.sent = static_cast<int>(sdk::SdkHost::Get().sentCount());
    return t;
}

bool Autopilot::GaveUp(const std::string& what, float since, float seconds) {
    // A negative `since` marks a wait that has not begun, so it cannot run out. The limit itself
    // still passes: at exactly 60 s of 60 the bot goes on waiting.
    if (since < 0.f || eng::Time::time() - since <= seconds) return false;
    problem_ = "stuck at " + what + " for " + std::to_string(static_cast<int>(seconds)) + " s";
    finished_ = true;
    return true;
}

void Autopilot::BeforeFrame() {
    if (finished_) return;
    // The bot's own fault ends the run, named, rather than leaving it without a driver.
    try {
        Look();
    } catch (const std::exception& e) {
        problem_ = std::string("the bot failed: ") + e.what();
        finished_ = true;
    }
}

// Wanted is asked only while no prompt is being handled. From then on Run decides when it is over,
// so the patience counts from the first sight of the prompt. True also covers giving up, which
// makes Look stop there.
bool Autopilot::ClosingPrompt() {
    if (!promptRunning_) {
        if (!prompt_->Wanted()) return false;
        promptRunning_ = true;
        promptStart_ = eng::Time::time();
    }
    if (GaveUp(prompt_->name(), promptStart_, prompt_->patience())) return true;
    if (!prompt_->Run()) return true;
    promptRunning_ = false;
    return false;
}

void Autopilot::Look() {
    const float now = eng::Time::time();
    ReportConsent();
    if (OnServicesScreen()) {
        // The clock starts at the first look that finds the screen and is cleared at the first
        // look without it, so each unbroken spell gets the full patience.
        if (servicesSince_ < 0.f) servicesSince_ = now;
        GaveUp("the services' screen", servicesSince_, content::drive::kServicesPatience);
        return;
    }
    servicesSince_ = -1.f;
    // Until the splash has handed over to "Main" there is nothing to look at.
    if (eng::SceneManager::GetActiveScene().name() != content::kMainScene) {
        if (sceneSince_ < 0.f) sceneSince_ = now;
        GaveUp("the scene \"Main\"", sceneSince_, kScenePatience);
        return;
    }
    sceneSince_ = -1.f;
    // After a result the report of the battle comes first: the prompt of the reloaded menu
    // waits for the next look.
    if (state_ != State::Reloading && ClosingPrompt()) return;
    switch (state_) {
        case State::Menu: InMenu(); break;
        case State::Battle: InBattle(); break;
        case State::Result: AtResult(); break;
        case State::Reloading:
            if (GaveUp("the menu's reload after the result", reloadSince_, kReloadPatience)) break;
            // The collect button reloads "Main"; the old scene's objects are gone next frame.
            if (UIManager::Instance() != nullptr && ShownResult(*UIManager::Instance()) == nullptr) {
                auto* data = PlayerPersistentData::Instance();
                // The gain is measured here, before the menu steps get a chance to spend coins. A
                // balance of 500 at Fight and 740 now gives 240 banked.
                current_.coinsBanked = data != nullptr ? data->CurrentCoin() - coinsBefore_ : eng::BigInteger();
                reports_.push_back(current_);
                std::printf("%s\n", FormatReport(static_cast<int>(reports_.size()), current_).c_str());
                std::fflush(stdout);
                // The count is checked only after a report, so even a setting of zero battles
                // plays one.
                if (static_cast<int>(reports_.size()) >= def_.battles) finished_ = true;
                state_ = State::Menu;
                // Starting again at the first step makes each battle's end open a new round of
                // menu steps. A return to Menu after a swallowed Fight leaves step_ at the end, so
                // the steps are not repeated.
                step_ = 0;
                reloadSince_ = -1.f;
            }
            break;
    }
}

bool Autopilot::MenuStepsDone() {
    // Unwanted steps are passed over within the same call, and a finished step lets the next one
    // be asked at once. Wanted is asked once per step and visit; after that only Run or the
    // patience ends it.
    while (step_ < steps_.size()) {
        BotStep& step = *steps_[step_];
        if (!stepRunning_) {
            if (!step.Wanted()) {
                ++step_;
                continue;
            }
            stepRunning_ = true;
            stepStart_ = eng::Time::time();
        }
        if (GaveUp(step.name(), stepStart_, step.patience())) return false;
        if (!step.Run()) return false;
        stepRunning_ = false;
        ++step_;
    }
    return true;
}

void Autopilot::InMenu() {
    auto* ui = UIManager::Instance();
    auto* data = PlayerPersistentData::Instance();
    // Each step has its own patience; the wait for a Fight that starts a battle begins when the
    // last is done, and a Fight that something swallowed is tapped again within it.
    if (ui != nullptr && data != nullptr && !MenuStepsDone()) {
        fightSince_ = -1.f;
        return;
    }
    // Set only when it is not already running. A Fight that is tapped, swallowed and tapped again
    // therefore spends the same 60 s instead of getting a new allowance each time.
    if (fightSince_ < 0.f) fightSince_ = eng::Time::time();
    if (GaveUp("the battle screen's Fight", fightSince_, kFightPatience)) return;
    if (ui == nullptr || data == nullptr) return;
    UIScreen* battleScreen = ui->screen(Screens::Battle);
    if (battleScreen == nullptr || !battleScreen->gameObject().activeInHierarchy()) return;
    auto* pane = battleScreen->GetComponentInChildren<BattlePane>();
    if (pane == nullptr || !pane->fightBtn || !pane->fightBtn->activeInHierarchy()) return;
    if (!Tap(*pane->fightBtn)) return;
    // The tap is only queued at this point, so the figures below still describe the state before
    // the battle. A repeated Fight overwrites them, which drops anything left from the failed try.
    current_ = {};
    // The battle as it was built: a stored value out of its range reads as the nearest sound one.
    current_.timeline = data->TimeLineInRange();
    current_.stage = data->StageInRange();
    // Capped at 6, so a curBattle of 8 is reported as 6; without a LevelCount the report says 1.
    current_.enemyBattle = LevelCount::Instance() != nullptr ? std::min(LevelCount::Instance()->curBattle, 6) : 1;
    coinsBefore_ = data->CurrentCoin();
    battleStart_ = eng::Time::time();
    nextSummon_ = battleStart_ + kSummonInterval;
    lastFood_ = -1;
    foodAdTried_ = false;
    foodAsk_ = AdAsk::None;
    doubleTried_ = false;
    doubleAsk_ = AdAsk::None;
    state_ = State::Battle;
}

void Autopilot::InBattle() {
    auto* ui = UIManager::Instance();
    if (ui == nullptr) return;
    const float now = eng::Time::time();
    if (ShownResult(*ui) != nullptr) {
        // The verdict is read from which popup shows, not from the state of the battle.
        current_.won = ShownResult(*ui) == ui->winPopup.Get();
        current_.seconds = now - battleStart_;
        resultSeen_ = now;
        // Cleared only once a battle has really produced a result, so that the next menu visit
        // times its own Fight.
        fightSince_ = -1.f;
        state_ = State::Result;
        return;
    }
    // A tap on Fight that something swallowed (a full-screen ad opening over the menu in that
    // frame) started no battle: back to the menu, which taps again.
    if (UIScreen* inGame = ui->screen(Screens::InGame);
        now - battleStart_ > kFightTakesHold && (inGame == nullptr || !inGame->gameObject().activeInHierarchy())) {
        state_ = State::Menu;
        return;
    }
    // Reached only while no result shows, so a verdict that arrives just past the limit still
    // counts.
    if (now - battleStart_ > def_.maxBattleSeconds) {
        problem_ = "no verdict after " + std::to_string(static_cast<int>(def_.maxBattleSeconds)) + " s of battle";
        finished_ = true;
        return;
    }
    Food* food = Food::Instance();
    InGamePane* pane = ui->inGamePane.Get();
    if (food == nullptr || pane == nullptr) return;
    if (foodAsk_ != AdAsk::None) {
        const std::string outcome = FollowAd(foodAsk_);
        // Summoning rests until the ad is decided, because the taps would land under it.
        if (outcome.empty()) return;
        current_.foodAd = outcome == "watched" ? "+" + std::to_string(pane->foodAds) : outcome;
        lastFood_ = -1;  // the grant is no summon
    }
    if (!foodAdTried_ && now - battleStart_ >= kFoodAdAfter) {
        eng::GameObject* button = FindChild(pane->gameObject(), "FoodAd");
        // foodAdTried_ is set only when the tap goes through, so a hidden or covered button is
        // tried again on the next look.
        if (button != nullptr && Ads() != nullptr && Tap(*button)) {
            foodAdTried_ = true;
            foodAsk_ = AdAsk::Asked;
            shownBefore_ = Ads()->rewardedShown;
            completedBefore_ = Ads()->rewardedCompleted;
            ++rewardedAsked_;
            lastFood_ = -1;
            return;
        }
    }
    // A summon shows as food spent since the tap.
    if (lastFood_ >= 0 && food->food < lastFood_) ++current_.unitsSummoned;
    lastFood_ = -1;
    if (now < nextSummon_) return;
    UnitItem* best = nullptr;
    for (const auto& item : pane->unitItems) {
        if (!item || !item->unitInfo || !item->gameObject().activeInHierarchy()) continue;
        const int price = item->unitInfo->food;
        if (price > food->food) continue;
        // With 10 food and prices 3, 7 and 12, the 12 is skipped and the 7 is chosen. Of equal
        // prices the first in the list stays.
        if (best == nullptr || price > best->unitInfo->food) best = item.Get();
    }
    if (best != nullptr && Tap(best->gameObject())) {
        lastFood_ = food->food;
        // The interval starts only after a tap that went through; a refused one may be repeated on
        // the next look.
        nextSummon_ = now + kSummonInterval;
    }
}

void Autopilot::AtResult() {
    if (GaveUp("the result popup", resultSeen_, kResultPatience)) return;
    auto* ui = UIManager::Instance();
    if (ui == nullptr) return;
    // The request is followed before the popup is looked up, since a watched ad leaves nothing to
    // tap. Any other outcome falls through to Collect.
    if (doubleAsk_ != AdAsk::None) {
        const std::string outcome = FollowAd(doubleAsk_);
        if (outcome.empty()) return;
        current_.doubleAd = outcome;
        if (outcome == "watched") {
            // The popup has banked twice the coins and reloads "Main".
            state_ = State::Reloading;
            reloadSince_ = eng::Time::time();
            return;
        }
    }
    ResultPopup* popup = ShownResult(*ui);
    if (popup == nullptr || eng::Time::time() - resultSeen_ < kResultPause) return;
    if (!doubleTried_) {
        eng::GameObject* twice = FindChild(popup->gameObject(), "Double");
        if (twice != nullptr && Ads() != nullptr && Tap(*twice)) {
            doubleTried_ = true;
            doubleAsk_ = AdAsk::Asked;
            shownBefore_ = Ads()->rewardedShown;
            completedBefore_ = Ads()->rewardedCompleted;
            ++rewardedAsked_;
            return;
        }
        // Unlike the food ad, the double button gets a single try. If it is missing or covered,
        // the bot goes on to Collect in the same look.
        doubleTried_ = true;
    }
    if (eng::GameObject* collect = FindChild(popup->gameObject(), "Collect"); collect != nullptr && Tap(*collect)) {
        state_ = State::Reloading;
        reloadSince_ = eng::Time::time();
    }
}

std::string FormatReport(int index, const BattleReport& r) {
    char line[256];
    std::snprintf(line, sizeof line, "battle %d · timeline %d stage %d · enemy battle %d · %s in %.1f s · %d units", index,
                  r.timeline, r.stage, r.enemyBattle, r.won ? "won" : "lost", static_cast<double>(r.seconds),
                  r.unitsSummoned);
    std::string out = line;
    if (!r.foodAd.empty()) out += " · food ad " + r.foodAd;
    // A watched double ad is left out here and marked after the coins instead, because it explains
    // their amount: "240 coins banked (x2 ad)".
    if (!r.doubleAd.empty() && r.doubleAd != "watched") out += " · x2 ad " + r.doubleAd;
    out += " · " + r.coinsBanked.ToString() + " coins banked";
    if (r.doubleAd == "watched") out += " (x2 ad)";
    return out;
}

std::string FormatTally(const AdTally& t) {
    char line[200];
    std::snprintf(line, sizeof line, "ads · rewarded %d asked, %d watched · interstitial %d · app-open %d · events %d (%d sent)",
                  t.rewardedAsked, t.rewardedWatched, t.interstitials, t.appOpen, t.events, t.sent);
    return line;
}

}  // namespace gorran
