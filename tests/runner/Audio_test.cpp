// The runner's sound: the stored "AudioSettings" record, the audio manager's settings and its
// throttle.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogLevel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "runner/core/AudioSettings.h"
#include "runner/core/PreferenceUtils.h"
#include "runner/runner/AudioManager.h"
#include "runner/runner/SaveManager.h"
#include "tests/support/CaseName.h"
#include "tests/support/World.h"

namespace {

using Lanekit::Core::AudioSettings;
using Lanekit::Core::PreferenceUtils;
using Lanekit::Runner::AudioManager;
using Lanekit::Runner::SaveManager;
using Lanekit::Runner::SoundID;

// Settings are followed on their whole way: from the text in PlayerPrefs, through PreferenceUtils
// into an AudioSettings value, into the audio manager when it is enabled, on to the mixer's volume
// and the music source's mute, and back to the store when the manager is disabled. Whether a save
// manager exists at enable time decides between the stored record and a fallback, so the order of
// MakeSave and MakeAudio is part of what a test checks. The remaining tests drive the play calls
// and count what reached the mixer, with time moved on by RunFrames.
class RunnerAudio : public eng::test::World {
protected:
    eng::AudioSystem& mixer() { return engine().Get<eng::AudioSystem>(); }

    // An audio manager with its two sources and a table of the coin and button sounds, enabled
    // at the end of the call (its settings are read then).
    AudioManager* MakeAudio() {
        eng::GameObject* go = eng::GameObject::Create("Audio");
        // Inactive while it is put together, so that the manager is first enabled by the
        // SetActive(true) below, with its sources and sound table already in place.
        go->SetActive(false);
        auto* music = go->AddComponent<eng::AudioSource>();
        music->playOnAwake = false;
        // A child of the manager's object, so switching that object off and on takes the effect
        // source with it.
        eng::GameObject* fx = eng::GameObject::Create("Effects", &go->transform());
        auto* effects = fx->AddComponent<eng::AudioSource>();
        effects->playOnAwake = false;
        auto* audio = go->AddComponent<AudioManager>();
        audio->m_MusicSource = music;
        audio->m_EffectSource = effects;
        audio->m_Sounds = {{SoundID::CoinSound, eng::AudioClip::Create("Coin", 0.2f)},
                           {SoundID::ButtonSound, eng::AudioClip::Create("Button", 0.1f)}};
        go->SetActive(true);
        music_ = music;
        return audio;
    }
    // Call it before MakeAudio when the stored settings should apply; a manager enabled without
    // one takes its fallback.
    static SaveManager* MakeSave() { return eng::GameObject::Create("Save")->AddComponent<SaveManager>(); }

    // Null until MakeAudio has run. It is kept because the tests look at the source's mute, clip,
    // loop and playing state directly.
    eng::AudioSource* music_ = nullptr;
};

TEST_F(RunnerAudio, AnEmptyStoreReadsTheDefaultsAndStaysEmpty) {
    const AudioSettings s = PreferenceUtils::Read<AudioSettings>("AudioSettings");
    EXPECT_TRUE(s.EnableMusic);
    EXPECT_TRUE(s.EnableSfx);
    EXPECT_FLOAT_EQ(s.MasterVolume, 0.25f);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("AudioSettings"));
}

TEST_F(RunnerAudio, TheRecordIsStoredAsACompactObjectInFieldOrderAndReadsBack) {
    // Music off and volume 0.2 differ from the defaults (on, 0.25), so a read that merely returned
    // the defaults would fail below.
    PreferenceUtils::Write("AudioSettings", AudioSettings{.EnableMusic = false, .EnableSfx = true, .MasterVolume = 0.2f});
    EXPECT_EQ(eng::PlayerPrefs::GetString("AudioSettings"), R"({"EnableMusic":false,"EnableSfx":true,"MasterVolume":0.2})");
    const AudioSettings back = PreferenceUtils::Read<AudioSettings>("AudioSettings");
    EXPECT_FALSE(back.EnableMusic);
    EXPECT_TRUE(back.EnableSfx);
    EXPECT_FLOAT_EQ(back.MasterVolume, 0.2f);
    PreferenceUtils::Clear("AudioSettings");
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("AudioSettings"));
}

// The parameter is the raw text placed in the store under the settings key.
class MalformedAudioSettings : public RunnerAudio, public ::testing::WithParamInterface<const char*> {};

TEST_P(MalformedAudioSettings, ReadAsTheDefaultsWithAnErrorNamingTheKeyAndKeptUntilTheNextSave) {
    eng::PlayerPrefs::SetString("AudioSettings", GetParam());
    const AudioSettings s = PreferenceUtils::Read<AudioSettings>("AudioSettings");
    EXPECT_TRUE(s.EnableMusic);
    EXPECT_TRUE(s.EnableSfx);
    EXPECT_FLOAT_EQ(s.MasterVolume, 0.25f);
    const auto errors = Lines(eng::LogLevel::Error);
    // ASSERT rather than EXPECT, because the next line indexes the first error and must not run on
    // an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"AudioSettings\""), std::string::npos) << errors[0];
    EXPECT_EQ(eng::PlayerPrefs::GetString("AudioSettings"), GetParam());
}

// Besides text that is cut off or is no JSON, these cover an array in place of an object, values
// of the wrong type (a number is not taken as a bool), 1e300, which no float can hold, volumes
// above and below the range, and an unknown key. One bad field rejects the record as a whole.
INSTANTIATE_TEST_SUITE_P(Texts, MalformedAudioSettings,
                         ::testing::Values("not json", "[true,true,0.5]", R"({"EnableMusic":"yes"})", R"({"MasterVolume":"loud"})",
                                           "{\"EnableMusic\":true,", R"({"MasterVolume":1e300})",
                                           R"({"MasterVolume":2})", R"({"MasterVolume":-0.5})",
                                           R"({"EnableMusic":true,"EnableMusik":false})", R"({"EnableSfx":1})"),
                         [](const auto& info) { return eng::test::TextName(info.param); });

// A stored text nested past the reader's depth limit is refused before anything walks it.
TEST_F(RunnerAudio, ADeeplyNestedStoredTextReadsAsTheDefaultsWithAnError) {
    // The object is one level and the arrays add 100000, which gives the 100001 in the message.
    // The brackets are balanced, so the text is not refused for being cut off.
    const std::string deep = R"({"EnableMusic":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    eng::PlayerPrefs::SetString("AudioSettings", deep);
    EXPECT_EQ(PreferenceUtils::Read<AudioSettings>("AudioSettings"), AudioSettings{});
    EXPECT_EQ(Lines(eng::LogLevel::Error),
              std::vector<std::string>{"PreferenceUtils: the stored \"AudioSettings\" is not a AudioSettings (nested "
                                       "100001 levels deep, more than 64); read as the defaults, the stored text is kept"});
    EXPECT_EQ(eng::PlayerPrefs::GetString("AudioSettings"), deep);
}

TEST_F(RunnerAudio, AManagerWithoutASaveManagerFallsBackAndWritesNothing) {
    AudioManager* audio = MakeAudio();
    // The fallback (music off, effects on, volume 0.2) differs from the record's defaults (on, on,
    // 0.25), so these values show which of the two was taken.
    EXPECT_FALSE(audio->Settings().EnableMusic);
    EXPECT_TRUE(music_->mute);
    EXPECT_TRUE(audio->EnableSfx());
    EXPECT_FLOAT_EQ(audio->MasterVolume(), 0.2f);
    EXPECT_FLOAT_EQ(mixer().listenerVolume(), 0.2f);
    // Disabling is the moment of saving, so the key is checked after it.
    audio->gameObject().SetActive(false);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("AudioSettings"));
}

TEST_F(RunnerAudio, WithASaveManagerTheStoredSettingsApplyAndAreSavedWhenDisabled) {
    MakeSave();
    AudioManager* audio = MakeAudio();
    EXPECT_TRUE(audio->Settings().EnableMusic);
    EXPECT_FALSE(music_->mute);
    EXPECT_FLOAT_EQ(mixer().listenerVolume(), 0.25f);
    audio->gameObject().SetActive(false);
    // Nothing was changed, yet the record is written: settings that came from the store, even as
    // defaults for a missing key, are saved on disable.
    EXPECT_EQ(eng::PlayerPrefs::GetString("AudioSettings"), R"({"EnableMusic":true,"EnableSfx":true,"MasterVolume":0.25})");
}

// The fallback was never read from the store: a save manager that comes later must not have it
// written over what the player chose.
TEST_F(RunnerAudio, FallbackSettingsAreNotSavedOverTheStoredOnesBySaveManagerThatCameLater) {
    // Unlike both the defaults and the fallback, so an overwrite by either would show.
    const std::string chosen = R"({"EnableMusic":true,"EnableSfx":false,"MasterVolume":0.7})";
    eng::PlayerPrefs::SetString("AudioSettings", chosen);
    AudioManager* audio = MakeAudio();
    MakeSave();
    audio->gameObject().SetActive(false);
    EXPECT_EQ(eng::PlayerPrefs::GetString("AudioSettings"), chosen);

    // A change made through the properties is the player's: it is saved.
    audio->gameObject().SetActive(true);  // read the stored settings now that a save manager is there
    // Only the volume moves, from 0.7 to 0.5. Effects staying off in the saved text proves that
    // the second enabling read the player's record.
    audio->SetMasterVolume(0.5f);
    audio->gameObject().SetActive(false);
    EXPECT_EQ(eng::PlayerPrefs::GetString("AudioSettings"), R"({"EnableMusic":true,"EnableSfx":false,"MasterVolume":0.5})");
}

TEST_F(RunnerAudio, EffectsCloserThanTheIntervalAreDroppedAndTheFirstWaitsForIt) {
    AudioManager* audio = MakeAudio();
    audio->PlayEffect(SoundID::CoinSound);  // game time 0: within the first interval
    EXPECT_EQ(mixer().PlayCount("Coin"), 0);
    RunFrames(6);  // 0.1 s
    audio->PlayEffect(SoundID::CoinSound);
    RunFrames(3);  // 0.05 s later
    // Dropped although it is another sound: the interval is shared by all effects. The drop does
    // not restart the interval either, or the next call, 0.05 s after this one, would be dropped
    // too.
    audio->PlayEffect(SoundID::ButtonSound);
    RunFrames(3);  // 0.1 s after the first
    audio->PlayEffect(SoundID::ButtonSound);
    audio->PlayEffect(SoundID::None);
    EXPECT_EQ(mixer().PlayCount("Coin"), 1);
    EXPECT_EQ(mixer().PlayCount("Button"), 1);
}

TEST_F(RunnerAudio, MusicAlreadyPlayingIsLeftAsItIs) {
    AudioManager* audio = MakeAudio();
    auto* menu = eng::AudioClip::Create("Menu", 5.f);
    audio->PlayMusic(menu, true);
    // Differs from the first call in both clip and loop flag, so a partial takeover would be
    // caught by one of the two checks below.
    audio->PlayMusic(eng::AudioClip::Create("Other", 5.f), false);
    EXPECT_EQ(music_->clip.Get(), menu);
    EXPECT_TRUE(music_->loop);
    audio->StopMusic();
    EXPECT_FALSE(music_->isPlaying());
}

// A manager made on demand has no sources or sound table: each missing one is reported once,
// naming the component and the field, and the sound is skipped.
TEST_F(RunnerAudio, AManagerMadeOnDemandReportsEachMissingFieldOnce) {
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    // 0.2 s takes the game past the throttle's first interval; without it the effects would be
    // dropped before their missing clip is noticed.
    RunFrames(12);
    audio->PlayEffect(SoundID::CoinSound);
    audio->PlayEffect(SoundID::CoinSound);
    audio->PlayMusic(SoundID::MenuMusic, true);
    audio->StopMusic();
    // Compared as a whole and in order: the clip is looked up before the music source, hence
    // MenuMusic ahead of m_MusicSource.
    EXPECT_EQ(Lines(eng::LogLevel::Error),
              (std::vector<std::string>{"AudioManager on 'AudioManager': m_Sounds[CoinSound] is not set",
                                        "AudioManager on 'AudioManager': m_Sounds[MenuMusic] is not set",
                                        "AudioManager on 'AudioManager': m_MusicSource is not set"}));
}

}  // namespace
