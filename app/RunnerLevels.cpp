/*
 * Plays a given number of levels in one visit and shops between them. The main routine opens the
 * scene, takes the daily reward when it is offered, then alternates a run by the pilot with a trip
 * to the shop, so coins won in one level can pay for a skin worn in the next. The steps are
 * awaited in turn and a recorded problem ends the loop; `finished_` is set on both ways out
 * because the headless loop waits for it.
 */
#include "app/RunnerLevels.h"

#include <cstdio>

#include "app/BotKit.h"
#include "app/RunnerPilot.h"
#include "framework/data/GameDataHolder.h"
#include "framework/save/PlayerProfile.h"
#include "framework/shop/ShopUI.h"
#include "framework/ui/UIController.h"

namespace gorran {

using namespace VosselCore::CasualGame;
using namespace bot;
using VosselCore::PlayerProfile;

void RunnerLevels::Start() { StartBot(Play()); }

eng::Routine RunnerLevels::Play() {
    co_await OpenRunner();
    if (failed_) {
        finished_ = true;
        co_return;
    }
    co_await DailyReward();
    for (int i = 1; i <= def.levels && !failed_; ++i) {
        // Read before the run: the line names the skin the level was started in.
        const int skin = PlayerProfile::instance().GetSkinEquipped();
        pilot::RunOutcome run;
        std::string problem;
        co_await pilot::PlayRun(run, problem);
        if (!problem.empty()) {
            Fail(problem);
            break;
        }
        char line[128];
        std::snprintf(line, sizeof line, "level %d · %s in %.1f s · %d coins · skin %d", run.level, run.won ? "won" : "lost",
                      static_cast<double>(run.seconds), run.coins, skin);
        Print(line);
        // Nothing is bought after the last level, as no run would follow: 3 levels give two
        // chances to shop.
        if (i < def.levels) co_await VisitShop();
    }
    if (!failed_) PrintStored({"Coin", "Level", "EquippedSkinId", "SkinObtainIds"});
    finished_ = true;
}

eng::Routine RunnerLevels::DailyReward() {
    DailyClaim claim;
    co_await ClaimDaily(claim);
    if (!claim.offered || failed_) co_return;
    // Returns quietly after its wait when no popup came, which is the case handled next.
    co_await ClaimPopup();
    if (failed_) co_return;
    // A finished calendar offers nothing to claim: the menu is left with Later.
    if (Shown(eMenuName::DailyReward)) {
        bool tapped = false;
        bool ok = false;
        co_await TapOn(InMenu(eMenuName::DailyReward, "Later"), tapped);
        co_await WaitFor([] { return !Shown(eMenuName::DailyReward); }, 1.f, ok);
    }
    Print("daily reward · day " + std::to_string(claim.day) + " · +" + std::to_string(Coins() - claim.coinsBefore) +
          " coins · " + std::to_string(Coins()));
}

eng::Routine RunnerLevels::VisitShop() {
    PlayerProfile& profile = PlayerProfile::instance();
    // The shop is visited only when it has a skin for the coins there are.
    bool affordable = false;
    // Decided from the game data, before the shop is opened; a price equal to the coins is enough.
    for (const auto& skin : Data::GameDataHolder::instance()->skins) {
        if (skin && !skin->IsBanned && !profile.CheckSkinObtain(skin->ID()) && skin->coinPrice <= profile.Coin()) affordable = true;
    }
    if (!affordable) co_return;
    Shop::ShopUI* menu = nullptr;
    co_await OpenShop(menu);
    if (menu == nullptr) co_return;
    if (Shop::ShopSkin_Item* cheapest = CheapestAffordable(*menu)) {
        const auto* skin = dynamic_cast<Shop::SkinData*>(cheapest->info());
        // Copied before the purchase, for the line printed after it.
        const std::string name = skin->Name;
        const int price = skin->coinPrice;
        const int id = skin->ID();
        co_await BuySkin(*cheapest);
        if (failed_) co_return;
        // Bought is not worn: a tap on the cell wears it.
        bool tapped = false;
        // A tap without effect is not a problem: the line then says `not worn`, from the equipped
        // id compared with the bought one.
        co_await TapOn(&cheapest->gameObject(), tapped);
        co_await eng::WaitFrames{kTapFrames};
        Print("shop · bought " + name + " for " + std::to_string(price) + " · skin " + std::to_string(profile.GetSkinEquipped()) +
              (profile.GetSkinEquipped() == id ? " worn" : " not worn") + " · " + std::to_string(Coins()) + " coins left");
    }
    co_await Leave(eMenuName::Shop, "Back", "the shop's Back");
}

}  // namespace gorran
