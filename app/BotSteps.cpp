/*
 * Supplies the bot's menu errands: claiming the daily quest, spending on evolution or upgrades,
 * and closing the rating prompt. Wanted says whether an errand is worth starting, and Run is then
 * called again and again, doing a little each time, until it returns true. Since a tap shows its
 * effect only later, a step taps in one call and checks the screen or the player data in a
 * following one. The card and Zombie Rush steps come from elsewhere and are only put in order
 * here.
 */
#include "app/BotSteps.h"

#include "app/ProgressionSteps.h"

#include <optional>

#include "app/Options.h"
#include "battle/PlayerPersistentData.h"
#include "content/drive/MenuLook.h"
#include "content/drive/Taps.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "screens/DailyQuest.h"
#include "screens/EvolutionPane.h"
#include "screens/MenuPane_GridEvent.h"
#include "screens/MenuProgress.h"
#include "screens/QuestItem.h"
#include "screens/RateUs.h"
#include "screens/TimeLineChart.h"
#include "screens/TravelAnim.h"
#include "screens/UIManager.h"
#include "screens/UpgradesPane.h"

namespace gorran {
namespace {

// The menu's screens and bar, read and tapped the way a finger does.
using namespace content::drive;
using options::PrintLine;

bool Shown(const eng::Ref<eng::GameObject>& obj) { return obj && obj->activeInHierarchy(); }

// --- the rating prompt -----------------------------------------------------------------------

// It opens by itself now and then; the bot waits for its close button (shown 1.25 s after the
// prompt opens) and goes on.
class CloseRatingPrompt final : public BotStep {
public:
    const char* name() const override { return "the rating prompt"; }
    bool Wanted() override { return ScreenOpen(Screens::RateUs); }
    bool Run() override {
        // Completion is judged by the screen having gone, not by the tap, so a tap that misses is
        // simply repeated on the next call.
        if (!ScreenOpen(Screens::RateUs)) {
            PrintLine("rating prompt · closed");
            return true;
        }
        auto* rate = Ui()->screen(Screens::RateUs)->GetComponent<RateUs>();
        if (rate != nullptr && Shown(rate->backBtn)) Tap(*rate->backBtn);
        return false;
    }
};

// --- the daily quest -------------------------------------------------------------------------

class ClaimQuest final : public BotStep {
public:
    const char* name() const override { return "the daily quest"; }
    bool Wanted() override {
        DailyQuest* quest = DailyQuest::Instance();
        return quest != nullptr && quest->item && quest->item->isDone && content::drive::Reachable(quest->item->gameObject());
    }
    bool Run() override {
        PlayerPersistentData* data = PlayerPersistentData::Instance();
        DailyQuest* quest = DailyQuest::Instance();
        if (data == nullptr) return true;
        if (!number_) {
            if (quest == nullptr || !quest->item || !quest->item->dataQuest) return true;
            // The reward number and the gem balance are kept from before the tap. A changed number
            // later proves the claim, and the difference in gems gives the amount to print.
            number_ = data->DailyQuestReward();
            gems_ = quest->item->dataQuest->gold;
            gemsBefore_ = data->CurrentGem();
            return !Tap(quest->item->gameObject());
        }
        if (data->DailyQuestReward() == *number_) return ++waited_ > kPatienceFrames;
        // The printed number is the one from before the claim: going from 2 to 3 prints "daily 2/5
        // claimed".
        PrintLine("quest · daily " + std::to_string(*number_) + "/5 claimed · " +
            (data->CurrentGem() - gemsBefore_).ToString() + " gems");
        number_.reset();
        return true;
    }

private:
    static constexpr int kPatienceFrames = 10;
    std::optional<int> number_;
    int gems_ = 0;
    int waited_ = 0;
    eng::BigInteger gemsBefore_;
};

// --- the upgrades screen ---------------------------------------------------------------------

// Evolves or travels when that is allowed; else buys the cheaper affordable upgrade, again
// and again, until neither is affordable; then back to the battle screen.
class Upgrade final : public BotStep {
public:
    const char* name() const override { return "the upgrades screen"; }

    // An allowed evolution is reason enough to open the screen, whatever the upgrades cost.
    // Otherwise at least one upgrade must be affordable, so the bot does not open the screen for
    // nothing.
    bool Wanted() override {
        MenuPane_GridEvent* bar = Bar();
        if (bar == nullptr || Shown(bar->upgradeLock) || BarButton(Screens::Upgrades) == nullptr) return false;
        if (EvolutionPane::HasEvolutionAvailable()) return true;
        return Cheaper() != nullptr;
    }

    // Each call works on one phase, and a phase that only waits or taps returns false to be called
    // again. The usual path is Open, Settle, then either Evolve and CloseChart or Buy, and last
    // Back.
    bool Run() override {
        switch (phase_) {
            case Phase::Open: return OpenScreen();
            case Phase::Settle:
                // The panes refresh two frames after they open.
                if (++frames_ < kSettleFrames) return false;
                // Decided only after settling, on the third call, because the panes are not up to
                // date before that.
                phase_ = EvolutionPane::HasEvolutionAvailable() ? Phase::Evolve : Phase::Buy;
                return false;
            case Phase::Evolve: return Evolve();
            case Phase::CloseChart: return CloseChart();
            case Phase::Buy: return Buy();
            case Phase::Back: return Back();
        }
        return true;
    }

private:
    enum class Phase { Open, Settle, Evolve, CloseChart, Buy, Back };
    static constexpr int kSettleFrames = 3;

    static UpgradesPane* Pane() {
        UIScreen* s = Ui() != nullptr ? Ui()->screen(Screens::Upgrades) : nullptr;
        // Wanted needs the pane while the upgrades screen may still be closed, so inactive objects
        // are included in the search. Buy and Evolve test for themselves whether their pane is
        // active.
        return s != nullptr ? s->GetComponentInChildren<UpgradesPane>(true) : nullptr;
    }
    static EvolutionPane* Evolution() {
        UIScreen* s = Ui() != nullptr ? Ui()->screen(Screens::Upgrades) : nullptr;
        return s != nullptr ? s->GetComponentInChildren<EvolutionPane>(true) : nullptr;
    }

    // The button of the cheaper upgrade the coins cover (food on a tie), or null.
    static eng::GameObject* Cheaper() {
        PlayerPersistentData* data = PlayerPersistentData::Instance();
        UpgradesPane* pane = Pane();
        if (data == nullptr || pane == nullptr || !pane->unlockFoodBtn || !pane->unlockBaseBtn) return nullptr;
        const auto food = MenuProgress::Price(data->CoinUpgradeFood(), "Coin Upgrade Food");
        const auto base = MenuProgress::Price(data->CoinUpgradeBase(), "Coin Upgrade Base");
        const bool foodOk = data->coin >= food;
        const bool baseOk = data->coin >= base;
        // With 100 coins, food at 40 and base at 30 picks base, and 40 against 40 picks food. If
        // food costs 120, it is out of reach and base at 30 is taken.
        if (foodOk && (!baseOk || food <= base)) return &pane->unlockFoodBtn->gameObject();
        if (baseOk) return &pane->unlockBaseBtn->gameObject();
        return nullptr;
    }

    bool OpenScreen() {
        if (ScreenOpen(Screens::Upgrades)) {
            phase_ = Phase::Settle;
            frames_ = 0;
            // The balance is read before the first purchase; Buy subtracts the later one from it
            // to report the coins spent.
            coinsBefore_ = PlayerPersistentData::Instance()->CurrentCoin();
            return false;
        }
        if (eng::GameObject* entry = BarButton(Screens::Upgrades)) Tap(*entry);
        return false;
    }

    bool Evolve() {
        EvolutionPane* evolution = Evolution();
        if (evolution == nullptr) return true;
        if (!evolution->gameObject().activeInHierarchy()) {
            // The tab bar lands on the evolution tab by itself while one is allowed.
            if (eng::GameObject* tab = FindChild(Ui()->screen(Screens::Upgrades)->gameObject(), "EvolutionTab")) Tap(*tab);
            return false;
        }
        // Travel takes precedence when its button shows; the evolve button is considered only
        // otherwise.
        const bool travel = Shown(evolution->travelBtn);
        eng::GameObject* button = travel ? evolution->travelBtn.Get() : evolution->evolveBtn.Get();
        if (button == nullptr || !button->activeInHierarchy()) {
            // Evolution was allowed but offers no visible button, so the coins go to upgrades
            // instead of the step waiting here.
            phase_ = Phase::Buy;
            return false;
        }
        // The phase moves on only when the tap went through. The kind is stored now because the
        // closing line is printed later, when the buttons may have changed.
        if (Tap(*button)) {
            travelled_ = travel;
            phase_ = Phase::CloseChart;
        }
        return false;
    }

    bool CloseChart() {
        TimeLineChart* chart = eng::FindObjectOfType<TimeLineChart>();
        TravelAnim* missile = eng::FindObjectOfType<TravelAnim>();
        if (chart == nullptr) {
            // The missile flies over the chart; it is done when it has gone.
            if (missile != nullptr) return false;
            PlayerPersistentData* data = PlayerPersistentData::Instance();
            PrintLine(std::string(travelled_ ? "travel" : "evolve") + " · timeline " + std::to_string(data->TimeLine()) +
                " stage " + std::to_string(data->GetBattleinTimeLine()));
            // Goes back without passing through Buy, so upgrades after an evolution wait for the
            // next round of menu steps.
            phase_ = Phase::Back;
            return false;
        }
        if (eng::GameObject* close = FindChild(chart->gameObject(), "Close")) Tap(*close);
        return false;
    }

    bool Buy() {
        UpgradesPane* pane = Pane();
        if (pane == nullptr) return true;
        if (!pane->gameObject().activeInHierarchy()) {
            if (eng::GameObject* tab = FindChild(Ui()->screen(Screens::Upgrades)->gameObject(), "UpgradesTab")) Tap(*tab);
            return false;
        }
        // One purchase per frame at most: each tap is a press and its release.
        if (eng::GameObject* button = Cheaper()) {
            // Cheaper returns just the button, so comparing it with the food button tells which of
            // the two counters to raise.
            const bool food = button == &pane->unlockFoodBtn->gameObject();
            if (Tap(*button)) ++(food ? foods_ : bases_);
            return false;
        }
        // Reached once nothing more is affordable. Without a purchase no line is printed.
        if (foods_ + bases_ > 0) {
            PlayerPersistentData* data = PlayerPersistentData::Instance();
            PrintLine("upgrades · food ×" + std::to_string(foods_) + " · base ×" + std::to_string(bases_) + " · " +
                (coinsBefore_ - data->CurrentCoin()).ToString() + " coins spent");
        }
        phase_ = Phase::Back;
        return false;
    }

    bool Back() {
        // The same step object serves every menu visit, so it is put back to its fresh state here.
        // Otherwise the next visit would start in Back and carry over the old counts.
        if (ScreenOpen(Screens::Battle)) {
            *this = Upgrade();
            return true;
        }
        if (eng::GameObject* entry = BarButton(Screens::Battle)) Tap(*entry);
        return false;
    }

    Phase phase_ = Phase::Open;
    int frames_ = 0;
    int foods_ = 0;
    int bases_ = 0;
    bool travelled_ = false;
    eng::BigInteger coinsBefore_;
};

}  // namespace

// The bot walks the steps in this order, with the quest claimed before the upgrades are
// considered. It keeps the objects for the whole run, so what a step remembers lasts beyond one
// visit.
std::vector<std::unique_ptr<BotStep>> MenuSteps() {
    std::vector<std::unique_ptr<BotStep>> steps;
    steps.push_back(std::make_unique<ClaimQuest>());
    steps.push_back(std::make_unique<Upgrade>());
    steps.push_back(CardsStep());
    steps.push_back(ZombieRushStep());
    return steps;
}

std::unique_ptr<BotStep> RatingPromptStep() { return std::make_unique<CloseRatingPrompt>(); }

}  // namespace gorran
