#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "battle/BackgroundController.h"
#include "battle/Base.h"
#include "battle/DateTimeController.h"
#include "battle/EnemySpawner.h"
#include "battle/GameController.h"
#include "battle/LevelCount.h"
#include "battle/LosePopup.h"
#include "battle/Notification.h"
#include "battle/PlayerPersistentData.h"
#include "game/SoundManager.h"
#include "battle/TotalCoin.h"
#include "battle/Warrior.h"
#include "battle/WinPopup.h"
#include "content/templates/BattleTemplates.h"
#include "engine/util/DateTime.h"
#include "screens/DungeonDetail.h"
#include "screens/TotalBoosts.h"
#include "screens/UIManager.h"
#include "tests/support/World.h"

namespace battle_test {

// The content's base health bar and battle coin, which the scene uses; and the test's own enemies.
inline constexpr std::string_view kHealthBar = kBaseHealthBarTemplate;
inline constexpr std::string_view kCoin = kCoinTemplate;
inline constexpr const char* kZombie = "BattleTest/Zombie";
inline constexpr const char* kGrunt = "BattleTest/Grunt";
inline constexpr const char* kScene = "Main";

// A warrior that stands and never strikes: enough for waves and kill counts.
class Dummy : public Warrior {
public:
    void ImpactAttack(Unit*) override {}
};

// Scene "Main" as the battle needs it, around the content's base templates: a fixed-width camera,
// the controller with the battle's events connected to the menus as in the game, the background,
// the coin counter, the boosts, the dungeon detail, the services facade, the daily resets and a
// UI manager holding both result popups and the toast. The
// objects that survive scene loads (the persistence gateway, LevelCount, SoundManager) are
// made once, by the fixture, before the first frame.
class BattleWorld : public eng::test::World {
public:
    // The content's base templates (with their colliders, skeletons and smoke), or plain bases
    // that the units' scans do not see.
    enum class Bases { Plain, Content };

    explicit BattleWorld(Bases bases = Bases::Plain);
    ~BattleWorld() override;

    // Loads "Main" and runs until every object of it has had its first frame. Stored values
    // that the first frames read must be written before.
    void LoadMain();

    [[nodiscard]] GameController& game() const { return *GameController::Instance(); }
    [[nodiscard]] PlayerPersistentData& data() const { return *PlayerPersistentData::Instance(); }
    [[nodiscard]] LevelCount& count() const { return *LevelCount::Instance(); }
    [[nodiscard]] SoundManager& sound() const { return *SoundManager::Instance(); }
    [[nodiscard]] UIManager& ui() const { return *UIManager::Instance(); }
    [[nodiscard]] WinPopup& winPopup() const { return *ui().winPopup; }
    [[nodiscard]] LosePopup& losePopup() const { return *ui().losePopup; }
    [[nodiscard]] TotalCoin& coins() const { return *TotalCoin::Instance(); }
    [[nodiscard]] TotalBoosts& boosts() const { return *TotalBoosts::Instance(); }
    [[nodiscard]] BackgroundController& background() const { return *BackgroundController::Instance(); }
    [[nodiscard]] DungeonDetail& dungeon() const { return *DungeonDetail::Instance(); }
    [[nodiscard]] Base& playerBase() const { return *game().playerBase; }
    [[nodiscard]] Base& enemyBase() const { return *game().enemyBase; }

    // How often a text was logged at information level.
    [[nodiscard]] int Count(const std::string& text) const;
    // How many log lines start with `prefix`.
    [[nodiscard]] int CountPrefix(const std::string& prefix) const;

    // A level of one wave of one sub-wave with these (template, count) pairs and no waits.
    static EnemySpawner* MakeLevel(const std::vector<std::pair<std::string, int>>& types);
    // The same level, put in the asset cache under `path`, so that loading the path finds it.
    static EnemySpawner* StoreLevel(const std::string& path, const std::vector<std::pair<std::string, int>>& types);

    // The dungeon the detail pane shows (id 0, 20 gems + 10 per difficulty).
    DungeonData* dungeonData = nullptr;
    // The 24 battle backgrounds and the Zombie Rush one, in BackgroundController order.
    std::vector<eng::Ref<eng::Sprite>> backgrounds;
    eng::Ref<eng::Sprite> zombieBackground;
};

// The battle scene with the content's own bases.
class ContentWorld : public BattleWorld {
public:
    ContentWorld() : BattleWorld(Bases::Content) {}
};

}  // namespace battle_test
