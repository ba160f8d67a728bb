#pragma once
#include "runner/core/AbstractSingleton.h"

// The switches of the playable-advertisement build of the runner, and the hooks through which
// the advertisement's host hears what the player did. Found in the scene or made on first use.
class PlayableSettings : public Lanekit::Core::AbstractSingleton<PlayableSettings> {
public:
    bool m_SkipMainMenu = false;
    bool m_UseCTAScreen = false;
    bool m_EndcardActivationSendsToStore = false;
    bool m_ShowEndcardAfterXTaps = false;

    [[nodiscard]] bool SkipMainMenu() const { return m_SkipMainMenu; }
    [[nodiscard]] bool UseCTAScreen() const { return m_UseCTAScreen; }
    [[nodiscard]] bool EndcardActivationSendsToStore() const { return m_EndcardActivationSendsToStore; }

    // For the host's analytics; the game has none of its own.
    void CallRetryAnalytics() {}
    void CallDeathAnalytics() {}
    void CallLevelCompleteAnalytics() {}
};
