#pragma once
#include <string>
#include <vector>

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
// passed, and records every sound started, so that tests can assert what was heard.
class AudioSystem : public Subsystem {
public:
    void Run(Phase phase) override;
    void Shutdown() override;

    [[nodiscard]] const std::vector<PlayedSound>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    // How many times a clip was started, by name.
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

    std::vector<PlayedSound> played_;
    std::vector<AudioSource*> sounding_;  // sources with something to advance
    float listenerVolume_ = 1.f;
    bool listenerPaused_ = false;
};

}  // namespace eng
