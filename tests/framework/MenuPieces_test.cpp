// The small pieces of the menus: menu audio, the coin counter, notices, the two buttons, the
// settings and the rating prompt.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/SoundConfig.h"
#include "framework/rate/RateUsUI.h"
#include "framework/ui/CoinView.h"
#include "framework/ui/ExtendButton.h"
#include "framework/ui/NoticeController.h"
#include "framework/ui/SettingUI.h"
#include "services/FerrowBridge.h"
#include "tests/framework/CasualWorld.h"
#include "tests/support/Pointer.h"

namespace casual_test {
namespace {

using Audio::AudioController;
using Audio::eGameplaySound;
using Audio::eUISound;
using eng::LogLevel;
using UI::eMenuName;

// --- menu audio --------------------------------------------------------------------------------

// One gameplay sound type for the rate limit (the game defines none yet).
constexpr auto kStep = static_cast<eGameplaySound>(7);

// Stands in for anything in the game that makes gameplay sounds. It passes itself along with each
// request so the controller can reach its source, and StopSound only counts, so a test sees that
// it was asked to stop without anything being stopped.
class Emitter : public eng::Behaviour, public Audio::IAudioEmitter<eGameplaySound> {
public:
    // This must be set before the first PlaySound, because Source() hands it out as it is.
    // MakeEmitter does that.
    eng::Ref<eng::AudioSource> source;
    int stops = 0;
    void PlaySound(eGameplaySound type) override { AudioController::instance()->PlaySound(this, type); }
    eng::AudioSource* Source() override { return source.Get(); }
    void StopSound() override { ++stops; }
};

// Builds a registry with known sounds and one controller. Every request goes through that
// controller, and the tests read the outcome from the audio system's list of played sounds, from
// the sources' flags and from the stored profile.
class MenuAudio : public CasualWorld {
protected:
    MenuAudio() {
        auto* config = eng::CreateAsset<Audio::SoundConfig>();
        // Only these two interface sounds have a clip. The tests rely on that: two sources are
        // expected after initialisation, and other types such as DailyRewardPanelOn must stay
        // silent.
        config->uiSounds = {{eUISound::ButtonClick, eng::AudioClip::Create("Click", 0.1f)},
                            {eUISound::LuckySpin, eng::AudioClip::Create("Wheel", 4.f)}};
        // The last value is the rate limit in plays per second: 4 means that two steps must be at
        // least 0.25 s apart.
        config->gameplaySounds = {{kStep, eng::AudioClip::Create("Step", 0.05f), 4.f}};
        registry().soundConfig = config;
        audio = eng::GameObject::Create("AudioController")->AddComponent<AudioController>();
    }
    // Returns the audio system's own list by reference, so each call also sees the sounds played
    // since the last one.
    [[nodiscard]] const std::vector<eng::PlayedSound>& Played() { return engine().Get<eng::AudioSystem>().Played(); }
    Emitter* MakeEmitter() {
        auto* e = eng::GameObject::Create("Emitter")->AddComponent<Emitter>();
        e->source = e->gameObject().AddComponent<eng::AudioSource>();
        // Keeps the source from starting by itself, so that what it plays comes from a PlaySound
        // request.
        e->source->playOnAwake = false;
        return e;
    }
    AudioController* audio = nullptr;
};

// The last argument of PlaySound is the loop flag. The refused requests are all judged by one
// count at the end: it stays at 1 only if none of them added an entry.
TEST_F(MenuAudio, InterfaceSoundsInitialiseOnTheFirstRequestAndFollowTheSwitch) {
    EXPECT_FALSE(audio->IsInitialized());
    audio->PlaySound(eUISound::ButtonClick, false);
    EXPECT_TRUE(audio->IsInitialized());
    EXPECT_EQ(audio->uiSources.size(), 2u);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].clip, "Click");
    EXPECT_TRUE(Played()[0].oneShot);
    audio->PlaySound(eUISound::DailyRewardPanelOn, false);  // no clip configured
    audio->PlaySound(eUISound::Count, false);
    // The switch is changed on the profile and not through SetSound, so PlaySound has to consult
    // the profile at each request; muted sources alone would not explain the silence. It comes
    // last because it would hide the result of the two requests above.
    profile().SetIsSoundOn(false);
    audio->PlaySound(eUISound::ButtonClick, false);
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(MenuAudio, ALoopRestartsItsClipAndALaterOneShotClearsTheLoop) {
    audio->PlaySound(eUISound::LuckySpin, true);
    // The sources are created by the first request, so this lookup must follow a PlaySound; at()
    // throws if the type has no source.
    eng::AudioSource* source = audio->uiSources.at(eUISound::LuckySpin).Get();
    EXPECT_TRUE(source->loop);
    EXPECT_TRUE(source->isPlaying());
    // Both requests use the same source for this type. If the flag stayed set, the wheel sound
    // would go on repeating after a request for a single play.
    audio->PlaySound(eUISound::LuckySpin, false);
    EXPECT_FALSE(source->loop);
    // The source is still playing at this point, since the wheel clip lasts 4 s and no time has
    // passed, so the stop has something to end.
    audio->StopSound(eUISound::LuckySpin);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(MenuAudio, SetSoundMutesEverySourceAndWritesTheSwitch) {
    Emitter* e = MakeEmitter();
    // Moves the clock past the first quarter second, in which a request for kStep is dropped by
    // its rate limit.
    RunFor(1.f);
    // This request makes the emitter known to the controller. SetSound and StopAllGameplaySound
    // below can reach it only after that, while the interface sources are in the controller's own
    // map.
    e->PlaySound(kStep);
    audio->PlaySound(eUISound::ButtonClick, false);
    audio->SetSound(false);
    for (const auto& [type, source] : audio->uiSources) EXPECT_TRUE(source->mute);
    EXPECT_TRUE(e->source->mute);
    // The switch is stored as the text "False", so SetSound has to write the profile as well as
    // mute the sources.
    EXPECT_EQ(Stored("IsSoundOn"), "False");
    audio->SetSound(true);
    EXPECT_FALSE(e->source->mute);
    // Reaches the emitters through StopSound, which this Emitter only counts. One play and one
    // stop give exactly 1.
    audio->StopAllGameplaySound();
    EXPECT_EQ(e->stops, 1);
}

// At 4 plays a second: requests at 1.00, 1.20 and 1.26 s play at 1.00 and 1.26 only.
TEST_F(MenuAudio, AGameplaySoundKeepsToItsRateAndItsEmitterIsListedOnce) {
    Emitter* e = MakeEmitter();
    // Sets the game clock directly, in microseconds, and runs no frames, so the gaps between
    // requests do not depend on the frame length.
    auto playAt = [&](float t) {
        engine().clock().gameMicros = static_cast<int64_t>(static_cast<double>(t) * 1e6);
        e->PlaySound(kStep);
    };
    playAt(0.1f);  // within a quarter second of the start: dropped, its last time starts at 0
    playAt(1.0f);
    // Only 0.2 s after the play at 1.0, so it is dropped. A dropped request must not move the last
    // time: the next one is measured from 1.0 and passes with 0.26 s, while measured from 1.2 it
    // would have just 0.06 s.
    playAt(1.2f);
    playAt(1.26f);
    int steps = 0;
    // The comparison adds 1 for each entry with the step clip and 0 for the others.
    for (const auto& p : Played()) steps += p.clip == "Step";
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(audio->ingameEmitters().size(), 1u);
    // No frame runs between the destruction and the check, so the list may not offer a dead
    // emitter even for the rest of the current frame.
    eng::DestroyImmediate(e);
    EXPECT_TRUE(audio->ingameEmitters().empty());
}

TEST_F(MenuAudio, WithoutASoundConfigurationItStaysSilentAndSaysSo) {
    // The controller already exists here, so this works only because it reads the configuration at
    // the first request and not when it is created.
    registry().soundConfig = nullptr;
    audio->PlaySound(eUISound::ButtonClick, false);
    EXPECT_TRUE(Logged(LogLevel::Warning, "AudioController: the registry has no sound configuration; interface sounds stay silent"));
    EXPECT_TRUE(Played().empty());
}

// --- the coin counter ------------------------------------------------------------------------

class Coins : public CasualWorld {
protected:
    // Builds a counter two levels below an object named TopBar. The names matter: the view's log
    // line gives TopBar as its place, not its direct parent Bar.
    Coins() {
        eng::GameObject* top = eng::GameObject::Create<eng::RectTransform>("TopBar");
        eng::GameObject* bar = eng::GameObject::Create<eng::RectTransform>("Bar", &top->transform());
        eng::GameObject* obj = eng::GameObject::Create<eng::RectTransform>("CoinView", &bar->transform());
        view = obj->AddComponent<UI::CoinView>();
        view->coinText = obj->AddComponent<eng::Text>();
        StoreText("Coin", "12");
        // Switching the view off and on makes it read the balance again, now that its text
        // component and the stored 12 are both in place.
        view->Off();
        view->On();  // enabled, it shows the balance at once
        RunFrames(1);
    }
    UI::CoinView* view = nullptr;
};

TEST_F(Coins, ItShowsTheBalanceAndCountsUpFromZeroToEachChange) {
    EXPECT_EQ(view->coinText->text(), "12");
    profile().SetCoin(100);
    EXPECT_TRUE(Logged(LogLevel::Info, "update coin from TopBar 100"));
    RunFor(0.1f);
    // Both bounds are strict: 0 would mean that the count has not begun, and 100 that the text
    // jumped straight to the new balance.
    const int midway = std::stoi(view->coinText->text());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 100);
    profile().SetCoin(200);  // 0.1 s later: a second count from 0, which ends on the newer value
    // The first count is still running when the second begins, and both write the same text. The
    // wait is long enough for both to end, so a first count finishing last would show up as 100.
    RunFor(0.4f);
    EXPECT_EQ(view->coinText->text(), "200");
}

TEST_F(Coins, TheCountRunsInRealTime) {
    // With the time scale at 0 game time stands still, so a count driven by game time would never
    // reach 40.
    eng::Time::SetTimeScale(0.f);
    profile().SetCoin(40);
    RunFor(0.3f);
    EXPECT_EQ(view->coinText->text(), "40");
    // The time scale is global and has to be put back. The check above is an EXPECT and not an
    // ASSERT, so this line is reached even when it fails.
    eng::Time::SetTimeScale(1.f);
}

TEST_F(Coins, ADestroyedViewHearsNoMore) {
    eng::Destroy(&view->gameObject());
    // Destroy takes effect with the frame, so one must run before the balance changes. The log is
    // then cleared, so that only a view still listening could write the line.
    RunFrames(1);
    ClearLog();
    profile().SetCoin(5);
    EXPECT_FALSE(Logged(LogLevel::Info, "update coin from TopBar 5"));
}

// --- notices -----------------------------------------------------------------------------------

TEST_F(CasualWorld, NoticesAreSpacedRiseShrinkAndReturnToThePool) {
    UI::NoticeController* notices = UI::NoticeController::instance();  // made on demand
    RunFrames(1);
    notices->Notice("too soon");  // within 0.2 s of the start
    // Without an argument the search covers active objects only, so an empty result means that no
    // notice is on screen; pooled, inactive ones do not count.
    EXPECT_TRUE(notices->GetComponentsInChildren<eng::Text>().empty());
    RunFor(0.3f);
    // The 0.25 s step is longer than the 0.2 s spacing, so none of the six is refused. The last is
    // sent 1.25 s after the first, which is still on its way then.
    for (int i = 0; i < 6; ++i) {
        notices->Notice("n" + std::to_string(i));
        RunFor(0.25f);
    }
    // Six notices 0.25 s apart: the fifth pooled one is taken before the first returns.
    EXPECT_EQ(notices->GetComponentsInChildren<eng::Text>(true).size(), 6u);
    // The last notice was sent 0.25 s before this wait, so 2.25 s must be enough for it to rise,
    // shrink and go back. All six are then in the pool and none is active.
    RunFor(2.f);
    EXPECT_EQ(notices->simplePool.size(), 6u);
    EXPECT_TRUE(notices->GetComponentsInChildren<eng::Text>().empty());
}

// --- buttons -----------------------------------------------------------------------------------

class Buttons : public CasualWorld {
protected:
    // Puts one ExtendButton and one ToggleButton on a canvas for the pointer helpers. The objects
    // are 120 high and stand 400 apart, so a press meant for one cannot land on the other.
    Buttons() {
        registry();
        eng::GameObject* canvas = eng::GameObject::Create<eng::RectTransform>("Canvas");
        canvas->AddComponent<eng::Canvas>();
        static_cast<eng::RectTransform&>(canvas->transform()).SetSizeDelta({1080.f, 1920.f});
        eng::GameObject* obj = eng::GameObject::Create<eng::RectTransform>("Button", &canvas->transform());
        static_cast<eng::RectTransform&>(obj->transform()).SetSizeDelta({300.f, 120.f});
        obj->AddComponent<eng::Image>();
        button = obj->AddComponent<UI::Component::ExtendButton>();
        button->onClick.AddListener([this] { ++clicks; });
        eng::GameObject* t = eng::GameObject::Create<eng::RectTransform>("Toggle", &canvas->transform());
        static_cast<eng::RectTransform&>(t->transform()).SetSizeDelta({300.f, 120.f});
        static_cast<eng::RectTransform&>(t->transform()).SetAnchoredPosition({0.f, 400.f});
        t->AddComponent<eng::Image>();
        toggle = t->AddComponent<UI::Component::ToggleButton>();
        toggle->on = eng::GameObject::Create<eng::RectTransform>("On", &t->transform());
        toggle->off = eng::GameObject::Create<eng::RectTransform>("Off", &t->transform());
        RunFrames(1);
    }
    // Counts click sounds in the audio system's list. The field clicks is something else: it
    // counts how often the button's onClick was raised.
    int Clicks() {
        int n = 0;
        for (const auto& p : engine().Get<eng::AudioSystem>().Played()) n += p.clip == "Click";
        return n;
    }
    UI::Component::ExtendButton* button = nullptr;
    UI::Component::ToggleButton* toggle = nullptr;
    int clicks = 0;
};

TEST_F(Buttons, AnExtendButtonThatIsNotInteractableDoesNothing) {
    // The button has not been touched since it was made, so this also fixes that an ExtendButton
    // starts out not interactable.
    eng::test::Press(button->gameObject());
    EXPECT_EQ(button->transform().localScale(), (eng::Vector3{1.f, 1.f, 1.f}));
    eng::test::Release(button->gameObject());
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    eng::test::Press(button->gameObject());
    // The press shrinks the button to 0.9 of its size, and the release puts it back before the
    // next check. The first, ignored press must not leave it shrunk.
    EXPECT_EQ(button->transform().localScale(), (eng::Vector3{0.9f, 0.9f, 0.9f}));
    eng::test::Release(button->gameObject());
    EXPECT_EQ(button->transform().localScale(), (eng::Vector3{1.f, 1.f, 1.f}));
    // One full press and release after SetInteractable gives one click; the earlier pair added
    // nothing.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, AToggleShowsItsStateAndCarriesTheChange) {
    std::vector<std::string> heard;
    toggle->toggleOn.AddListener([&] { heard.push_back("on"); });
    toggle->toggleOff.AddListener([&] { heard.push_back("off"); });
    // SetToggle raises the event as well as changing the picture, which is why "on" is heard
    // before the tap. The listeners must be added before this call.
    toggle->SetToggle(true);
    EXPECT_TRUE(toggle->on->activeSelf());
    EXPECT_FALSE(toggle->off->activeSelf());
    eng::test::Tap(toggle->gameObject());
    EXPECT_FALSE(toggle->isOn);
    EXPECT_TRUE(toggle->off->activeSelf());
    EXPECT_EQ(heard, (std::vector<std::string>{"on", "off"}));
}

// Wired to the settings handlers, a click from on to off is silent: the switch is off already
// when the click sound is asked for.
TEST_F(Buttons, SwitchingTheSoundOffPlaysNoClick) {
    auto* config = eng::CreateAsset<Audio::SoundConfig>();
    config->uiSounds = {{eUISound::ButtonClick, eng::AudioClip::Create("Click", 0.1f)}};
    registry().soundConfig = config;
    toggle->toggleOn.AddListener([] { profile().SetIsSoundOn(true); });
    toggle->toggleOff.AddListener([] { profile().SetIsSoundOn(false); });
    // This already runs the handler that turns the sound on, and it makes no click itself: the
    // count of 0 below covers everything since the start of the test.
    toggle->SetToggle(true);
    eng::test::Tap(toggle->gameObject());
    EXPECT_FALSE(profile().IsSoundOn());
    EXPECT_EQ(Clicks(), 0);
    // Going from off to on is the reverse case: the handler has turned the sound on before the
    // click is asked for, so this one is heard.
    eng::test::Tap(toggle->gameObject());
    EXPECT_EQ(Clicks(), 1);
}

// --- settings and rating -----------------------------------------------------------------------

TEST_F(CasualWorld, SettingsShowThePrivacyButtonOnlyWhenTheFacadeAsksForIt) {
    auto* menu = AddMenu<UI::SettingUI>("Settings");
    menu->GDPR = eng::GameObject::Create<eng::RectTransform>("GDPR", &menu->screenContent->transform())
                     ->AddComponent<UI::Component::ExtendButton>();
    menu->sound = eng::GameObject::Create<eng::RectTransform>("Sound", &menu->screenContent->transform())
                      ->AddComponent<UI::Component::ToggleButton>();
    // Three states are tried in turn: no facade, a facade that does not ask for the button, and
    // one that does. UpdateUI has to look for the facade at each call, as it is created after the
    // first.
    menu->UpdateUI();
    EXPECT_FALSE(menu->GDPR->gameObject().activeSelf());
    EXPECT_TRUE(Logged(LogLevel::Warning, "SettingUI: no services facade in the scene, so no privacy button"));
    auto* bridge = eng::GameObject::Create("FerrowBridge")->AddComponent<FerrowBridge>();
    menu->UpdateUI();
    EXPECT_FALSE(menu->GDPR->gameObject().activeSelf());
    bridge->SetIsHaveGDPR(true);
    // The toggle must take its state from the profile during UpdateUI, so the switch is set before
    // the call and not on the toggle.
    profile().SetIsSoundOn(false);
    menu->UpdateUI();
    EXPECT_TRUE(menu->GDPR->gameObject().activeSelf());
    EXPECT_FALSE(menu->sound->isOn);
}

TEST_F(CasualWorld, TheRatingPromptLightsTheChosenStarsAndPaysForARating) {
    AddMenu<TestMenu>("MainMenu")->which = eMenuName::MainMenu;
    auto* menu = AddMenu<RateUs::RateUsUI>("RateUs");
    eng::Transform& c = menu->screenContent->transform();
    for (int i = 0; i < 5; ++i) menu->stars.emplace_back(eng::GameObject::Create<eng::RectTransform>("Star", &c));
    menu->close = eng::GameObject::Create<eng::RectTransform>("Close", &c)->AddComponent<eng::Button>();
    menu->rate = eng::GameObject::Create<eng::RectTransform>("Rate", &c)->AddComponent<eng::Button>();
    // The last argument hides the reward's own popup, so Rate() can pay at once and the balance
    // can be read directly after it.
    menu->rewardData = CoinReward(100, "Thanks", false, true);
    menu->getCoinRate = true;
    RunFrames(1);
    eng::Time::SetTimeScale(0.f);
    // The first frame put the main menu on the stack. The stack is emptied here, and the prompt is
    // opened with On and Init without going through the controller.
    UI::UIController::instance()->menuStack.clear();
    menu->On();
    menu->Init();
    // The prompt opens with no way to leave it and nothing to submit: the close button appears
    // only after a delay, and rating needs a chosen star.
    EXPECT_FALSE(menu->close->gameObject().activeSelf());
    EXPECT_FALSE(menu->rate->interactable());
    RunFor(2.05f);  // real time: the paused game does not hold it back
    EXPECT_TRUE(menu->close->gameObject().activeSelf());
    eng::Time::SetTimeScale(1.f);
    // The argument is the index of the star, counted from 0, and all stars up to it light up: 0
    // lights one and 4 lights five.
    menu->OnClick_Star(0);
    EXPECT_EQ(std::count_if(menu->stars.begin(), menu->stars.end(), [](const auto& s) { return s->activeSelf(); }), 1);
    menu->OnClick_Star(4);
    EXPECT_EQ(std::count_if(menu->stars.begin(), menu->stars.end(), [](const auto& s) { return s->activeSelf(); }), 5);
    EXPECT_TRUE(menu->rate->interactable());
    // Pays rewardData because getCoinRate was set above; the balance goes from 0 to 100.
    menu->Rate();
    EXPECT_EQ(profile().Coin(), 100);
}

}  // namespace
}  // namespace casual_test
