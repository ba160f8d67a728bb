#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Subsystem.h"

namespace eng {

class AudioSource;

// One start of a sound, as the headless mixer heard it.
struct PlayedSound {
    std::string clip;    // the clip's name
    std::string source;  // the name of the source's object
    float volume = 1.f;  // the source's volume (times the one-shot's scale), before the listener's
    float time = 0.f;    // game time of the start, in seconds
    float realTime = 0.f;
    bool oneShot = false;
    bool loop = false;
    bool muted = false;
};

// The mixer: advances the playing sources at the start of each frame by the real time that
// passed, and records the sounds started, so that tests can assert what was heard. The record
// keeps the latest starts only (at least kKeptStarts), so that a long session does not grow
// it without bound; the count of each clip's starts is kept whole.
//
// With a backend (the window's sound device) it also mixes: before the sources advance, what
// each sounds over the time that passed is summed at kSampleRate, times the listener's volume
// (a muted source and, while the listener is paused, every source that heeds the pause add
// nothing), and handed to the backend. Headless there is no backend and nothing is mixed.
class AudioSystem : public Subsystem {
public:
    void Run(Phase phase) override;
    void Shutdown() override;

    static constexpr size_t kKeptStarts = 4096;
    static constexpr int kSampleRate = 44100;

    // Null: mix nothing (headless). The backend is kept until replaced or the engine ends.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    [[nodiscard]] AudioBackend* backend() const { return backend_.get(); }
    // The latest frame's mix, interleaved stereo; empty while there is no backend.
    [[nodiscard]] const std::vector<float>& LastMix() const { return mix_; }

    // The latest starts, oldest first: all of them up to kKeptStarts, then never fewer and at
    // most twice as many.
    [[nodiscard]] const std::vector<PlayedSound>& Played() const { return played_; }
    void ClearPlayed() {
        played_.clear();
        startCounts_.clear();
    }
    // How many times a clip was started since the last ClearPlayed, by name.
    [[nodiscard]] int PlayCount(const std::string& clipName) const;

    [[nodiscard]] float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float v);
    [[nodiscard]] bool listenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

private:
    // A source reports each start and whether it has something left to play.
    friend class AudioSource;
    void Record(const AudioSource& source, const std::string& clip, float volume, bool oneShot);
    void StartAdvancing(AudioSource* source);
    void StopAdvancing(AudioSource* source);
    void Mix(double seconds);

    std::vector<PlayedSound> played_;
    std::unordered_map<std::string, int> startCounts_;
    std::vector<AudioSource*> sounding_;  // sources with something to advance
    std::unique_ptr<AudioBackend> backend_;
    std::vector<float> mix_;
    double carry_ = 0.0;  // the part of a frame of samples that the last mix left over
    float listenerVolume_ = 1.f;
    bool listenerPaused_ = false;
};

}  // namespace eng
