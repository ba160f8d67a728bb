#pragma once
#include <vector>

#include "game/Singleton.h"
#include "game/SoundInfo.h"
#include "game/SoundName.h"
#include "engine/audio/AudioSource.h"

// The run's sound desk; it survives scene loads. Each request is recorded, and the named entry
// of `soundList` is played at its volume: an effect once on `audioSource` over whatever sounds
// there, music on `bgmSource` (music already playing that clip plays on). A desk without its
// list or sources records and plays nothing; a name the list lacks is logged once.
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
    // The list's entry for the sound, with its clip loaded; null when there is none.
    [[nodiscard]] const SoundData* Entry(SoundName sound);
    std::vector<Request> requests_;
    std::vector<SoundName> reported_;  // names found missing, logged once each
};
