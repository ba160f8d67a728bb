#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/BotSteps.h"

#include "engine/util/BigInteger.h"

namespace gorran {

struct AutopilotDef {
    int battles = 3;
    // A battle that has no verdict after this much game time stops the run.
    float maxBattleSeconds = 900.f;
};

struct BattleReport {
    int timeline = 0;
    int stage = 0;
    int enemyBattle = 0;
    bool won = false;
    float seconds = 0.f;
    int unitsSummoned = 0;
    eng::BigInteger coinsBanked;
    // "" when the bot did not ask; else "+N", "not ready" or "closed early".
    std::string foodAd;
    // "" when the bot did not ask; else "watched" (the coins were doubled), "not ready" or "closed early".
    std::string doubleAd;
};

// What the services did over the run, for the closing line.
struct AdTally {
    int rewardedAsked = 0;
    int rewardedWatched = 0;
    int interstitials = 0;
    int appOpen = 0;
    int events = 0;
    int sent = 0;
};

// A bot that plays through the real UI, the way a finger would. Between battles it takes the
// menu steps (BotSteps.h: a done quest, the upgrades, the cards, a Zombie Rush run), each
// printing a line, and wherever the rating prompt opens it closes it first;
// then it taps Fight on the battle screen; during the battle it taps the dearest unit button the food in hand pays for, at most
// once every half second of game time, and the food-ad button once; when a result popup shows
// it waits a second, taps "x2 Coins (Ad)" and, unless the doubled coins are banked, Collect.
// On the services' screen it answers the consent form with Consent and closes an ad as soon as
// Close is offered (a purchase dialog it cancels). It only queues pointer events: the engine's
// frame does the rest. Each line it prints goes to `out`.
//
// Every wait has a patience in game time: a menu step its own, a battle maxBattleSeconds, and
// the waits between (for the scene "Main", the services' screen, Fight, the result popup, the
// menu's reload) theirs. A wait that outlasts it stops the run, and problem() names what the
// bot waited for: "stuck at the battle screen's Fight for 60 s".
class Autopilot {
public:
    explicit Autopilot(AutopilotDef def) : def_(def), steps_(MenuSteps()), prompt_(RatingPromptStep()) {}

    // Looks at the scene and queues at most one tap for the next frame.
    void BeforeFrame();
    [[nodiscard]] bool Finished() const { return finished_; }
    [[nodiscard]] const std::vector<BattleReport>& reports() const { return reports_; }
    // Why the run stopped early, "" when it played every battle.
    [[nodiscard]] const std::string& problem() const { return problem_; }
    [[nodiscard]] AdTally Tally() const;

private:
    enum class State { Menu, Battle, Result, Reloading };
    enum class AdAsk { None, Asked, Open };
    void InMenu();
    void InBattle();
    void AtResult();
    // Taps the services' screen when it shows; true when it did (or has to wait there).
    bool OnServicesScreen();
    void ReportConsent();
    // How the ad asked for last frame went: "" while it is still undecided.
    std::string FollowAd(AdAsk& ask);

    void Look();
    // The menu steps of this visit of the menu; false while one is still running.
    bool MenuStepsDone();
    // Takes the rating prompt's step while the prompt shows; true while it does.
    bool ClosingPrompt();
    // When the wait for `what`, begun at `since`, has outlasted `seconds`: stops the run with
    // it named, and true.
    bool GaveUp(const std::string& what, float since, float seconds);

    AutopilotDef def_;
    std::vector<std::unique_ptr<BotStep>> steps_;
    size_t step_ = 0;         // the menu step under way, or the next to ask
    bool stepRunning_ = false;
    float stepStart_ = 0.f;
    std::unique_ptr<BotStep> prompt_;
    bool promptRunning_ = false;
    float promptStart_ = 0.f;
    // The start of each wait between the steps and battles, -1 while the bot is not waiting.
    float sceneSince_ = -1.f;     // for the scene "Main"
    float servicesSince_ = -1.f;  // for the services' screen to go
    float fightSince_ = -1.f;     // for a Fight that starts a battle, once the steps are done
    float reloadSince_ = -1.f;    // for the menu after the result
    State state_ = State::Menu;
    std::vector<BattleReport> reports_;
    BattleReport current_;
    eng::BigInteger coinsBefore_;
    float battleStart_ = 0.f;
    float nextSummon_ = 0.f;
    float resultSeen_ = -1.f;
    int lastFood_ = 0;
    bool finished_ = false;
    std::string problem_;
    bool consentReported_ = false;
    bool foodAdTried_ = false;
    AdAsk foodAsk_ = AdAsk::None;
    AdAsk doubleAsk_ = AdAsk::None;
    bool doubleTried_ = false;
    int shownBefore_ = 0, completedBefore_ = 0;
    int rewardedAsked_ = 0;
    int foodAdsGranted_ = 0;
};

std::string FormatReport(int index, const BattleReport& r);
std::string FormatTally(const AdTally& t);

}  // namespace gorran
