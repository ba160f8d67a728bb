#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "runner/core/AudioSettings.h"

namespace Lanekit::Runner {

// The runner's saved values over the preference store: "Currency" (int), "Xp" (float) and the
// sound settings under "AudioSettings". The last save manager created is the one Instance()
// gives; there is no duplicate check.
class SaveManager : public eng::Behaviour {
public:
    static constexpr const char* k_Currency = "Currency";
    static constexpr const char* k_Xp = "Xp";
    static constexpr const char* k_AudioSettings = "AudioSettings";

    // Possibly null.
    [[nodiscard]] static SaveManager* Instance() { return eng::Registry::Current().Find<SaveManager>(eng::Absent::ReadNull); }

    [[nodiscard]] int Currency() const;
    void SetCurrency(int value);
    [[nodiscard]] float XP() const;
    void SetXP(float value);

    // The stored settings; the defaults when there are none (nothing is written) or when the
    // stored text is not such a record (an error line names the key).
    [[nodiscard]] Core::AudioSettings LoadAudioSettings() const;
    void SaveAudioSettings(const Core::AudioSettings& audioSettings);

protected:
    void Awake() override;

private:
};

}  // namespace Lanekit::Runner
