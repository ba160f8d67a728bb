/*
 * Checks when sources start, hold, wrap and stop, and what the audio system records about each
 * start. Tests create a source with MakeSource, drive it through play, pause or enable calls, and
 * advance the engine with RunFor or RunFrames, since positions move on as frames run. Results are
 * read from two sides: isPlaying() and time() on the source, and the list of starts behind
 * played(). Durations are chosen a little short of or past a clip's end, so frame rounding cannot
 * change the outcome.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/util/Json.h"
#include "tests/support/AudioKit.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::MakeSource;
using eng::test::World;

namespace {

class AudioTest : public World {
protected:
    // Asked of the audio system at each call, so a check made after further starts sees them too.
    const std::vector<PlayedSound>& played() { return engine().Get<AudioSystem>().Played(); }
};

TEST_F(AudioTest, NonLoopingClipStopsAtItsEnd) {
    AudioSource* s = MakeSource("Music", AudioClip::Create("Theme", 0.5f));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    RunFor(0.45f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.45f, 0.02f);
    // Brings the total to 0.55 s, past the 0.5 s clip; the position then returns to 0 rather than
    // resting at the end.
    RunFor(0.1f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.f);
}

TEST_F(AudioTest, LoopingClipWrapsAndPlaysOn) {
    AudioSource* s = MakeSource("Music", AudioClip::Create("Theme", 0.5f));
    s->loop = true;
    s->Play();
    RunFor(1.2f);
    EXPECT_TRUE(s->isPlaying());
    // 1.2 s is two full passes of 0.5 s plus 0.2 s.
    EXPECT_NEAR(s->time(), 0.2f, 0.02f);
    // Wrapping round is not a new start, so the record holds one entry however often the clip
    // repeats.
    ASSERT_EQ(played().size(), 1u);
    EXPECT_TRUE(played()[0].loop);
}

// A long session keeps a bounded record of the latest starts, and every clip's whole count.
TEST_F(AudioTest, TheRecordKeepsTheLatestStartsAndEveryCount) {
    AudioSource* a = MakeSource("A", AudioClip::Create("Tick", 0.1f));
    AudioSource* b = MakeSource("B", AudioClip::Create("Tock", 0.1f));
    // A multiple of 5 keeps the counts below exact, and five times the kept number is enough to
    // force old entries out.
    constexpr int kStarts = 5 * static_cast<int>(AudioSystem::kKeptStarts);
    for (int i = 0; i < kStarts; ++i) {
        // Every fifth start is b's. The last index, kStarts - 1, leaves remainder 4, so the final
        // entry must be "Tock".
        AudioSource* s = i % 5 == 4 ? b : a;
        s->PlayOneShot(s->clip.Get());
    }
    AudioSystem& mixer = engine().Get<AudioSystem>();
    // The list may grow to twice kKeptStarts, so the test fixes a range and not an exact size.
    EXPECT_GE(played().size(), AudioSystem::kKeptStarts);
    EXPECT_LE(played().size(), 2 * AudioSystem::kKeptStarts);
    EXPECT_EQ(played().back().clip, "Tock") << "the latest start is kept";
    // Counts outlive the trimmed entries: four starts in five are "Tick", which makes 4 x
    // kKeptStarts.
    EXPECT_EQ(mixer.PlayCount("Tick"), kStarts / 5 * 4);
    EXPECT_EQ(mixer.PlayCount("Tock"), kStarts / 5);
    mixer.ClearPlayed();
    EXPECT_EQ(mixer.PlayCount("Tick"), 0);
    EXPECT_TRUE(played().empty());
}

TEST_F(AudioTest, PlaybackRunsInRealTimeTimesPitch) {
    AudioSource* slow = MakeSource("Slow", AudioClip::Create("A", 1.f));
    AudioSource* fast = MakeSource("Fast", AudioClip::Create("B", 1.f));
    fast->pitch = 2.f;
    slow->Play();
    fast->Play();
    Time::SetTimeScale(0.f);  // a paused game still sounds
    // At pitch 2 the 1 s clip is over after 0.5 s, while at pitch 1 it has reached 0.6 s.
    RunFor(0.6f);
    EXPECT_TRUE(slow->isPlaying());
    EXPECT_FALSE(fast->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndAreRecordedWithTheirVolume) {
    AudioSource* s = MakeSource("Effects");
    s->volume = 0.5f;
    AudioClip* click = AudioClip::Create("UI_Click", 0.2f);
    RunFor(1.f);
    s->PlayOneShot(click);
    RunFrames(3);
    s->PlayOneShot(click, 0.5f);
    EXPECT_TRUE(s->isPlaying());
    // A one-shot does not become the source's own clip, which stays unset.
    EXPECT_FALSE(s->clip);

    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played()[0].clip, "UI_Click");
    EXPECT_EQ(played()[0].source, "Effects");
    EXPECT_FLOAT_EQ(played()[0].volume, 0.5f);
    EXPECT_TRUE(played()[0].oneShot);
    EXPECT_NEAR(played()[0].time, 1.f, 0.02f);
    // The recorded volume is the source's times the shot's scale: 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(played()[1].volume, 0.25f);
    EXPECT_EQ(engine().Get<AudioSystem>().PlayCount("UI_Click"), 2);

    // The second shot began 3 frames, or 0.05 s, after the first. Here it has sounded for 0.15 of
    // its 0.2 s, and after the next 0.1 s it is over as well.
    RunFor(0.15f);
    EXPECT_TRUE(s->isPlaying());  // the second one is still sounding
    RunFor(0.1f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, StopEndsTheClipAndEveryOneShot) {
    AudioSource* s = MakeSource("Music", AudioClip::Create("Theme", 10.f));
    s->Play();
    s->PlayOneShot(AudioClip::Create("Hit", 5.f));
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // Further frames must not bring a stopped sound back.
    RunFrames(2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    AudioSource* s = MakeSource("Music", AudioClip::Create("Theme", 1.f));
    s->Play();
    RunFor(0.3f);
    s->Pause();
    const float at = s->time();
    EXPECT_FALSE(s->isPlaying());
    // Longer than the whole clip, so a position that still moved would show.
    RunFor(2.f);
    EXPECT_FLOAT_EQ(s->time(), at);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    // 0.3 s before the pause and 0.8 s now make 1.1 s, past the end of the 1 s clip.
    RunFor(0.8f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, ListenerPauseHoldsEverySourceUnlessTheSourceIgnoresIt) {
    AudioSource* music = MakeSource("Music", AudioClip::Create("Theme", 0.5f));
    AudioSource* ui = MakeSource("UI", AudioClip::Create("Click", 0.5f));
    ui->ignoreListenerPause = true;
    music->Play();
    ui->Play();
    AudioListener::SetPause(true);
    RunFor(1.f);
    // A source held by the listener still reports that it is playing, unlike one paused by its own
    // Pause().
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(ui->isPlaying());
    AudioListener::SetPause(false);
    RunFor(0.6f);
    EXPECT_FALSE(music->isPlaying());

    // Volumes above 1 are clamped: 1.5 reads back as 1.
    AudioListener::SetVolume(1.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    AudioListener::SetVolume(0.2f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.2f);
}

TEST_F(AudioTest, DisabledSourceCannotPlayAndDisablingStopsIt) {
    AudioSource* s = MakeSource("Music", AudioClip::Create("Theme", 5.f));
    s->Play();
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    s->PlayOneShot(AudioClip::Create("Hit", 1.f));
    EXPECT_FALSE(s->isPlaying());
    // The one entry is the start made before disabling; refused calls are not recorded.
    EXPECT_EQ(played().size(), 1u);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Can not play a disabled audio source ('Music')"));

    // Enabled again, so that the null clip is the reason for the refusal and not the disabled
    // source.
    s->SetEnabled(true);
    s->PlayOneShot(nullptr);
    EXPECT_TRUE(Logged(LogLevel::Warning, "PlayOneShot was called with a null AudioClip ('Music')"));
}

TEST_F(AudioTest, PlayOnAwakePlaysAtEachEnableAndMuteIsRecorded) {
    GameObject* go = GameObject::Create("Ambience");
    // Inactive while it is set up, so the clip and mute are in place before the first enable
    // starts playback. No Play() call follows: a newly added source plays on awake by default.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = AudioClip::Create("Wind", 3.f);
    s->mute = true;
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    go->SetActive(true);
    ASSERT_EQ(played().size(), 2u);
    EXPECT_TRUE(played()[1].muted);
    EXPECT_FALSE(played()[1].oneShot);
}

TEST_F(AudioTest, DestroyedSourceLeavesTheMixer) {
    AudioSource* s = MakeSource("Music", AudioClip::Create("Theme", 5.f));
    s->Play();
    Destroy(&s->gameObject());
    // Lets the mixer run on after its source is gone; the record of the earlier start remains.
    RunFrames(3);
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(AudioTest, ClipFromJsonRejectsANegativeLength) {
    AudioClip c;
    from_json(nlohmann::json::parse(R"({"length": 2.5})"), c);
    EXPECT_FLOAT_EQ(c.length, 2.5f);
    // The test asks for a throw of any type, so the exception class is not part of the contract.
    EXPECT_ANY_THROW(from_json(nlohmann::json::parse(R"({"length": -1})"), c));
}

}  // namespace
