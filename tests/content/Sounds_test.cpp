// Every sound the game can ask for, by each of its three ways of asking (the battle's sound desk,
// the casual menus' audio, the runner's audio manager), has a clip that sounds, quietly enough.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/RunnerScene.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneManager.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/SoundConfig.h"
#include "framework/audio/Sounds.h"
#include "framework/data/GameDataHolder.h"
#include "framework/save/PlayerProfile.h"
#include "framework/ui/ExtendButton.h"
#include "game/EnumNames.h"
#include "game/SoundManager.h"
#include "runner/runner/AudioManager.h"
#include "tests/content/GameWorld.h"

namespace {

using content_test::GameWorld;

class Capture : public eng::AudioBackend {
public:
    explicit Capture(std::vector<float>& out) : out_(out) {}
    void Submit(const float* stereo, int frames) override { out_.insert(out_.end(), stereo, stereo + 2 * frames); }

private:
    std::vector<float>& out_;
};

struct Measure {
    float peak = 0.f;
    double rms = 0.0;      // over the part that sounds
    double sounding = 0.0;  // seconds from the start to the last sample heard
};

Measure MeasureClip(const eng::AudioClip& clip) {
    Measure m;
    const std::vector<float>& pcm = clip.Pcm();
    double power = 0.0;
    size_t last = 0;
    for (size_t i = 0; i < pcm.size(); ++i) {
        m.peak = std::max(m.peak, std::fabs(pcm[i]));
        power += static_cast<double>(pcm[i]) * pcm[i];
        if (std::fabs(pcm[i]) > 1e-3f) last = i + 1;
    }
    if (last > 0) m.rms = std::sqrt(power / static_cast<double>(last));
    m.sounding = static_cast<double>(last) / clip.frequency;
    return m;
}

// Heard, and never louder than half of full scale: sounds that overlap still have room.
void ExpectSoundsQuietly(const eng::AudioClip* clip, const std::string& what) {
    ASSERT_NE(clip, nullptr) << what;
    const Measure m = MeasureClip(*clip);
    EXPECT_GT(m.rms, 0.01) << what << " (" << clip->name << ") is silent";
    EXPECT_LE(m.peak, 0.5f) << what << " (" << clip->name << ") is too loud";
    EXPECT_LE(m.sounding, static_cast<double>(clip->length) + 1e-6) << what;
}

class Sounds : public GameWorld {
protected:
    void TearDown() override {
        const auto errors = Lines(eng::LogLevel::Error);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    // From now on the mixer's output is kept in `heard`, as a sound device would take it.
    void Listen() { engine().Get<eng::AudioSystem>().SetBackend(std::make_unique<Capture>(heard)); }
    // The loudest sample of what is heard over the next `frames` frames.
    float HeardOver(int frames) {
        heard.clear();
        RunFrames(frames);
        float peak = 0.f;
        for (const float v : heard) peak = std::max(peak, std::fabs(v));
        return peak;
    }
    // The runner's scene, once the sound of the panel that a fresh install opens with is over.
    void LoadRunner() {
        eng::SceneManager::LoadScene(content::kRunnerScene);
        SettleAfterLoad();
        RunFor(2.f);
    }
    std::vector<float> heard;
};

// Through the desk as the game asks: each name played as an effect reaches the mixer as sound.
TEST_F(Sounds, EveryNameTheSoundDeskKnowsPlaysItsClip) {
    Boot();
    SoundManager* desk = SoundManager::Instance();
    ASSERT_TRUE(desk && desk->soundList);
    desk->StopBGMusic();
    Listen();
    for (int i = 0; i < EnumCount<SoundName>(); ++i) {
        const auto name = static_cast<SoundName>(i);
        const SoundData* entry = nullptr;
        for (const SoundData& d : desk->soundList->sounds)
            if (d.nameSound == EnumName(name)) entry = &d;
        ASSERT_NE(entry, nullptr) << EnumName(name);
        ExpectSoundsQuietly(entry->soundClip.Get().Get(), EnumName(name));

        desk->PlaySound(name);
        EXPECT_GT(HeardOver(6), 0.01f) << EnumName(name) << " was not heard";
        desk->audioSource->Stop();
    }
}

TEST_F(Sounds, EveryInterfaceSoundOfTheCasualMenusHasAClipThatSounds) {
    auto data = eng::Resources::Load<VosselCore::CasualGame::Data::CasualGameData>("Casual/GameData");
    ASSERT_TRUE(data && data->soundConfig);
    using VosselCore::CasualGame::Audio::eUISound;
    for (int i = 0; i < static_cast<int>(eUISound::Count); ++i) {
        const auto type = static_cast<eUISound>(i);
        ExpectSoundsQuietly(data->soundConfig->GetUISound(type), EnumName(type));
    }
}

TEST_F(Sounds, EverySoundOfTheRunnersTableSounds) {
    LoadRunner();
    auto* audio = Lanekit::Runner::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    using Lanekit::Runner::SoundID;
    for (const SoundID id : {SoundID::CoinSound, SoundID::KeySound, SoundID::ButtonSound, SoundID::MenuMusic,
                             SoundID::EndSound}) {
        const auto it = std::find_if(audio->m_Sounds.begin(), audio->m_Sounds.end(),
                                     [&](const auto& pair) { return pair.m_SoundID == id; });
        ASSERT_NE(it, audio->m_Sounds.end()) << static_cast<int>(id);
        ExpectSoundsQuietly(it->m_AudioClip.Get(), "SoundID " + std::to_string(static_cast<int>(id)));
    }
}

// The casual settings' sound switch: off, a button click is silent (the request is ignored and
// the sources are muted); on again, it is heard.
TEST_F(Sounds, TheCasualSoundSwitchSilencesTheMenusSounds) {
    LoadRunner();
    Listen();
    ASSERT_FLOAT_EQ(HeardOver(4), 0.f);
    using VosselCore::CasualGame::Audio::AudioController;
    using VosselCore::CasualGame::Audio::eUISound;
    using VosselCore::CasualGame::UI::Component::ToggleButton;
    ToggleButton* toggle = nullptr;
    for (ToggleButton* t : eng::FindObjectsOfType<ToggleButton>(true))
        if (t->gameObject().name == "SoundToggle") toggle = t;
    ASSERT_NE(toggle, nullptr);
    AudioController* audio = AudioController::instance();

    audio->PlaySound(eUISound::ButtonClick, false);
    EXPECT_GT(HeardOver(4), 0.01f);
    toggle->SetToggle(false);
    EXPECT_FALSE(VosselCore::Singleton<VosselCore::PlayerProfile>::instance().IsSoundOn());
    audio->PlaySound(eUISound::ButtonClick, false);
    audio->uiSources.at(eUISound::ButtonClick)->PlayOneShot(audio->uiSources.at(eUISound::ButtonClick)->clip.Get());
    EXPECT_FLOAT_EQ(HeardOver(4), 0.f) << "a click played past the switch is muted too";
    toggle->SetToggle(true);
    audio->PlaySound(eUISound::ButtonClick, false);
    EXPECT_GT(HeardOver(4), 0.01f);
}

// The runner's audio settings: effects off silences the coin, a master volume of 0 silences
// everything, and with both back the coin is heard.
TEST_F(Sounds, TheRunnersAudioSettingsSilenceItsSounds) {
    LoadRunner();
    Listen();
    ASSERT_FLOAT_EQ(HeardOver(4), 0.f);
    auto* audio = Lanekit::Runner::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    using Lanekit::Runner::SoundID;
    auto coin = [&] {
        RunFor(audio->MinSoundInterval());  // past the throttle of the previous effect
        audio->PlayEffect(SoundID::CoinSound);
        return HeardOver(6);
    };
    EXPECT_GT(coin(), 0.01f);
    audio->SetEnableSfx(false);
    EXPECT_FLOAT_EQ(coin(), 0.f);
    audio->SetEnableSfx(true);
    audio->SetMasterVolume(0.f);
    EXPECT_FLOAT_EQ(coin(), 0.f);
    audio->SetMasterVolume(1.f);
    EXPECT_GT(coin(), 0.01f);
}

// Music loops a tune of a few notes over the clip's whole length; an effect is over in a moment.
TEST_F(Sounds, MusicLoopsATuneAndEffectsAreShort) {
    for (const char* music : {"Audio/Battle/BG_MainInterface", "Audio/Battle/BG_InGame", "Audio/Runner/MenuMusic"}) {
        auto clip = eng::Resources::Load<eng::AudioClip>(music);
        ASSERT_TRUE(clip) << music;
        EXPECT_TRUE(clip->sound.repeat) << music;
        std::vector<float> pitches;
        for (const eng::ClipNote& n : clip->sound.notes)
            if (n.wave != eng::Wave::Rest && std::find(pitches.begin(), pitches.end(), n.hz) == pitches.end())
                pitches.push_back(n.hz);
        EXPECT_GE(pitches.size(), 3u) << music;
        float lastSeconds = 0.f;  // the loudest sample of the clip's last 2 s
        for (double t = clip->length - 2.0; t < clip->length; t += 1e-4)
            lastSeconds = std::max(lastSeconds, std::fabs(clip->SampleAt(t)));
        EXPECT_GT(lastSeconds, 0.01f) << music << " falls silent before its end";
    }
    for (const char* effect : {"Audio/Runner/Coin", "Audio/Battle/UI_Click", "Audio/Battle/SFX_MeeleAtack",
                               "Audio/Casual/ButtonClick", "Audio/Runner/Button"}) {
        auto clip = eng::Resources::Load<eng::AudioClip>(effect);
        ASSERT_TRUE(clip) << effect;
        EXPECT_LE(MeasureClip(*clip).sounding, 0.25) << effect;
    }
}

}  // namespace
