#pragma once
#include "content/scenes/CasualData.h"
#include "engine/core/Behaviour.h"
#include "engine/events/GameEvent.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/shop/ChangeSkinEvent.h"

// The game the casual menus wrap, until the lane runner lands: it hears play, runs for a few
// seconds of game time paying a coin a second (as the runner's collectables would), then wins
// (one level more) or loses by a draw of the shared random stream, and raises win or lose.
namespace content::casual {

class RunnerStandIn : public eng::Behaviour {
public:
    eng::Ref<eng::GameEvent<>> playEvent, winEvent, loseEvent;
    eng::Ref<StandInData> data;
    eng::Ref<eng::Text> status;      // what the run is doing
    eng::Ref<eng::Image> progress;   // how far it is
    eng::Ref<eng::Transform> player; // moves up the track as the run goes
    eng::Ref<eng::Text> winResult;   // the win menu's line about the run
    eng::Ref<eng::Text> loseResult;  // the lose menu's

    // Back to the start, ready for the next level (the win and lose menus' Continue).
    void ResetLevel();
    [[nodiscard]] bool running() const { return running_; }
    [[nodiscard]] int runs() const { return runs_; }
    // The last finished run: coins it paid and whether it was won.
    [[nodiscard]] int lastCoins() const { return lastCoins_; }
    [[nodiscard]] bool lastWon() const { return lastWon_; }

protected:
    // The event assets are set.
    void Awake() override;

private:
    [[nodiscard]] eng::Routine Run();
    void Show(float fraction, const std::string& text);

    bool running_ = false;
    int runs_ = 0;
    int lastCoins_ = 0;
    bool lastWon_ = false;
    float startY_ = 0.f;
};

// "Level n" of the profile, kept current.
class ProfileLevelLabel : public eng::Behaviour {
public:
    eng::Ref<eng::Text> text;

protected:
    void Update() override;

private:
    int shown_ = -1;
};

// A model of the player in the skin's colour: the runner's player on the track, or the shop's
// preview. It hears one change-skin event and starts in the equipped skin's colour.
class SkinPreview : public eng::Behaviour {
public:
    eng::Ref<VosselCore::CasualGame::Shop::ChangeSkinEvent> changeSkinEvent;
    eng::Ref<eng::Image> model;

protected:
    void Awake() override;
    // The registry is set: the equipped skin's colour.
    void Start() override;
};

}  // namespace content::casual
