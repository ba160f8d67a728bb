#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/routine/Routine.h"

// A scene loader that survives scene loads, with the timed routines of a splash, loading and
// menu sequence for scene wiring to start.
class GameLoaderStart : public eng::Behaviour {
public:
    [[nodiscard]] static GameLoaderStart* instance() { return eng::Registry::Current().Find<GameLoaderStart>(eng::Absent::ReadNull); }
    std::vector<std::string> tipPool;  // loading tips; nothing reads them

    [[nodiscard]] eng::Routine ToMenuSceneGame();
    [[nodiscard]] eng::Routine SplashToLoading();
    [[nodiscard]] eng::Routine LoadingToMenu();
    void LoadSceneLoading() { LoadScene("Loading"); }
    void LoadSceneMenu() { LoadScene("Menu"); }
    void LoadScene(const std::string& sceneName);
    void MenuScene() {}

protected:
    // First frame: the first loader stays for the run; a later one destroys its own object.
    void Start() override;

private:
    [[nodiscard]] eng::Routine LoadYourAsyncScene(std::string sceneName);
};
