#pragma once
#include <array>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "game/EnumNames.h"

namespace VosselCore::CasualGame::Audio {

// The casual layer's interface sounds; Count ends the list and is never played.
enum class eUISound {
    ButtonClick = 0,
    TokenRewardPanelOn = 1,
    SkinRewardPanelOn = 2,
    DailyRewardPanelOn = 3,
    AchievementPanelOn = 4,
    LuckSpinPanelOn = 5,
    LuckySpin = 6,
    ChangeSkin = 7,
    Count = 8,
};

// Gameplay sounds played through emitters; new ones go before Count.
enum class eGameplaySound { Count = 0 };

// An object that plays gameplay sounds on its own audio source.
template <class T>
class IAudioEmitter {
public:
    virtual ~IAudioEmitter() = default;
    virtual void PlaySound(T type) = 0;
    [[nodiscard]] virtual eng::AudioSource* Source() = 0;
    virtual void StopSound() = 0;
};

}  // namespace VosselCore::CasualGame::Audio

template <>
struct EnumNames<VosselCore::CasualGame::Audio::eUISound> {
    static constexpr std::array<std::string_view, 9> names{"ButtonClick",        "TokenRewardPanelOn", "SkinRewardPanelOn",
                                                           "DailyRewardPanelOn", "AchievementPanelOn", "LuckSpinPanelOn",
                                                           "LuckySpin",          "ChangeSkin",         "Count"};
};
template <>
struct EnumNames<VosselCore::CasualGame::Audio::eGameplaySound> {
    static constexpr std::array<std::string_view, 1> names{"Count"};
};
