#pragma once
#include "engine/events/GameEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "runner/effects/CheerPhraseController.h"

// What the casual menus show of a run of the lane runner: how far it has gone, its coins, and
// the result on the win and lose menus. Content of scene "Runner".
namespace content::runner {

struct RunResult {
    bool won = false;
    float seconds = 0.f;  // of game time, from the play event to the verdict
    int coins = 0;
    int level = 0;
};

class RunHud : public eng::Behaviour {
public:
    // Every this many coins of a run, a cheer.
    static constexpr int kCoinsPerCheer = 5;
    // How long a cheer stays on screen, in seconds of game time.
    static constexpr float kCheerSeconds = 1.2f;

    eng::Ref<eng::GameEvent<>> playEvent, winEvent, loseEvent;
    eng::Ref<eng::Text> status;
    eng::Ref<eng::Image> progress;
    eng::Ref<eng::Text> winResult, loseResult;
    eng::Ref<CheerPhraseController> cheer;

    [[nodiscard]] bool running() const { return running_; }
    [[nodiscard]] int runs() const { return runs_; }
    [[nodiscard]] const RunResult& lastRun() const { return last_; }
    [[nodiscard]] int coinsThisRun() const;

protected:
    // The events are set.
    void Awake() override;
    void Update() override;

private:
    void Begin();
    void End(bool won);
    void ClearCheer();

    bool running_ = false;
    bool held_ = false;
    int runs_ = 0;
    int startCoins_ = 0;
    int cheered_ = 0;
    float cheerUntil_ = -1.f;  // game time at which the cheer shown goes, or -1
    int shownCoins_ = -1;
    float startTime_ = 0.f;
    int level_ = 0;
    RunResult last_;
};

}  // namespace content::runner
