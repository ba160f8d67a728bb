#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {

// Plays clips. Playback advances with the frames in real time (the time scale does not slow
// it) times |pitch|; a non-looping clip stops at its end, a looping one wraps. One-shots play
// over the main clip and over each other and end on their own. Pausing the listener holds
// every source. A source whose component is disabled or whose object is inactive cannot start
// playing; disabling one stops it.
class AudioSource : public Behaviour {
public:
    Ref<AudioClip> clip;
    float volume = 1.f;  // 0 to 1
    float pitch = 1.f;
    bool loop = false;
    // A muted source plays on in silence (it is recorded as muted).
    bool mute = false;
    // Plays `clip` each time the component becomes enabled on an active object.
    bool playOnAwake = true;
    bool ignoreListenerPause = false;

    // Plays `clip` from the start (restarting it if it was playing).
    void Play();
    // Plays `clip` once over whatever is playing, at volume x volumeScale.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.f);
    // Stops the main clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    // The main clip or a one-shot is sounding (not while paused).
    [[nodiscard]] bool isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }
    [[nodiscard]] bool isPaused() const { return paused_; }
    // Position in the main clip, in seconds.
    [[nodiscard]] float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);

    // Advances playback by `seconds` of real time (the audio system calls it).
    void Advance(double seconds);
    // Adds what the source sounds over the next `frames` frames at `sampleRate`, from where
    // playback stands now, times `gain`, to interleaved stereo `out`; the audio system calls it
    // just before Advance covers the same time. A muted or paused source adds nothing.
    void MixInto(float* out, int frames, int sampleRate, float gain) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        Ref<AudioClip> clip;
        double elapsed = 0.0;
        float scale = 1.f;  // times the source's volume
    };
    [[nodiscard]] bool CanPlay(const char* what) const;

    std::vector<OneShot> oneShots_;
    double time_ = 0.0;
    bool playing_ = false;
    bool paused_ = false;
};

// The ear of the scene; the volume and pause switches are global (per engine), as on a device.
class AudioListener : public Behaviour {
public:
    [[nodiscard]] static float volume();
    // Clamped to 0 to 1.
    static void SetVolume(float volume);
    [[nodiscard]] static bool pause();
    static void SetPause(bool paused);
};

}  // namespace eng
