/*
 * Gives the runner's bots their common steps as coroutines that tap a button, wait with a time
 * limit and read back what the screen or the profile shows. Fail records a problem but does not
 * stop a routine, so callers look at `failed_` after awaiting a step and return. A headless run
 * ends once `finished_` is set, which a bot's main routine does at its end and StartBot does when
 * an exception cuts it short.
 */
#include "app/RunnerBot.h"

#include <algorithm>

#include "app/BotKit.h"
#include "content/drive/BotRoutine.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/RunnerSceneParts.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/util/WallClock.h"
#include "framework/save/PlayerProfile.h"
#include "framework/shop/ShopUI.h"
#include "framework/ui/UIController.h"
#include "sdk/overlay/SdkOverlay.h"

namespace gorran {

using namespace VosselCore::CasualGame;
using namespace bot;
using VosselCore::PlayerProfile;

int bot::Coins() { return PlayerProfile::instance().Coin(); }

void bot::StartWallClock(const eng::DateTime& local) {
    const eng::DateTime utc = eng::WallClock::ToUtc(local);
    const float start = eng::Time::unscaledTime();
    const double left = (eng::DateTime::MaxValue() - utc).TotalSeconds();
    // The time is `utc` plus the engine seconds since the call: called at 12.5, the clock is one
    // minute further when unscaledTime reads 72.5. `left` caps the sum so that AddSeconds is not
    // asked to pass MaxValue. A later call starts again from its own date.
    eng::WallClock::SetClockForTesting([utc, start, left] {
        return utc.AddSeconds(std::min(static_cast<double>(eng::Time::unscaledTime() - start), left));
    });
}

Shop::ShopSkin_Item* bot::CheapestAffordable(Shop::ShopUI& menu, bool* anyLeft) {
    PlayerProfile& profile = PlayerProfile::instance();
    if (anyLeft != nullptr) *anyLeft = false;
    Shop::ShopSkin_Item* cheapest = nullptr;
    for (const auto& item : menu.shopSkin->items()) {
        auto* cell = item.as<Shop::ShopSkin_Item>();
        auto* skin = cell != nullptr ? dynamic_cast<Shop::SkinData*>(cell->info()) : nullptr;
        if (skin == nullptr || profile.CheckSkinObtain(skin->ID())) continue;
        // Set before the price is compared, so that a skin too dear still counts as left: null
        // with true means too few coins, null with false means nothing left to buy.
        if (anyLeft != nullptr) *anyLeft = true;
        if (skin->coinPrice > profile.Coin()) continue;
        // The strict comparison keeps the first of equal prices: with 300 coins and prices 500,
        // 250, 250 the second cell is returned. `cheapest` passed the cast above when it was
        // stored, so the repeated cast is not null.
        if (cheapest == nullptr || skin->coinPrice < dynamic_cast<Shop::SkinData*>(cheapest->info())->coinPrice) cheapest = cell;
    }
    return cheapest;
}

void RunnerBot::StartBot(eng::Routine body) {
    StartRoutine(content::drive::Watched(std::move(body), gameObject().name, [this](const std::string& why) {
        Fail(why);
        // The exception skipped the body's own end, where `finished_` is set; without this the
        // headless loop would tick on.
        finished_ = true;
    }));
}

void RunnerBot::Print(const std::string& line) {
    transcript_.push_back(line);
    if (print) print(line);
}

void RunnerBot::Fail(const std::string& why) {
    if (failed_) return;
    failed_ = true;
    problem_ = why;
}

void RunnerBot::PrintStored(std::initializer_list<const char*> keys) {
    std::string line = "stored";
    for (const char* key : keys) line += std::string(" · ") + key + " " + eng::PlayerPrefs::GetString(key, "(none)");
    Print(line);
}

eng::Routine RunnerBot::OpenRunner() {
    eng::SceneManager::LoadScene(content::kRunnerScene);
    bool ok = false;
    co_await WaitFor([] { return Controller() != nullptr && Shown(eMenuName::MainMenu); }, 2.f, ok);
    if (!ok) Fail("the main menu did not open");
}

// A failed tap is a problem; a menu that does not show is not, and leaves `shown` false for the
// caller to judge.
eng::Routine RunnerBot::OpenFromMainMenu(const char* button, const char* label, eMenuName menu, bool& shown) {
    bool tapped = false;
    shown = false;
    co_await TapOn(InMenu(eMenuName::MainMenu, button), tapped);
    if (!tapped) {
        Fail(std::string("the main menu's ") + label + " could not be tapped");
        co_return;
    }
    co_await WaitFor([menu] { return Shown(menu); }, 1.f, shown);
}

eng::Routine RunnerBot::Leave(eMenuName menu, const char* button, const char* label) {
    bool tapped = false;
    bool ok = false;
    co_await TapOn(InMenu(menu, button), tapped);
    if (!tapped) Fail(std::string(label) + " could not be tapped");
    co_await WaitFor([menu] { return !Shown(menu); }, 1.f, ok);
}

eng::Routine RunnerBot::ClaimPopup(bool x5, std::string* how) {
    bool tapped = false;
    bool ok = false;
    co_await WaitFor([] { return Shown(eMenuName::TokenClaimPopup) || Shown(eMenuName::SkinClaimPopup); }, 1.f, ok);
    // No popup is not a problem here: RunnerLevels claims without knowing whether the calendar had
    // a reward left.
    if (!ok) co_return;
    co_await eng::WaitSeconds{kMenuSettle};
    const eMenuName popup = Shown(eMenuName::TokenClaimPopup) ? eMenuName::TokenClaimPopup : eMenuName::SkinClaimPopup;
    eng::GameObject* x5Button = popup == eMenuName::TokenClaimPopup ? InMenu(popup, "ClaimX5") : nullptr;
    if (x5 && x5Button != nullptr && x5Button->activeInHierarchy()) {
        co_await TapOn(x5Button, tapped);
        co_await eng::WaitFrames{kTapFrames};
        // Read before ClearServices deals with the panel; it tells an ad that was not ready from
        // one closed early.
        const bool opened = sdk::SdkOverlay::Get().panelShown();
        co_await ClearServices();
        // A watched ad plays the burst by itself; the popup closes when it is over.
        co_await WaitFor([popup] { return !Shown(popup); }, 2.f, ok);
        if (how != nullptr) *how = !opened ? "x5 ad not ready" : ok ? "x5 ad watched" : "x5 ad closed early";
        // Otherwise the popup is still open, and the plain Claim below takes the single reward.
        if (ok) co_return;
    }
    co_await TapOn(InMenu(popup, "Claim"), tapped);
    if (!tapped) {
        Fail("the reward popup's Claim could not be tapped");
        co_return;
    }
    co_await WaitFor([popup] { return !Shown(popup); }, 5.f, ok);
    if (!ok) Fail("the reward popup did not close after its claim");
}

eng::Routine RunnerBot::ClaimDaily(DailyClaim& claim) {
    bool ok = false;
    bool tapped = false;
    co_await WaitFor([] { return Shown(eMenuName::DailyReward); }, 0.25f, ok);
    claim.offered = ok;
    if (!ok) co_return;
    co_await eng::WaitSeconds{kMenuSettle};
    // Coins and day are read before the tap can change them; with 3 days claimed, the day being
    // claimed is 4.
    claim.coinsBefore = Coins();
    claim.day = PlayerProfile::instance().OnlineRewardClaimedDay() + 1;
    co_await TapOn(InMenu(eMenuName::DailyReward, "Claim"), tapped);
    if (!tapped) {
        Fail("the daily reward's Claim could not be tapped");
        co_return;
    }
    co_await eng::WaitFrames{kTapFrames};
}

eng::Routine RunnerBot::OpenShop(Shop::ShopUI*& menu) {
    bool ok = false;
    menu = nullptr;
    co_await OpenFromMainMenu(content::runner::kShopButton, "Skins", eMenuName::Shop, ok);
    // A failed tap has its message already; a menu that did not show is reported below. `menu`
    // stays null both ways.
    if (failed_) co_return;
    co_await eng::WaitFrames{kTapFrames};
    auto* shop = dynamic_cast<Shop::ShopUI*>(Menu(eMenuName::Shop));
    if (!ok || shop == nullptr || !shop->shopSkin) {
        Fail("the shop did not open");
        co_return;
    }
    menu = shop;
}

eng::Routine RunnerBot::BuySkin(Shop::ShopSkin_Item& cell) {
    bool tapped = false;
    co_await TapOn(FindChild(cell.gameObject(), "Buy"), tapped);
    if (!tapped) {
        Fail("the skin's Buy could not be tapped");
        co_return;
    }
    co_await eng::WaitFrames{kTapFrames};
    co_await ClaimPopup();
}

}  // namespace gorran
