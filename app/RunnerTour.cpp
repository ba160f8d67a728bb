#include "app/RunnerTour.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "app/BotKit.h"
#include "app/RunnerPilot.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/RunnerSceneParts.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/util/WallClock.h"
#include "framework/achievement/AchievementController.h"
#include "framework/achievement/AchievementUI.h"
#include "framework/data/GameDataHolder.h"
#include "framework/reward/RewardUI.h"
#include "framework/save/PlayerProfile.h"
#include "framework/shop/ShopUI.h"
#include "framework/spin/LuckySpin.h"
#include "framework/ui/UIController.h"
#include "sdk/overlay/SdkOverlay.h"

namespace gorran {
namespace {

using namespace VosselCore::CasualGame;
using UI::eMenuName;
using VosselCore::PlayerProfile;

using namespace bot;

int Coins() { return PlayerProfile::instance().Coin(); }

std::vector<int> OwnedSkins() {
    std::vector<int> owned;
    for (const auto& skin : Data::GameDataHolder::instance()->skins)
        if (skin && PlayerProfile::instance().CheckSkinObtain(skin->ID())) owned.push_back(skin->ID());
    return owned;
}

std::string Signed(int delta) { return (delta >= 0 ? "+" : "") + std::to_string(delta); }

std::string DateText(const eng::DateTime& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.Year(), d.Month(), d.Day());
    return buf;
}

}  // namespace

void RunnerTour::Start() { StartRoutine(Tour()); }

void RunnerTour::Print(const std::string& line) {
    transcript_.push_back(line);
    if (def.print) def.print(line);
}

void RunnerTour::Fail(const std::string& why) {
    if (failed_) return;
    failed_ = true;
    problem_ = why;
}

void RunnerTour::SetDay(int day) {
    const eng::DateTime local = def.firstDate.Date().AddDays(day - 1).AddHours(10);
    const eng::DateTime utc = eng::WallClock::ToUtc(local);
    visitStart_ = eng::Time::unscaledTime();
    const float start = visitStart_;
    // The visit's clock runs on with the simulated frames, from 10:00 of its date.
    eng::WallClock::SetClockForTesting([utc, start] {
        return utc.AddSeconds(static_cast<double>(eng::Time::unscaledTime() - start));
    });
}

eng::Routine RunnerTour::Tour() {
    for (int day = 1; day <= def.days && !failed_; ++day) co_await Visit(day);
    if (!failed_) {
        auto slot = [](const char* key) { return eng::PlayerPrefs::GetString(key, "(none)"); };
        Print("stored · Coin " + slot("Coin") + " · Level " + slot("Level") + " · OnlineDay " + slot("OnlineDay") +
              " · SkinObtainIds " + slot("SkinObtainIds"));
    }
    finished_ = true;
}

eng::Routine RunnerTour::Visit(int day) {
    SetDay(day);
    eng::SceneManager::LoadScene(content::kRunnerScene);
    bool ok = false;
    co_await WaitFor([] { return Controller() != nullptr && Shown(eMenuName::MainMenu); }, 2.f, ok);
    if (!ok) {
        Fail("the main menu did not open");
        co_return;
    }
    co_await DailyReward(day);
    if (failed_) co_return;

    if (day == 1) {
        co_await Spin(day);
        if (!failed_) co_await Shop(day);
        if (!failed_) co_await Run(day);
        co_return;
    }
    if (day == 2) co_return;  // a quick visit: the reward and away
    switch ((day - 3) % 6) {
        case 0: co_await Achievements(day); break;
        case 1: co_await RateUs(day); break;
        case 2: co_await Settings(day); break;
        case 3: co_await SuperPack(day); break;
        case 4: co_await Spin(day); break;
        default: co_await Shop(day); break;
    }
    if (!failed_) co_await Run(day);
}

eng::Routine RunnerTour::ClaimPopup(bool x5, std::string* how) {
    bool tapped = false;
    bool ok = false;
    co_await WaitFor([] { return Shown(eMenuName::TokenClaimPopup) || Shown(eMenuName::SkinClaimPopup); }, 1.f, ok);
    if (!ok) co_return;
    co_await eng::WaitSeconds{kMenuSettle};
    const eMenuName popup = Shown(eMenuName::TokenClaimPopup) ? eMenuName::TokenClaimPopup : eMenuName::SkinClaimPopup;
    eng::GameObject* x5Button = popup == eMenuName::TokenClaimPopup ? InMenu(popup, "ClaimX5") : nullptr;
    if (x5 && x5Button != nullptr && x5Button->activeInHierarchy()) {
        co_await TapOn(x5Button, tapped);
        co_await eng::WaitFrames{kTapFrames};
        const bool opened = sdk::SdkOverlay::Get().panelShown();
        co_await ClearServices();
        // A watched ad plays the burst by itself; the popup closes when it is over.
        co_await WaitFor([popup] { return !Shown(popup); }, 2.f, ok);
        if (how != nullptr) *how = !opened ? "x5 ad not ready" : ok ? "x5 ad watched" : "x5 ad closed early";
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

eng::Routine RunnerTour::DailyReward(int day) {
    bool tapped = false;
    const std::string head = "day " + std::to_string(day) + " (" + DateText(def.firstDate.Date().AddDays(day - 1)) + ")";
    bool ok = false;
    co_await WaitFor([] { return Shown(eMenuName::DailyReward); }, 0.25f, ok);
    if (!ok) {
        Print(head + " · daily reward · not offered");
        co_return;
    }
    co_await eng::WaitSeconds{kMenuSettle};
    const int before = Coins();
    const int claimDay = PlayerProfile::instance().OnlineRewardClaimedDay() + 1;
    co_await TapOn(InMenu(eMenuName::DailyReward, "Claim"), tapped);
    if (!tapped) {
        Fail("the daily reward's Claim could not be tapped");
        co_return;
    }
    co_await eng::WaitFrames{kTapFrames};
    if (!Shown(eMenuName::TokenClaimPopup) && !Shown(eMenuName::SkinClaimPopup)) {
        Print(head + " · daily reward · the calendar is finished");
        co_return;
    }
    std::string how;
    co_await ClaimPopup(/*x5=*/day >= 3, &how);
    if (failed_) co_return;
    Print(head + " · daily reward day " + std::to_string(claimDay) + (how.empty() ? "" : " · " + how) + " · " +
          Signed(Coins() - before) + " coins · " + std::to_string(Coins()));
}

eng::Routine RunnerTour::Spin(int day) {
    bool tapped = false;
    const std::string head = "day " + std::to_string(day);
    bool ok = false;
    co_await TapOn(InMenu(eMenuName::MainMenu, content::runner::kSpinButton), tapped);
    if (!tapped) {
        Fail("the main menu's Lucky Spin could not be tapped");
        co_return;
    }
    co_await WaitFor([] { return Shown(eMenuName::LuckySpin); }, 1.f, ok);
    co_await eng::WaitSeconds{kMenuSettle};
    auto* menu = dynamic_cast<LuckySpin::LuckySpinUI*>(Menu(eMenuName::LuckySpin));
    if (!ok || menu == nullptr || !menu->spin) {
        Fail("the lucky spin did not open");
        co_return;
    }
    const int before = Coins();
    const float angle = menu->spin->finalAngle;
    const int segment = menu->spin->rewardTakeIndex;
    co_await TapOn(InMenu(eMenuName::LuckySpin, "Spin"), tapped);
    if (!tapped) {
        Fail("the wheel's Spin could not be tapped");
        co_return;
    }
    co_await WaitFor([] { return Shown(eMenuName::TokenClaimPopup) || Shown(eMenuName::SkinClaimPopup); },
                     menu->spin->timeSpin + 2.f, ok);
    if (ok) co_await ClaimPopup();
    if (failed_) co_return;
    char line[160];
    std::snprintf(line, sizeof line, " · lucky spin · %.0f° · segment %d · ", static_cast<double>(angle), segment);
    Print(head + line + Signed(Coins() - before) + " coins · " + std::to_string(Coins()));
    co_await TapOn(InMenu(eMenuName::LuckySpin, "Close"), tapped);
    if (!tapped) Fail("the lucky spin's Close could not be tapped");
    co_await WaitFor([] { return !Shown(eMenuName::LuckySpin); }, 1.f, ok);
}

eng::Routine RunnerTour::Shop(int day) {
    bool tapped = false;
    const std::string head = "day " + std::to_string(day);
    bool ok = false;
    co_await TapOn(InMenu(eMenuName::MainMenu, content::runner::kShopButton), tapped);
    if (!tapped) {
        Fail("the main menu's Skins could not be tapped");
        co_return;
    }
    co_await WaitFor([] { return Shown(eMenuName::Shop); }, 1.f, ok);
    co_await eng::WaitFrames{kTapFrames};
    auto* menu = dynamic_cast<Shop::ShopUI*>(Menu(eMenuName::Shop));
    if (!ok || menu == nullptr || !menu->shopSkin) {
        Fail("the shop did not open");
        co_return;
    }
    PlayerProfile& profile = PlayerProfile::instance();
    Shop::ShopSkin_Item* cheapest = nullptr;
    int cheapestOwned = INT_MAX;
    for (const auto& item : menu->shopSkin->items()) {
        auto* cell = item.as<Shop::ShopSkin_Item>();
        auto* skin = cell != nullptr ? dynamic_cast<Shop::SkinData*>(cell->info()) : nullptr;
        if (skin == nullptr || profile.CheckSkinObtain(skin->ID())) continue;
        cheapestOwned = std::min(cheapestOwned, skin->coinPrice);
        if (skin->coinPrice > profile.Coin()) continue;
        if (cheapest == nullptr || skin->coinPrice < dynamic_cast<Shop::SkinData*>(cheapest->info())->coinPrice) cheapest = cell;
    }
    if (cheapest == nullptr) {
        Print(head + " · shop · " + (cheapestOwned == INT_MAX ? std::string("every skin owned")
                                                              : "nothing for " + std::to_string(profile.Coin()) + " coins"));
    } else {
        const auto* skin = dynamic_cast<Shop::SkinData*>(cheapest->info());
        const std::string name = skin->Name;
        const int price = skin->coinPrice;
        co_await TapOn(FindChild(cheapest->gameObject(), "Buy"), tapped);
        if (!tapped) {
            Fail("the skin's Buy could not be tapped");
            co_return;
        }
        co_await eng::WaitFrames{kTapFrames};
        co_await ClaimPopup();
        if (failed_) co_return;
        Print(head + " · shop · bought " + name + " for " + std::to_string(price) + " · " + std::to_string(Coins()));
    }
    co_await TapOn(InMenu(eMenuName::Shop, "Back"), tapped);
    if (!tapped) Fail("the shop's Back could not be tapped");
    co_await WaitFor([] { return !Shown(eMenuName::Shop); }, 1.f, ok);
}

eng::Routine RunnerTour::Run(int day) {
    pilot::RunOutcome run;
    std::string problem;
    co_await pilot::PlayRun(run, problem);
    if (!problem.empty()) {
        Fail(problem);
        co_return;
    }
    ++runs_;
    Print("day " + std::to_string(day) + " · run " + std::to_string(runs_) + " · " + (run.won ? "won" : "lost") + " · " +
          std::to_string(run.coins) + " coins · level " + std::to_string(PlayerProfile::instance().Level()) + " · " +
          std::to_string(Coins()));
}

eng::Routine RunnerTour::Achievements(int day) {
    bool tapped = false;
    const std::string head = "day " + std::to_string(day);
    bool ok = false;
    co_await TapOn(InMenu(eMenuName::MainMenu, content::runner::kAchievementButton), tapped);
    if (!tapped) {
        Fail("the main menu's Achievements could not be tapped");
        co_return;
    }
    co_await WaitFor([] { return Shown(eMenuName::Achievement); }, 1.f, ok);
    co_await eng::WaitSeconds{kMenuSettle};
    auto* menu = dynamic_cast<Achievement::AchievementUI*>(Menu(eMenuName::Achievement));
    if (!ok || menu == nullptr) {
        Fail("the achievements did not open");
        co_return;
    }
    Achievement::AchievementController& controller = Achievement::AchievementController::instance();
    Achievement::AchievementItemUI* cell = nullptr;
    for (const auto& item : menu->items()) {
        auto* c = item.as<Achievement::AchievementItemUI>();
        if (c != nullptr && c->achieData && !controller.IsCompleted(c->achieData->ID())) {
            cell = c;
            break;
        }
    }
    if (cell == nullptr) {
        Print(head + " · achievements · all completed");
    } else {
        const int id = cell->achieData->ID();
        for (int taps = 0; taps < 30 && !controller.CanClaim(id); ++taps) {
            co_await TapOn(FindChild(cell->gameObject(), "PlusOne"), tapped);
            if (!tapped) {
                Fail("an achievement's +1 could not be tapped");
                co_return;
            }
            co_await eng::WaitFrames{kTapFrames};
        }
        const auto next = controller.GetNextCanClaim(id);
        const std::string progress = std::to_string(PlayerProfile::instance().GetAchievementProgress(id)) + "/" +
                                     std::to_string(next ? next->threshold : 0);
        const int before = Coins();
        co_await TapOn(FindChild(cell->gameObject(), "Claim"), tapped);
        if (!tapped) {
            Fail("an achievement's Claim could not be tapped");
            co_return;
        }
        co_await eng::WaitFrames{kTapFrames};
        co_await ClaimPopup();
        if (failed_) co_return;
        Print(head + " · achievements · " + cell->achieData->Name + " " + progress + " · claimed · " +
              Signed(Coins() - before) + " coins · " + std::to_string(Coins()));
    }
    co_await TapOn(InMenu(eMenuName::Achievement, "Close"), tapped);
    if (!tapped) Fail("the achievements' Close could not be tapped");
    co_await WaitFor([] { return !Shown(eMenuName::Achievement); }, 1.f, ok);
}

eng::Routine RunnerTour::RateUs(int day) {
    bool tapped = false;
    bool ok = false;
    co_await TapOn(InMenu(eMenuName::MainMenu, content::runner::kRateButton), tapped);
    if (!tapped) {
        Fail("the main menu's Rate Us could not be tapped");
        co_return;
    }
    co_await WaitFor([] { return Shown(eMenuName::RateUs); }, 1.f, ok);
    co_await eng::WaitSeconds{kMenuSettle};
    const int before = Coins();
    co_await TapOn(InMenu(eMenuName::RateUs, "Star4"), tapped);
    if (!tapped) {
        Fail("the fifth star could not be tapped");
        co_return;
    }
    co_await eng::WaitFrames{kTapFrames};
    co_await TapOn(InMenu(eMenuName::RateUs, "Rate"), tapped);
    if (!tapped) {
        Fail("Rate could not be tapped");
        co_return;
    }
    co_await eng::WaitFrames{kTapFrames};
    co_await ClaimPopup();
    if (failed_) co_return;
    Print("day " + std::to_string(day) + " · rate us · 5 stars · " + Signed(Coins() - before) + " coins · " +
          std::to_string(Coins()));
}

eng::Routine RunnerTour::Settings(int day) {
    bool tapped = false;
    bool ok = false;
    co_await TapOn(InMenu(eMenuName::MainMenu, content::runner::kSettingButton), tapped);
    if (!tapped) {
        Fail("the main menu's Settings could not be tapped");
        co_return;
    }
    co_await WaitFor([] { return Shown(eMenuName::Setting); }, 1.f, ok);
    co_await eng::WaitSeconds{kMenuSettle};
    co_await TapOn(InMenu(eMenuName::Setting, "SoundToggle"), tapped);
    if (!tapped) {
        Fail("the sound switch could not be tapped");
        co_return;
    }
    co_await eng::WaitFrames{kTapFrames};
    Print("day " + std::to_string(day) + " · settings · sound " + (PlayerProfile::instance().IsSoundOn() ? "on" : "off"));
    co_await TapOn(InMenu(eMenuName::Setting, "Close"), tapped);
    if (!tapped) Fail("the settings' Close could not be tapped");
    co_await WaitFor([] { return !Shown(eMenuName::Setting); }, 1.f, ok);
}

eng::Routine RunnerTour::SuperPack(int day) {
    bool tapped = false;
    const std::string head = "day " + std::to_string(day);
    bool ok = false;
    co_await TapOn(InMenu(eMenuName::MainMenu, content::runner::kSuperPackButton), tapped);
    if (!tapped) {
        Fail("the main menu's Super Pack could not be tapped");
        co_return;
    }
    co_await WaitFor([] { return Shown(eMenuName::SuperPack); }, 1.f, ok);
    co_await eng::WaitSeconds{kMenuSettle};
    PlayerProfile& profile = PlayerProfile::instance();
    if (profile.IsBuySuperPack()) {
        Print(head + " · super pack · already bought");
    } else {
        const int before = Coins();
        const std::vector<int> ownedBefore = OwnedSkins();
        auto* buy = InMenu(eMenuName::SuperPack, "Buy");
        auto* button = buy != nullptr ? buy->GetComponent<eng::Button>() : nullptr;
        if (button == nullptr || !button->interactable()) {
            Print(head + " · super pack · nothing to buy with");
        } else {
            co_await TapOn(buy, tapped);
            if (!tapped) {
                Fail("the super pack's Buy could not be tapped");
                co_return;
            }
            co_await eng::WaitFrames{kTapFrames};
            co_await ClearServices();  // the store asks to confirm
            co_await WaitFor([&profile] { return profile.IsBuySuperPack(); }, 3.f, ok);
            if (ok) {
                std::string skins;
                for (int id : OwnedSkins()) {
                    if (std::find(ownedBefore.begin(), ownedBefore.end(), id) != ownedBefore.end()) continue;
                    const auto* skin = Data::GameDataHolder::instance()->GetSkin(id);
                    skins += " · skin " + (skin != nullptr ? skin->Name : std::to_string(id));
                }
                Print(head + " · super pack · bought · " + Signed(Coins() - before) + " coins" + skins + " · " +
                      std::to_string(Coins()));
            } else {
                Print(head + " · super pack · the purchase did not complete");
            }
        }
    }
    if (Shown(eMenuName::SuperPack)) {
        co_await TapOn(InMenu(eMenuName::SuperPack, "Close"), tapped);
        if (!tapped) Fail("the super pack's Close could not be tapped");
    }
    co_await WaitFor([] { return !Shown(eMenuName::SuperPack); }, 1.f, ok);
}

}  // namespace gorran
