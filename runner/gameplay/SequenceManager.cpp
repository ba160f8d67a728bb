/*
 * Boots the kit: BootLoader makes the manager from its template and calls Initialize, which keeps
 * the active scene, enters the splash state and runs the menu and gameplay steps straight after
 * each other.
 */
#include "runner/gameplay/SequenceManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "runner/endcard/CTAScreen.h"
#include "runner/endcard/PlayableSettings.h"
#include "runner/gameplay/Views.h"
#include "runner/runner/AudioManager.h"
#include "runner/runner/MainMenu.h"

namespace Lanekit::Gameplay {

void SequenceManager::Initialize() {
    // The splash state doubles as the "already initialised" mark, so a repeat call neither
    // restarts the machine nor stops the music again.
    if (m_SplashScreenState) return;
    m_SceneController.emplace(eng::SceneManager::GetActiveScene());
    m_SplashScreenState = std::make_unique<Core::State>([this] { ShowUI<SplashScreen>(); });
    // The machine gets a raw pointer; m_SplashScreenState keeps ownership.
    m_StateMachine.Run(m_SplashScreenState.get());
    OnMainMenuDisplayed();
    OnGamePlayStarted();
}

void SequenceManager::OnMainMenuDisplayed() { ShowUI<Runner::MainMenu>(); }

void SequenceManager::OnGamePlayStarted() {
    ShowUI<Hud>();
    Runner::AudioManager::Instance()->StopMusic();
    // Read at this moment, so the setting must be in place before BootLoader's Start.
    if (PlayableSettings::Instance()->UseCTAScreen()) ShowUI<CTAScreen>();
}

void BootLoader::Start() {
    if (m_SequenceManagerTemplate) {
        eng::Instantiate(m_SequenceManagerTemplate);
    } else {
        eng::Debug::LogError("BootLoader on '" + gameObject().name + "': m_SequenceManagerTemplate is not set");
    }
    Core::AbstractSingleton<SequenceManager>::Instance()->Initialize();
}

}  // namespace Lanekit::Gameplay
