// A whole first battle through the real UI, the way a player's finger plays it.
#include <cstdio>
#include <string>

#include "battle/Food.h"
#include "game/SoundManager.h"
#include "battle/TotalCoin.h"
#include "battle/WinPopup.h"
#include "battle/LosePopup.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "screens/UIScreen.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Pointer.h"

using content_test::GameWorld;
using eng::GameObject;

namespace {

constexpr float kSummonEvery = 0.5f;   // seconds of game time between taps
constexpr float kMaxBattle = 300.f;    // a first battle is decided well within five minutes

class FirstBattle : public GameWorld {
protected:
    static int Summons() {
        int n = 0;
        for (const auto& r : SoundManager::Instance()->requests()) n += r.sound == SoundName::SFX_SummonUnit;
        return n;
    }

    // Taps the dearest unit the food pays for, as often as the food allows; returns the seconds
    // the battle took until a result popup showed, or kMaxBattle.
    float FightUntilAResult(int& summoned) {
        const float start = eng::Time::time();
        float nextTap = start;
        while (eng::Time::time() - start < kMaxBattle) {
            if (ui().winPopup->shown() || ui().losePopup->shown()) return eng::Time::time() - start;
            if (eng::Time::time() >= nextTap) {
                UnitItem* best = nullptr;
                for (const auto& item : inGame().unitItems) {
                    if (!item || !item->unitInfo || !item->gameObject().activeInHierarchy()) continue;
                    if (item->unitInfo->food > Food::Instance()->food) continue;
                    if (best == nullptr || item->unitInfo->food > best->unitInfo->food) best = item.Get();
                }
                // The button lights up at the frame after the food arrives; a finger waits for it.
                if (best != nullptr && Blocker(best->gameObject()).empty()) {
                    const int before = Summons();
                    eng::test::Tap(best->gameObject());
                    EXPECT_EQ(Summons(), before + 1) << best->gameObject().name << " took the tap and summoned";
                    ++summoned;
                    nextTap = eng::Time::time() + kSummonEvery;
                    continue;
                }
            }
            RunFrames(1);
        }
        return kMaxBattle;
    }
};

TEST_F(FirstBattle, SteadySummoningWinsTheFirstBattleAndCollectBanksTheCoins) {
    Boot();
    ASSERT_TRUE(eng::test::Tap(*battlePane().fightBtn));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Number Play", 0), 1);
    RunFrames(1);

    int summoned = 0;
    const float seconds = FightUntilAResult(summoned);
    ASSERT_TRUE(ui().winPopup->shown()) << "no victory after " << seconds << " s; " << summoned
                                        << " units summoned; enemy base at " << game().enemyBase->currentHealth
                                        << " of " << game().enemyBase->maxHealth << "; player base at "
                                        << game().playerBase->currentHealth;
    EXPECT_GT(summoned, 0);
    std::printf("first battle won in %.1f s with %d units\n", static_cast<double>(seconds), summoned);
    RunFor(1.f);  // coins still in flight land before the player reads the popup
    const int collected = TotalCoin::Instance()->CoinCollected();
    EXPECT_GT(collected, 0);

    GameObject* collect = Find(ui().winPopup->gameObject(), "Collect");
    ASSERT_NE(collect, nullptr);
    ASSERT_TRUE(eng::test::Tap(*collect));
    SettleAfterLoad();

    EXPECT_EQ(eng::PlayerPrefs::GetString("Coin", ""), std::to_string(5 + collected));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("BattleEnemyInTimeLine", 0), 2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Number Play", 0), 1);
    EXPECT_EQ(count().curBattle, 2) << "the menu moves on to the next battle";
    EXPECT_EQ(battlePane().battleTxt->text(), "Battle 2");
    EXPECT_TRUE(battlePane().fightBtn->activeInHierarchy());
}

// The first steps of a new player, all by taps: battle 1, a food upgrade with its coins, then
// the evolution that battle 1 has earned.
TEST_F(FirstBattle, AfterTheFirstWinAnUpgradeAndAnEvolutionByTaps) {
    Boot();
    ASSERT_TRUE(eng::test::Tap(*battlePane().fightBtn));
    RunFrames(1);
    int summoned = 0;
    FightUntilAResult(summoned);
    ASSERT_TRUE(ui().winPopup->shown());
    RunFor(1.f);
    ASSERT_TRUE(eng::test::Tap(*Find(ui().winPopup->gameObject(), "Collect")));
    SettleAfterLoad();
    const int banked = std::stoi(eng::PlayerPrefs::GetString("Coin", "0"));
    ASSERT_GE(banked, 8);

    // The upgrades entry opened with the first battle; the bar lands on the evolution, which
    // battle 1 has made free.
    ASSERT_EQ(Blocker(*ui().mainMenu->items[1]), "");
    ASSERT_TRUE(eng::test::Tap(*ui().mainMenu->items[1]));
    RunFrames(3);
    UIScreen& screen = *ui().screen(Screens::Upgrades);
    ASSERT_TRUE(screen.gameObject().activeSelf());
    GameObject* evolveButton = Find(screen.gameObject(), "Evolve");
    ASSERT_NE(evolveButton, nullptr);
    EXPECT_TRUE(evolveButton->activeInHierarchy());

    ASSERT_TRUE(eng::test::Tap(*Find(screen.gameObject(), "UpgradesTab")));
    RunFrames(3);
    GameObject* food = Find(*Find(screen.gameObject(), "FoodCard"), "Upgrade");
    ASSERT_EQ(Blocker(*food), "");
    ASSERT_TRUE(eng::test::Tap(*food));
    RunFrames(2);
    EXPECT_EQ(eng::PlayerPrefs::GetString("Coin", ""), std::to_string(banked - 8));
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("Food Production", 0.f), 0.2f);

    ASSERT_TRUE(eng::test::Tap(*Find(screen.gameObject(), "EvolutionTab")));
    RunFrames(1);
    ASSERT_EQ(Blocker(*evolveButton), "");
    const eng::Ref<Base> oldBase = game().playerBase;
    ASSERT_TRUE(eng::test::Tap(*evolveButton));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("BattleInTimeLine", 0), 2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("BattleEnemyInTimeLine", 0), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetString("Coin", ""), "0");
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("Food Production", 0.f), 0.18f) << "the upgrades start again";
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("Ally Base Health", 0.f), 6.f);
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("Coin Upgrade Food", 0.f), 8.f);
    EXPECT_EQ(count().curBattle, 1);
    RunFrames(1);
    EXPECT_FALSE(oldBase) << "the display shows battle 1 with the new stage's base";
    EXPECT_TRUE(game().playerBase);
}

}  // namespace
