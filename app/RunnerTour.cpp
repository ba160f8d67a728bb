/*
 * Plays several dated visits in a row and prints what each one did. A visit sets the wall clock,
 * loads the scene anew, takes the daily reward, goes through the menus that the day's number
 * selects and, except on the second day, plays a run. The steps are coroutines awaited one after
 * another, and each menu step starts from a button of the main menu. Rewards are reported as the
 * difference in coins before and after. A recorded problem ends the visit and then the tour, and
 * `finished_` is set either way.
 */
#include "app/RunnerTour.h"

#include <algorithm>
#include <cstdio>

#include "app/BotKit.h"
#include "app/RunnerPilot.h"
#include "content/scenes/RunnerSceneParts.h"
#include "engine/core/Engine.h"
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

namespace gorran {
namespace {

using namespace VosselCore::CasualGame;
using VosselCore::PlayerProfile;

using namespace bot;

// The skins owned at this moment, in the order of the game data. SuperPack compares two such lists
// to find what the purchase added.
std::vector<int> OwnedSkins() {
    std::vector<int> owned;
    for (const auto& skin : Data::GameDataHolder::instance()->skins)
        if (skin && PlayerProfile::instance().CheckSkinObtain(skin->ID())) owned.push_back(skin->ID());
    return owned;
}

// to_string writes the minus itself, so the plus is added for zero and above: 50 gives +50, 0
// gives +0, -120 gives -120.
std::string Signed(int delta) { return (delta >= 0 ? "+" : "") + std::to_string(delta); }

std::string DateText(const eng::DateTime& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.Year(), d.Month(), d.Day());
    return buf;
}

}  // namespace

void RunnerTour::Start() { StartBot(Tour()); }

void RunnerTour::SetDay(int day) {
    // Day 1 is `firstDate` itself. Date() drops any time of day so that the ten hours count from
    // midnight: with a first date of 2024-02-28, day 3 starts on 2024-03-01 at 10:00.
    // VisitsFitTheCalendar tries the same sum before the run, so the two have to stay alike.
    bot::StartWallClock(def.firstDate.Date().AddDays(day - 1).AddHours(10));
}

eng::Routine RunnerTour::Tour() {
    for (int day = 1; day <= def.days && !failed_; ++day) co_await Visit(day);
    if (!failed_) PrintStored({"Coin", "Level", "OnlineDay", "SkinObtainIds"});
    finished_ = true;
}

eng::Routine RunnerTour::Visit(int day) {
    // The clock is set before the scene loads, so that the menus opening with it already see this
    // visit's date.
    SetDay(day);
    co_await OpenRunner();
    if (failed_) co_return;
    co_await DailyReward(day);
    if (failed_) co_return;

    if (day == 1) {
        co_await Spin(day);
        if (!failed_) co_await Shop(day);
        if (!failed_) co_await Run(day);
        co_return;
    }
    if (day == 2) co_return;  // a quick visit: the reward and away
    // Six menus take turns from day 3: day 3 gives 0 (achievements), day 8 gives 5 (the shop, by
    // default), and day 9 starts again at 0.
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

eng::Routine RunnerTour::DailyReward(int day) {
    const std::string head = "day " + std::to_string(day) + " (" + DateText(def.firstDate.Date().AddDays(day - 1)) + ")";
    DailyClaim claim;
    co_await ClaimDaily(claim);
    // Neither this nor a finished calendar is a problem: each prints its line and the visit goes
    // on.
    if (!claim.offered) {
        Print(head + " · daily reward · not offered");
        co_return;
    }
    if (failed_) co_return;
    if (!Shown(eMenuName::TokenClaimPopup) && !Shown(eMenuName::SkinClaimPopup)) {
        Print(head + " · daily reward · the calendar is finished");
        co_return;
    }
    std::string how;
    // From day 3 on, the ad for five times the reward is tried first; `how` stays empty when the
    // popup had no such offer.
    co_await ClaimPopup(/*x5=*/day >= 3, &how);
    if (failed_) co_return;
    Print(head + " · daily reward day " + std::to_string(claim.day) + (how.empty() ? "" : " · " + how) + " · " +
          Signed(Coins() - claim.coinsBefore) + " coins · " + std::to_string(Coins()));
}

eng::Routine RunnerTour::Spin(int day) {
    bool tapped = false;
    const std::string head = "day " + std::to_string(day);
    bool ok = false;
    co_await OpenFromMainMenu(content::runner::kSpinButton, "Lucky Spin", eMenuName::LuckySpin, ok);
    if (failed_) co_return;
    co_await eng::WaitSeconds{kMenuSettle};
    auto* menu = dynamic_cast<LuckySpin::LuckySpinUI*>(Menu(eMenuName::LuckySpin));
    if (!ok || menu == nullptr || !menu->spin) {
        Fail("the lucky spin did not open");
        co_return;
    }
    const int before = Coins();
    // Angle and segment are read before the tap, so the line shows what the wheel held before it
    // turned.
    const float angle = menu->spin->finalAngle;
    const int segment = menu->spin->rewardTakeIndex;
    co_await TapOn(InMenu(eMenuName::LuckySpin, "Spin"), tapped);
    if (!tapped) {
        Fail("the wheel's Spin could not be tapped");
        co_return;
    }
    // The limit follows the wheel's own duration: with a `timeSpin` of 4 the popup may take 6
    // seconds. If none comes, the claim is skipped and the line is printed all the same.
    co_await WaitFor([] { return Shown(eMenuName::TokenClaimPopup) || Shown(eMenuName::SkinClaimPopup); },
                     menu->spin->timeSpin + 2.f, ok);
    if (ok) co_await ClaimPopup();
    if (failed_) co_return;
    char line[160];
    std::snprintf(line, sizeof line, " · lucky spin · %.0f° · segment %d · ", static_cast<double>(angle), segment);
    Print(head + line + Signed(Coins() - before) + " coins · " + std::to_string(Coins()));
    co_await Leave(eMenuName::LuckySpin, "Close", "the lucky spin's Close");
}

eng::Routine RunnerTour::Shop(int day) {
    const std::string head = "day " + std::to_string(day);
    // Inside this method `Shop::` still means the namespace: a name before `::` is looked up among
    // namespaces and types, and functions are passed over.
    Shop::ShopUI* menu = nullptr;
    co_await OpenShop(menu);
    if (menu == nullptr) co_return;
    bool anyLeft = false;
    Shop::ShopSkin_Item* cheapest = CheapestAffordable(*menu, &anyLeft);
    if (cheapest == nullptr) {
        Print(head + " · shop · " +
              (anyLeft ? "nothing for " + std::to_string(Coins()) + " coins" : std::string("every skin owned")));
    } else {
        // Not null, as CheapestAffordable returns cells whose info is a SkinData. Name and price
        // are copied before the purchase, for the line after it.
        const auto* skin = dynamic_cast<Shop::SkinData*>(cheapest->info());
        const std::string name = skin->Name;
        const int price = skin->coinPrice;
        co_await BuySkin(*cheapest);
        if (failed_) co_return;
        Print(head + " · shop · bought " + name + " for " + std::to_string(price) + " · " + std::to_string(Coins()));
    }
    co_await Leave(eMenuName::Shop, "Back", "the shop's Back");
}

eng::Routine RunnerTour::Run(int day) {
    pilot::RunOutcome run;
    std::string problem;
    co_await pilot::PlayRun(run, problem);
    if (!problem.empty()) {
        Fail(problem);
        co_return;
    }
    // Counts completed runs over the whole tour, not visits: the second visit plays none, so day 3
    // brings run 2.
    ++runs_;
    Print("day " + std::to_string(day) + " · run " + std::to_string(runs_) + " · " + (run.won ? "won" : "lost") + " · " +
          std::to_string(run.coins) + " coins · level " + std::to_string(PlayerProfile::instance().Level()) + " · " +
          std::to_string(Coins()));
}

eng::Routine RunnerTour::Achievements(int day) {
    bool tapped = false;
    const std::string head = "day " + std::to_string(day);
    bool ok = false;
    co_await OpenFromMainMenu(content::runner::kAchievementButton, "Achievements", eMenuName::Achievement, ok);
    if (failed_) co_return;
    co_await eng::WaitSeconds{kMenuSettle};
    auto* menu = dynamic_cast<Achievement::AchievementUI*>(Menu(eMenuName::Achievement));
    if (!ok || menu == nullptr) {
        Fail("the achievements did not open");
        co_return;
    }
    Achievement::AchievementController& controller = Achievement::AchievementController::instance();
    Achievement::AchievementItemUI* cell = nullptr;
    // The first achievement not completed yet is the one worked on; cells without data are passed
    // over.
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
        // Taps +1 until a step can be claimed; one that is claimable already needs no tap. The cap
        // of 30 keeps an achievement that does not get there from holding up the tour.
        for (int taps = 0; taps < 30 && !controller.CanClaim(id); ++taps) {
            co_await TapOn(FindChild(cell->gameObject(), "PlusOne"), tapped);
            if (!tapped) {
                Fail("an achievement's +1 could not be tapped");
                co_return;
            }
            co_await eng::WaitFrames{kTapFrames};
        }
        // Read before Claim, which may move the achievement on to its next step. A progress of 10
        // towards a threshold of 10 prints 10/10; the threshold prints as 0 when there is no next
        // step.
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
    co_await Leave(eMenuName::Achievement, "Close", "the achievements' Close");
}

eng::Routine RunnerTour::RateUs(int day) {
    bool tapped = false;
    bool ok = false;
    co_await OpenFromMainMenu(content::runner::kRateButton, "Rate Us", eMenuName::RateUs, ok);
    if (failed_) co_return;
    co_await eng::WaitSeconds{kMenuSettle};
    const int before = Coins();
    // The stars count from 0, so Star4 is the fifth.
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
    co_await OpenFromMainMenu(content::runner::kSettingButton, "Settings", eMenuName::Setting, ok);
    if (failed_) co_return;
    co_await eng::WaitSeconds{kMenuSettle};
    // The switch flips the setting, so starting from sound on, the settings visit of day 5 turns
    // it off and that of day 11 turns it on again.
    co_await TapOn(InMenu(eMenuName::Setting, "SoundToggle"), tapped);
    if (!tapped) {
        Fail("the sound switch could not be tapped");
        co_return;
    }
    co_await eng::WaitFrames{kTapFrames};
    Print("day " + std::to_string(day) + " · settings · sound " + (PlayerProfile::instance().IsSoundOn() ? "on" : "off"));
    co_await Leave(eMenuName::Setting, "Close", "the settings' Close");
}

eng::Routine RunnerTour::SuperPack(int day) {
    bool tapped = false;
    const std::string head = "day " + std::to_string(day);
    bool ok = false;
    co_await OpenFromMainMenu(content::runner::kSuperPackButton, "Super Pack", eMenuName::SuperPack, ok);
    if (failed_) co_return;
    co_await eng::WaitSeconds{kMenuSettle};
    PlayerProfile& profile = PlayerProfile::instance();
    // A pack bought on day 6 is found bought when its turn comes again on day 12, or when a later
    // run uses the same store.
    if (profile.IsBuySuperPack()) {
        Print(head + " · super pack · already bought");
    } else {
        const int before = Coins();
        const std::vector<int> ownedBefore = OwnedSkins();
        auto* buy = InMenu(eMenuName::SuperPack, "Buy");
        auto* button = buy != nullptr ? buy->GetComponent<eng::Button>() : nullptr;
        // A Buy that is absent or switched off is a result to print, not a problem.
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
            // The profile's flag decides whether the purchase went through, not the screen. When
            // it is not set within 3 seconds, a line says so and the tour goes on.
            co_await WaitFor([&profile] { return profile.IsBuySuperPack(); }, 3.f, ok);
            if (ok) {
                std::string skins;
                for (int id : OwnedSkins()) {
                    // Leaves the skins that came with the pack: owned {1, 2} before and {1, 2, 7}
                    // after gives 7 alone.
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
    // The menu may be gone by now, so Close is tapped only if it still shows. When it is gone, the
    // wait below has nothing to wait for.
    if (Shown(eMenuName::SuperPack)) {
        co_await TapOn(InMenu(eMenuName::SuperPack, "Close"), tapped);
        if (!tapped) Fail("the super pack's Close could not be tapped");
    }
    co_await WaitFor([] { return !Shown(eMenuName::SuperPack); }, 1.f, ok);
}

}  // namespace gorran
