#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/util/DateTime.h"
#include "framework/ui/MenuName.h"

namespace VosselCore::CasualGame::Shop {
class ShopUI;
class ShopSkin_Item;
}  // namespace VosselCore::CasualGame::Shop

namespace gorran {

// What the two bots of `gorran runner` share: their transcript and the stop they report, and
// the steps both take through the casual menus (the reward popups, the daily reward, the skin
// shop). A bot is a component on an object that survives the scene loads; it only queues
// pointer events and reads what the screen shows.
class RunnerBot : public eng::Behaviour {
public:
    // Where each line goes as soon as it is made (the transcript is kept as well).
    std::function<void(const std::string&)> print;

    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] const std::vector<std::string>& transcript() const { return transcript_; }
    // Why the bot stopped early; "" when it went to the end.
    [[nodiscard]] const std::string& problem() const { return problem_; }

protected:
    using eMenuName = VosselCore::CasualGame::UI::eMenuName;

    // What a tap on the daily reward's Claim left to do.
    struct DailyClaim {
        bool offered = false;  // the daily reward showed
        int coinsBefore = 0;
        int day = 0;  // the calendar's day being claimed
    };

    // Starts the bot's routine; an exception that ends it stops the bot with a line that names
    // it, and the run ends.
    void StartBot(eng::Routine body);
    void Print(const std::string& line);
    // The first problem is the one kept.
    void Fail(const std::string& why);
    // `stored · Coin 120 · Level 3 · …`: the stored slots of those keys, "(none)" for a missing one.
    void PrintStored(std::initializer_list<const char*> keys);

    // Loads the runner's scene and waits for its main menu.
    [[nodiscard]] eng::Routine OpenRunner();
    // Taps that button of the main menu (`label` names it in the problem) and waits, a second at
    // the most, for `menu` to show; `shown` says whether it did.
    [[nodiscard]] eng::Routine OpenFromMainMenu(const char* button, const char* label, eMenuName menu, bool& shown);
    // Taps the menu's `button` and waits, a second at the most, for the menu to close; `label`
    // names it in the problem.
    [[nodiscard]] eng::Routine Leave(eMenuName menu, const char* button, const char* label);
    // Taps the claim button of whichever reward popup shows, and waits until it has closed. With
    // `x5`, a token popup that offers it is claimed five times for a rewarded ad first; `how`
    // then says how the ad went ("" when no x5 was tried).
    [[nodiscard]] eng::Routine ClaimPopup(bool x5 = false, std::string* how = nullptr);
    // Taps the daily reward's Claim when the menu is offered; its popup is left to the caller.
    [[nodiscard]] eng::Routine ClaimDaily(DailyClaim& claim);
    // Opens the skin shop from the main menu; `menu` is null when it did not open.
    [[nodiscard]] eng::Routine OpenShop(VosselCore::CasualGame::Shop::ShopUI*& menu);
    // Buys the skin of that cell and claims its popup.
    [[nodiscard]] eng::Routine BuySkin(VosselCore::CasualGame::Shop::ShopSkin_Item& cell);

    bool finished_ = false;
    bool failed_ = false;

private:
    std::vector<std::string> transcript_;
    std::string problem_;
};

namespace bot {

[[nodiscard]] int Coins();
// Sets the wall clock to the local time `local` now, running on with the simulated frames; it
// stops at the calendar's last millisecond rather than run past it.
void StartWallClock(const eng::DateTime& local);
// The shop's cheapest skin not owned yet that the coins pay for; null when there is none.
// `anyLeft`, when given, says whether any skin is not owned yet.
[[nodiscard]] VosselCore::CasualGame::Shop::ShopSkin_Item* CheapestAffordable(VosselCore::CasualGame::Shop::ShopUI& menu,
                                                                              bool* anyLeft = nullptr);

}  // namespace bot
}  // namespace gorran
