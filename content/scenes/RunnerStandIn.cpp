/*
 * Plays a simulated run in place of real gameplay: a timed routine pays coins each second, moves
 * the player up and then draws a win or a loss at random. The play event starts it, and the win or
 * lose event reports the end. Two small components follow the profile, one showing the level and
 * one colouring a model with the equipped skin.
 */
#include "content/scenes/RunnerStandIn.h"

#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "framework/data/GameDataHolder.h"
#include "framework/save/PlayerProfile.h"

namespace content::casual {

using VosselCore::PlayerProfile;

namespace {
constexpr float kClimb = 450.f;  // how far up the track a whole run takes the player
}  // namespace

void RunnerStandIn::Awake() {
    // Taken once as the base for every later position, so repeated runs do not add up their
    // climbs.
    if (player) startY_ = player->localPosition().y;
    if (playEvent) {
        playEvent->AddListener(this, [this] {
            // A play event during a run is ignored; a second routine would pay coins twice.
            if (!running_) StartRoutine(Run());
        });
    }
    Show(0.f, "Tap Play to run");
}

void RunnerStandIn::Show(float fraction, const std::string& text) {
    if (status) status->SetText(text);
    if (progress) progress->SetFillAmount(fraction);
    if (player) {
        eng::Vector3 p = player->localPosition();
        // Set from the base, not added to the current height: a fraction of 0.4 puts the player
        // 180 above the start.
        p.y = startY_ + kClimb * fraction;
        player->SetLocalPosition(p);
    }
}

eng::Routine RunnerStandIn::Run() {
    running_ = true;
    ++runs_;
    // Without data a run lasts 5 seconds at 1 coin each.
    const int seconds = data ? data->seconds : 5;
    const int perSecond = data ? data->coinsPerSecond : 1;
    int coins = 0;
    Show(0.f, "Running...");
    for (int s = 1; s <= seconds; ++s) {
        co_await eng::WaitSeconds{1.f};
        // Paid as the run goes, so a lost run keeps its coins; the local sum only feeds the texts.
        PlayerProfile::instance().AddCoin(perSecond);
        coins += perSecond;
        Show(static_cast<float>(s) / static_cast<float>(seconds), "Running... +" + std::to_string(coins) + " coins");
    }
    const bool won = eng::Random::value() < (data ? data->winChance : 0.5f);
    lastCoins_ = coins;
    lastWon_ = won;
    // Cleared before the events are raised, so a listener may start the next run at once.
    running_ = false;
    const std::string line = "+" + std::to_string(coins) + " coins";
    if (winResult) winResult->SetText(line);
    if (loseResult) loseResult->SetText(line + ", level not finished");
    if (won) {
        PlayerProfile& profile = PlayerProfile::instance();
        // The level advances before the win event, so its listeners already read the new one.
        profile.SetLevel(profile.Level() + 1);
        Show(1.f, "Level complete!");
        if (winEvent) winEvent->Raise();
    } else {
        Show(1.f, "Hit an obstacle");
        if (loseEvent) loseEvent->Raise();
    }
}

void RunnerStandIn::ResetLevel() { Show(0.f, "Tap Play to run"); }

void ProfileLevelLabel::Update() {
    const int level = PlayerProfile::instance().Level();
    // Polled every frame, but the text is rewritten only on a change.
    if (level == shown_ || !text) return;
    shown_ = level;
    text->SetText("Level " + std::to_string(level));
}

void SkinPreview::Awake() {
    if (changeSkinEvent) {
        changeSkinEvent->AddListener(this, [this](eng::Color c) {
            if (model) model->SetColor(c);
        });
    }
}

void SkinPreview::Start() {
    const int equipped = PlayerProfile::instance().GetSkinEquipped();
    // Needs a GameDataHolder in the scene by now; an unknown skin id leaves the model's colour as
    // it was.
    if (auto* skin = VosselCore::CasualGame::Data::GameDataHolder::instance()->GetSkin(equipped); skin && model) {
        model->SetColor(skin->SkinColor());
    }
}

}  // namespace content::casual
