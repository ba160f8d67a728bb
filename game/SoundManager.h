#pragma once
#include <vector>

#include "game/Singleton.h"
#include "game/SoundInfo.h"
#include "game/SoundName.h"
#include "engine/audio/AudioSource.h"

// The run's sound desk; it survives scene loads. Requests are accepted and recorded but play
// nothing: the game ships no sounds.
class SoundManager : public Singleton<SoundManager> {
public:
    eng::Ref<SoundInfo> soundList;
    eng::Ref<eng::AudioSource> audioSource;  // effects
    eng::Ref<eng::AudioSource> bgmSource;    // music

    void PlaySound(SoundName sound);
    void PlayBGMusic(SoundName sound);
    void StopBGMusic();

    // The latest requests, in order (effects and music apart), for tests: at least the last
    // kKeptRequests; older ones are dropped so a long run does not grow without bound.
    static constexpr size_t kKeptRequests = 256;
    struct Request {
        SoundName sound;
        bool music;
        bool operator==(const Request&) const = default;
    };
    [[nodiscard]] const std::vector<Request>& requests() const { return requests_; }

protected:
    // Base hook first, then the object survives scene loads.
    void Awake() override;

private:
    void Record(Request r);
    std::vector<Request> requests_;
};
