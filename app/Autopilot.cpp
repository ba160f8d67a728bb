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

AdsAdnetManager* Ads() {
    AdnetBridge* bridge = AdnetBridge::instance();
    return bridge != nullptr ? bridge->adsAdnet.Get() : nullptr;
}

using content::drive::FindChild;
using content::drive::Tap;

ResultPopup* ShownResult(UIManager& ui) {
    for (ResultPopup* p : {static_cast<ResultPopup*>(ui.winPopup.Get()), static_cast<ResultPopup*>(ui.losePopup.Get())}) {
        if (p != nullptr && p->shown() && p->gameObject().activeInHierarchy()) return p;
    }
    return nullptr;
}

}  // namespace

bool Autopilot::OnServicesScreen() { return content::drive::AnswerServicesScreen(); }

void Autopilot::ReportConsent() {
    if (consentReported_) return;
    const sdk::AdMediation& ads = eng::Registry::Plain<sdk::AdMediation>();
    if (ads.initializeRequestedAt() < 0.0) return;
    consentReported_ = true;
    const sdk::ConsentService& consent = eng::Registry::Plain<sdk::ConsentService>();
    const auto& calls = eng::Registry::Plain<sdk::SdkHost>().calls();
    std::string form = "no form";
    for (const std::string& c : calls) {
        if (c == "consent.form accepted") form = "form accepted";
        if (c == "consent.form declined") form = "form declined";
    }
    char line[160];
    std::snprintf(line, sizeof line, "consent · region %s · %s · ads start at %.1f s", consent.inEea() ? "EEA" : "other",
                  form.c_str(), ads.initializeRequestedAt());
    std::printf("%s\n", line);
    std::fflush(stdout);
}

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
        if (ads->rewardedShown > ads->rewardedCompleted + ads->rewardedFailed) return "";  // still on screen
        ask = AdAsk::None;
        return ads->rewardedCompleted > completedBefore_ ? "watched" : "closed early";
    }
    return "";
}

AdTally Autopilot::Tally() const {
    AdTally t;
    t.rewardedAsked = rewardedAsked_;
    if (AdsAdnetManager* ads = Ads()) {
        t.rewardedWatched = ads->rewardedCompleted;
        t.interstitials = ads->interstitialsShown;
        t.appOpen = ads->appOpenShown;
    }
    for (const sdk::EventRecord& e : eng::Registry::Plain<sdk::SdkHost>().events()) {
        ++t.events;
        if (e.sent) ++t.sent;
    }
    return t;
}

void Autopilot::BeforeFrame() {
    if (finished_) return;
    ReportConsent();
    if (OnServicesScreen()) return;
    // Until the splash has handed over to "Main" there is nothing to look at.
    if (eng::SceneManager::GetActiveScene().name() != content::kMainScene) return;
    switch (state_) {
        case State::Menu: InMenu(); break;
        case State::Battle: InBattle(); break;
        case State::Result: AtResult(); break;
        case State::Reloading:
            // The collect button reloads "Main"; the old scene's objects are gone next frame.
            if (UIManager::Instance() != nullptr && ShownResult(*UIManager::Instance()) == nullptr) {
                auto* data = PlayerPersistentData::Instance();
                current_.coinsBanked = data != nullptr ? data->CurrentCoin() - coinsBefore_ : eng::BigInteger();
                reports_.push_back(current_);
                std::printf("%s\n", FormatReport(static_cast<int>(reports_.size()), current_).c_str());
                std::fflush(stdout);
                if (static_cast<int>(reports_.size()) >= def_.battles) finished_ = true;
                state_ = State::Menu;
                step_ = 0;
            }
            break;
    }
}

bool Autopilot::MenuStepsDone() {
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
        if (eng::Time::time() - stepStart_ > step.patience()) {
            problem_ = std::string("stuck at ") + step.name() + " for " + std::to_string(static_cast<int>(step.patience())) + " s";
            finished_ = true;
            return false;
        }
        if (!step.Run()) return false;
        stepRunning_ = false;
        ++step_;
    }
    return true;
}

void Autopilot::InMenu() {
    auto* ui = UIManager::Instance();
    auto* data = PlayerPersistentData::Instance();
    if (ui == nullptr || data == nullptr) return;
    if (!MenuStepsDone()) return;
    UIScreen* battleScreen = ui->screen(Screens::Battle);
    if (battleScreen == nullptr || !battleScreen->gameObject().activeInHierarchy()) return;
    auto* pane = battleScreen->GetComponentInChildren<BattlePane>();
    if (pane == nullptr || !pane->fightBtn || !pane->fightBtn->activeInHierarchy()) return;
    if (!Tap(*pane->fightBtn)) return;
    current_ = {};
    current_.timeline = data->TimeLine();
    current_.stage = data->GetBattleinTimeLine();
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
        current_.won = ShownResult(*ui) == ui->winPopup.Get();
        current_.seconds = now - battleStart_;
        resultSeen_ = now;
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
        if (outcome.empty()) return;
        current_.foodAd = outcome == "watched" ? "+" + std::to_string(pane->foodAds) : outcome;
        lastFood_ = -1;  // the grant is no summon
    }
    if (!foodAdTried_ && now - battleStart_ >= kFoodAdAfter) {
        eng::GameObject* button = FindChild(pane->gameObject(), "FoodAd");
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
        if (best == nullptr || price > best->unitInfo->food) best = item.Get();
    }
    if (best != nullptr && Tap(best->gameObject())) {
        lastFood_ = food->food;
        nextSummon_ = now + kSummonInterval;
    }
}

void Autopilot::AtResult() {
    auto* ui = UIManager::Instance();
    if (ui == nullptr) return;
    if (doubleAsk_ != AdAsk::None) {
        const std::string outcome = FollowAd(doubleAsk_);
        if (outcome.empty()) return;
        current_.doubleAd = outcome;
        if (outcome == "watched") {
            // The popup has banked twice the coins and reloads "Main".
            state_ = State::Reloading;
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
        doubleTried_ = true;
    }
    if (eng::GameObject* collect = FindChild(popup->gameObject(), "Collect"); collect != nullptr && Tap(*collect)) {
        state_ = State::Reloading;
    }
}

std::string FormatReport(int index, const BattleReport& r) {
    char line[256];
    std::snprintf(line, sizeof line, "battle %d · timeline %d stage %d · enemy battle %d · %s in %.1f s · %d units", index,
                  r.timeline, r.stage, r.enemyBattle, r.won ? "won" : "lost", static_cast<double>(r.seconds),
                  r.unitsSummoned);
    std::string out = line;
    if (!r.foodAd.empty()) out += " · food ad " + r.foodAd;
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
