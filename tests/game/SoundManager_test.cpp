/*
 * Checks that a sound request, given by name, is looked up in the desk's list and reaches the
 * right audio source with that entry's clip and volume. Effects go out as one-shots on one source,
 * and music loops on the other. The tests read the results from the audio system's record of
 * played sounds, the sources' own state, the log and the desk's list of requests.
 */
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "game/SoundManager.h"
#include "tests/support/World.h"

namespace {

// The desk as the boot scene makes it: its list, an effects source and a looping music source.
class SoundDesk : public eng::test::World {
protected:
    SoundDesk() {
        auto* list = eng::CreateAsset<SoundInfo>();
        // The three volumes differ, so playing the wrong entry shows up. SFX_Explosion is left out
        // on purpose: it is the name the missing-entry test asks for.
        list->sounds = {Entry("UI_Click", "Audio/Battle/UI_Click", 0.8f), Entry("BG_InGame", "Audio/Battle/BG_InGame", 0.6f),
                        Entry("BG_MainInterface", "Audio/Battle/BG_MainInterface", 0.5f)};
        eng::GameObject* go = eng::GameObject::Create("SoundManager");
        desk = go->AddComponent<SoundManager>();
        desk->soundList = list;
        desk->audioSource = Source(*go, false);
        desk->bgmSource = Source(*go, true);
    }
    static SoundData Entry(const char* name, const char* path, float volume) {
        return SoundData{.nameSound = name, .soundClip = AssetPath<eng::AudioClip>(path), .volume = volume};
    }
    static eng::AudioSource* Source(eng::GameObject& go, bool loop) {
        auto* s = go.AddComponent<eng::AudioSource>();
        // Keeps a source silent until the desk is asked for something, so the played list holds
        // requested sounds only.
        s->playOnAwake = false;
        s->loop = loop;
        return s;
    }
    const std::vector<eng::PlayedSound>& played() { return engine().Get<eng::AudioSystem>().Played(); }
    SoundManager* desk = nullptr;
};

TEST_F(SoundDesk, AnEffectPlaysItsEntrysClipOnceAtTheEntrysVolume) {
    desk->PlaySound(SoundName::UI_Click);
    desk->PlaySound(SoundName::UI_Click);
    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played()[1].clip, "UI_Click");
    EXPECT_TRUE(played()[1].oneShot);
    EXPECT_FLOAT_EQ(played()[1].volume, 0.8f);
    EXPECT_TRUE(desk->audioSource->isPlaying());
    EXPECT_FALSE(desk->bgmSource->isPlaying());
    EXPECT_TRUE(log().empty());
}

// Each load of the menu asks for its music again: the tune plays on; other music replaces it.
TEST_F(SoundDesk, MusicLoopsOnItsSourceAndTheSameMusicAskedAgainPlaysOn) {
    desk->PlayBGMusic(SoundName::BG_MainInterface);
    // Moves playback off 0, since a restart could not be told from playing on at the very
    // beginning.
    RunFor(1.f);
    const float at = desk->bgmSource->time();
    desk->PlayBGMusic(SoundName::BG_MainInterface);
    EXPECT_FLOAT_EQ(desk->bgmSource->time(), at);
    EXPECT_EQ(engine().Get<eng::AudioSystem>().PlayCount("BG_MainInterface"), 1);
    EXPECT_FLOAT_EQ(desk->bgmSource->volume, 0.5f);

    desk->PlayBGMusic(SoundName::BG_InGame);
    EXPECT_EQ(desk->bgmSource->clip->name, "BG_InGame");
    EXPECT_FLOAT_EQ(desk->bgmSource->time(), 0.f);
    EXPECT_FLOAT_EQ(desk->bgmSource->volume, 0.6f);
    EXPECT_TRUE(played().back().loop);
    desk->StopBGMusic();
    // The clip is the same as before the stop, so a check on the clip alone would skip this
    // request. The count is 2: one start before the stop, one after.
    desk->PlayBGMusic(SoundName::BG_InGame);
    EXPECT_EQ(engine().Get<eng::AudioSystem>().PlayCount("BG_InGame"), 2) << "stopped music starts again";
}

TEST_F(SoundDesk, ANameTheListLacksIsLoggedOnceAndPlaysNothing) {
    desk->PlaySound(SoundName::SFX_Explosion);
    desk->PlaySound(SoundName::SFX_Explosion);
    // Goes through the music path, yet adds no second error: the name was already reported by
    // PlaySound.
    desk->PlayBGMusic(SoundName::SFX_Explosion);
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(Lines(eng::LogLevel::Error),
              std::vector<std::string>{"SoundManager: the sound list has no playable entry \"SFX_Explosion\""});
    EXPECT_EQ(desk->requests().size(), 3u) << "every request is still recorded";
}

TEST_F(SoundDesk, ADeskWithoutItsListRecordsAndPlaysNothingSilently) {
    desk->soundList = nullptr;
    desk->PlaySound(SoundName::UI_Click);
    desk->PlayBGMusic(SoundName::BG_InGame);
    EXPECT_TRUE(played().empty());
    // Unlike a name missing from a list, a missing list is not an error, so even the log stays
    // empty.
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(desk->requests().size(), 2u);
}

}  // namespace
