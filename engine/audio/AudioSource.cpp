/*
 * Keeps the playback state of one source: a position in the main clip and a list of one-shots,
 * each with its own elapsed time. Play and PlayOneShot set that state, record the start and put
 * the source on the mixer's list. Each frame the mixer first calls MixInto, which only reads the
 * positions, and then Advance, which moves them over the same time. OnDisable clears the state and
 * takes the source off the list, which holds plain pointers.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace eng {
namespace {
AudioSystem& Mixer() { return Engine::Current().Get<AudioSystem>(); }
}  // namespace

bool AudioSource::CanPlay(const char* what) const {
    if (enabled() && gameObject().activeInHierarchy() && IsAlive()) return true;
    Debug::LogWarning(std::string("Can not ") + what + " a disabled audio source ('" + gameObject().name + "')");
    return false;
}

void AudioSource::Play() {
    // Without a clip this returns before CanPlay, so no warning is logged.
    if (!clip || !CanPlay("play")) return;
    playing_ = true;
    paused_ = false;
    time_ = 0.0;
    Mixer().Record(*this, clip->name, Mathf::Clamp01(volume), false);
    // A source already on the list is not added twice, so a restart does not make it advance at
    // double speed.
    Mixer().StartAdvancing(this);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (oneShot == nullptr) {
        Debug::LogWarning("PlayOneShot was called with a null AudioClip ('" + gameObject().name + "')");
        return;
    }
    if (!CanPlay("play a one-shot on")) return;
    // The pause flag is left alone: a one-shot added to a paused source waits for UnPause.
    oneShots_.push_back({Ref<AudioClip>(oneShot), 0.0, volumeScale});
    Mixer().Record(*this, oneShot->name, Mathf::Clamp01(volume) * volumeScale, true);
    Mixer().StartAdvancing(this);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    oneShots_.clear();
}

// An idle source does not become paused, because the mixer keeps paused sources on its list.
void AudioSource::Pause() { paused_ = playing_ || !oneShots_.empty(); }
void AudioSource::UnPause() { paused_ = false; }

void AudioSource::SetTime(float seconds) {
    const double length = clip ? static_cast<double>(clip->length) : 0.0;
    time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
}

void AudioSource::Advance(double seconds) {
    if (paused_) return;
    // Only the size of the pitch counts: at -2, half a second moves playback forward by 1 s.
    const double d = seconds * std::fabs(static_cast<double>(pitch));
    if (playing_) {
        const AudioClip* c = clip.Get();
        const double length = c != nullptr ? static_cast<double>(c->length) : 0.0;
        time_ += d;
        if (c == nullptr || time_ >= length) {
            if (loop && length > 0.0) {
                // The overshoot is kept so that the loop stays in time: 2.3 s in a 2 s clip
                // becomes 0.3 s.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0.0;
            }
        }
    }
    // One-shots move on whether or not the main clip plays, and one whose clip reference is empty
    // is dropped.
    std::erase_if(oneShots_, [&](OneShot& s) {
        s.elapsed += d;
        return !s.clip || s.elapsed >= static_cast<double>(s.clip->length);
    });
}

namespace {
// Adds `clip` from `start` seconds on, `step` seconds a frame, to both channels; wraps when
// `loop`, else stops at the clip's end.
void AddClip(const AudioClip& clip, double start, double step, bool loop, float gain, float* out, int frames) {
    const double length = static_cast<double>(clip.length);
    // Leaving here also spares an unheard clip from having its samples made.
    if (length <= 0.0 || gain <= 0.f || clip.sound.empty()) return;
    // Past its notes a clip is silent: a pass that reaches there without wrapping ends.
    const double audible = clip.sound.repeat ? length : std::min(length, clip.sound.seconds());
    for (int i = 0; i < frames; ++i) {
        // Each position worked out afresh: a sum of steps would drift off the clip's samples.
        double t = start + step * i;
        if (t >= length) {
            if (!loop) return;
            t = std::fmod(t, length);
        }
        // A looping clip goes on through its silent tail, since a later frame of the same mix may
        // wrap back to the notes.
        if (t >= audible && !loop) return;
        const float v = gain * clip.SampleAt(t);
        out[2 * i] += v;
        out[2 * i + 1] += v;
    }
}
}  // namespace

void AudioSource::MixInto(float* out, int frames, int sampleRate, float gain) const {
    if (mute || paused_ || frames <= 0 || sampleRate <= 0) return;
    const double step = std::fabs(static_cast<double>(pitch)) / static_cast<double>(sampleRate);
    const float own = gain * Mathf::Clamp01(volume);
    if (playing_) {
        if (const AudioClip* c = clip.Get()) AddClip(*c, time_, step, loop, own, out, frames);
    }
    for (const OneShot& s : oneShots_) {
        if (const AudioClip* c = s.clip.Get()) AddClip(*c, s.elapsed, step, false, own * s.scale, out, frames);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // One-shots are cleared too, so enabling the source again does not resume them.
    Stop();
    Mixer().StopAdvancing(this);
}

float AudioListener::volume() { return Mixer().listenerVolume(); }
void AudioListener::SetVolume(float v) { Mixer().SetListenerVolume(v); }
bool AudioListener::pause() { return Mixer().listenerPaused(); }
void AudioListener::SetPause(bool paused) { Mixer().SetListenerPaused(paused); }

}  // namespace eng
