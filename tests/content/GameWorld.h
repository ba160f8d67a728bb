#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "battle/GameController.h"
#include "screens/InGamePane.h"
#include "battle/LevelCount.h"
#include "battle/PlayerPersistentData.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "screens/BattlePane.h"
#include "screens/MenuPane_GridEvent.h"
#include "screens/UIManager.h"
#include "tests/support/World.h"

namespace content_test {

// The game as the app starts it: the content registered and the first scene loaded, on the
// default 1080 x 1920 portrait screen. Store values before Boot(); Boot runs until the splash
// has hidden itself and "Main" has had its first frames.
class GameWorld : public eng::test::World {
public:
    GameWorld();

    void Boot();
    // Runs until the scene loaded at the end of this frame has had its first frames.
    void SettleAfterLoad();

    [[nodiscard]] UIManager& ui() const;
    [[nodiscard]] PlayerPersistentData& data() const { return *PlayerPersistentData::Instance(); }
    [[nodiscard]] LevelCount& count() const { return *LevelCount::Instance(); }
    [[nodiscard]] GameController& game() const { return *GameController::Instance(); }
    [[nodiscard]] BattlePane& battlePane() const;
    [[nodiscard]] InGamePane& inGame() const { return *ui().inGamePane; }

    // Walks the `--screen` route of that name by taps; "" once there, else why not.
    [[nodiscard]] std::string Walk(std::string_view route);

    // The first object of that name below `root` (inactive ones included), or null: the kit's
    // search, as the bots make it.
    [[nodiscard]] static eng::GameObject* Find(eng::GameObject& root, std::string_view name);
    // "" when `obj` (or one of its children) is the top-most pointer target at its centre, else
    // the name of what is ("nothing" for no target).
    [[nodiscard]] static std::string Blocker(eng::GameObject& obj);
    // A tap a finger could make at the centre of `obj`, through the kit, then `frames` frames:
    // the first delivers it, the second lets the screen it opens show. It fails the test, naming
    // what lies on top, when the object is hidden or covered.
    void TapOn(eng::GameObject& obj, int frames = 2);
    // The same on the first object of that name below `root`, which must exist.
    void TapOn(eng::GameObject& root, std::string_view name, int frames = 2);
    // The objects of every active button below `root` whose picture is shown.
    [[nodiscard]] static std::vector<eng::GameObject*> ShownButtons(eng::GameObject& root);
};

}  // namespace content_test
