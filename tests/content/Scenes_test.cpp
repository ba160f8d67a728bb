// The first scene and "Main" as the game builds them: the hand-over, the survivors, the reload
// after a battle, and the layout (every control takes a finger at its centre).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "battle/BackgroundController.h"
#include "battle/DateTimeController.h"
#include "battle/Food.h"
#include "battle/Layers.h"
#include "battle/LosePopup.h"
#include "battle/Notification.h"
#include "game/SoundManager.h"
#include "battle/Splash.h"
#include "battle/TotalCoin.h"
#include "battle/WinPopup.h"
#include "content/Content.h"
#include "engine/assets/Resources.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "screens/CoinEffect.h"
#include "screens/EvolutionPane.h"
#include "screens/HiddenStarterPanel.h"
#include "screens/OutofCurrency.h"
#include "screens/RateUs.h"
#include "screens/TotalBoosts.h"
#include "services/FerrowBridge.h"
#include "services/InternetChecker.h"
#include "services/InternetConection.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Pointer.h"

using content_test::GameWorld;
using eng::GameObject;
using eng::LogLevel;
using eng::Ref;

namespace {

class Scenes : public GameWorld {};

TEST_F(Scenes, TheLayerNamesAgreeWithTheBattleLayers) {
    content::RegisterContent();  // a second time changes nothing
    for (const char* name : {"Enemy", "Base Enemy", "Ally", "Base Ally", "Ally Projectile", "Enemy Projectile"}) {
        EXPECT_EQ(eng::LayerMask::NameToLayer(name), Layers::NameToLayer(name)) << name;
    }
    EXPECT_EQ(eng::LayerMask::GetMask("Ally", "Base Ally", "Ally Projectile"), Layers::kRedEnemyMask);
    EXPECT_EQ(eng::LayerMask::GetMask("Enemy", "Base Enemy", "Enemy Projectile"), Layers::kBlueEnemyMask);
}

TEST_F(Scenes, TheSplashLoadsMainAtOnceKeepsTheSurvivorsAndHidesAfterOneSecond) {
    eng::PlayerPrefs::SetInt("BattleEnemyInTimeLine", 3);
    eng::SceneManager::LoadScene(content::kFirstScene);
    RunFrames(1);
    ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), content::kFirstScene);
    Ref<Splash> splash = eng::FindObjectOfType<Splash>();
    ASSERT_TRUE(splash);
    Ref<GameObject> splashCanvas = &splash->transform().parent()->gameObject();
    Ref<PlayerPersistentData> gateway = PlayerPersistentData::Instance();
    Ref<LevelCount> counter = LevelCount::Instance();
    Ref<SoundManager> sound = SoundManager::Instance();
    Ref<InternetChecker> checker = InternetChecker::Instance();
    Ref<FerrowBridge> services = FerrowBridge::Instance();
    ASSERT_TRUE(gateway && counter && sound && checker && services);
    EXPECT_TRUE(sound->soundList && sound->audioSource && sound->bgmSource);
    EXPECT_NE(sound->audioSource.Get(), sound->bgmSource.Get());

    RunFrames(3);  // the splash's first frame asks for "Main", which lands at the end of it
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), content::kMainScene);
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_TRUE(gateway && counter && sound && checker && services && splashCanvas);
    EXPECT_EQ(PlayerPersistentData::Instance(), gateway.Get());
    EXPECT_EQ(LevelCount::Instance(), counter.Get());
    EXPECT_EQ(SoundManager::Instance(), sound.Get());
    EXPECT_EQ(InternetChecker::Instance(), checker.Get());
    EXPECT_EQ(FerrowBridge::Instance(), services.Get());
    EXPECT_EQ(count().curBattle, 3);
    EXPECT_TRUE(splash->gameObject().activeSelf());
    EXPECT_GT(splash->loadingImg->fillAmount(), 0.f);
    EXPECT_LT(splash->loadingImg->fillAmount(), 1.f);

    RunFor(1.f);
    EXPECT_FALSE(splash->gameObject().activeSelf());
    EXPECT_TRUE(splashCanvas->activeSelf());
    EXPECT_FLOAT_EQ(splash->loadingImg->fillAmount(), 1.f);
    EXPECT_EQ(battlePane().battleTxt->text(), "Battle 3");
    EXPECT_EQ(Blocker(*battlePane().fightBtn), "") << "the spent splash takes no taps";
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(Scenes, MainHoldsEverySingletonItsCodeReaches) {
    Boot();
    EXPECT_NE(BackgroundController::Instance(), nullptr);
    EXPECT_NE(DateTimeController::Instance(), nullptr);
    EXPECT_NE(TotalBoosts::Instance(), nullptr);
    EXPECT_NE(CoinEffect::Instance(), nullptr);
    ASSERT_EQ(ui().screens.size(), 9u);
    for (size_t i = 0; i < ui().screens.size(); ++i) {
        ASSERT_TRUE(ui().screens[i]) << i;
        EXPECT_EQ(ui().screens[i]->gameObject().activeSelf(), i == static_cast<size_t>(Screens::Battle)) << i;
    }
    EXPECT_TRUE(ui().mainMenu && ui().winPopup && ui().losePopup && ui().inGamePane && ui().internetPopup &&
                ui().outofCurrency && ui().notification);
    EXPECT_EQ(ui().mainMenu->items.size(), 5u);
    EXPECT_TRUE(game().playerBase && game().enemyBase) << "the selected battle is on show";
    EXPECT_EQ(BackgroundController::Instance()->backgrounds.size(), 24u);
    for (const auto& bg : BackgroundController::Instance()->backgrounds) EXPECT_TRUE(bg);
    // The fight's own singletons start with the in-battle screen.
    EXPECT_EQ(eng::FindObjectOfType<Food>(), nullptr);
    ASSERT_TRUE(eng::test::Tap(*battlePane().fightBtn));
    RunFrames(2);
    ASSERT_NE(Food::Instance(), nullptr);
    EXPECT_NE(TotalCoin::Instance(), nullptr);
    EXPECT_EQ(Food::Instance()->food, 1) << "the stored starting food";
    EXPECT_EQ(inGame().unitItems.size(), 3u);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(Scenes, CollectReloadsMainAndTheSurvivorsKeepTheirState) {
    Boot();
    Ref<PlayerPersistentData> gateway = PlayerPersistentData::Instance();
    Ref<LevelCount> counter = LevelCount::Instance();
    Ref<SoundManager> sound = SoundManager::Instance();
    Ref<HiddenStarterPanel> starter = HiddenStarterPanel::instance();
    ASSERT_TRUE(starter);
    Ref<GameController> oldGame = GameController::Instance();

    ASSERT_TRUE(eng::test::Tap(*battlePane().fightBtn));
    RunFrames(2);
    EXPECT_FALSE(starter->panelStarter->activeSelf()) << "the first Fight retires the start panel";
    TotalCoin::Instance()->coinCollected = 35;
    ASSERT_TRUE(eng::test::Tap(*Find(inGame().gameObject(), "GiveUp")));
    ASSERT_TRUE(eng::test::Tap(*Find(*inGame().endBattlePane, "Yes")));
    ASSERT_TRUE(ui().losePopup->shown());
    const size_t requests = sound->requests().size();
    ASSERT_TRUE(eng::test::Tap(*Find(ui().losePopup->gameObject(), "Collect")));
    SettleAfterLoad();

    EXPECT_FALSE(oldGame) << "the battle's objects went with the old scene";
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_TRUE(gateway && counter && sound && starter);
    EXPECT_EQ(PlayerPersistentData::Instance(), gateway.Get());
    EXPECT_EQ(LevelCount::Instance(), counter.Get());
    EXPECT_EQ(SoundManager::Instance(), sound.Get());
    EXPECT_EQ(eng::FindObjectsOfType<HiddenStarterPanel>().size(), 1u) << "the reloaded copy removed itself";
    EXPECT_FALSE(starter->panelStarter->activeSelf()) << "a retired start panel stays hidden";
    EXPECT_GE(sound->requests().size(), requests);

    EXPECT_EQ(eng::PlayerPrefs::GetString("Coin", ""), "40") << "5 to start with and the 35 collected";
    EXPECT_EQ(data().CurrentCoin(), eng::BigInteger(40));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Number Play", 0), 1);
    EXPECT_EQ(count().levelPlayed, 2);
    EXPECT_EQ(count().curBattle, 1);
    EXPECT_TRUE(ui().screen(Screens::Battle)->gameObject().activeSelf());
    EXPECT_FALSE(ui().screen(Screens::InGame)->gameObject().activeSelf());
    EXPECT_TRUE(ui().mainMenu->gameObject().activeSelf());
    EXPECT_TRUE(battlePane().fightBtn->activeSelf());
    EXPECT_EQ(TotalCoin::Instance(), nullptr) << "no battle under way";
}

TEST_F(Scenes, AfterTheFirstBattleTheConnectionNoticeClosesAndFightIsUsableAgain) {
    // Offline at the first play: the first-play check opens the notice, which holds the menu
    // until it is closed, whatever the check says meanwhile.
    connectivity().reachability = eng::NetworkReachability::NotReachable;
    eng::PlayerPrefs::SetInt("Number Play", 1);
    Boot();
    EXPECT_TRUE(ui().internetPopup->gameObject().activeSelf());
    EXPECT_TRUE(ui().internetPopup->panes[0]->activeSelf());
    EXPECT_NE(Blocker(*battlePane().fightBtn), "");
    ASSERT_TRUE(eng::test::Tap(*Find(ui().internetPopup->gameObject(), "Close")));
    EXPECT_FALSE(ui().internetPopup->gameObject().activeSelf());
    EXPECT_EQ(Blocker(*battlePane().fightBtn), "");
}

// --- layout: every control takes a tap at its centre -----------------------------------------

void ExpectEveryButtonTakesItsTap(GameObject& root) {
    const std::vector<GameObject*> buttons = GameWorld::ShownButtons(root);
    EXPECT_FALSE(buttons.empty()) << root.name;
    for (GameObject* b : buttons) EXPECT_EQ(GameWorld::Blocker(*b), "") << root.name << ": " << b->name;
}

GameObject& CanvasOf(UIManager& ui) { return ui.gameObject(); }

TEST_F(Scenes, TheMenuButtonsTakeATapAtTheirCentre) {
    Boot();
    ExpectEveryButtonTakesItsTap(CanvasOf(ui()));
    ExpectEveryButtonTakesItsTap(HiddenStarterPanel::instance()->gameObject());
    // Fresh install: the locks lie over four entries and take their taps.
    const auto& items = ui().mainMenu->items;
    EXPECT_EQ(Blocker(*items[0]), "DungeonsLock");
    EXPECT_EQ(Blocker(*items[1]), "UpgradesLock");
    EXPECT_EQ(Blocker(*items[2]), "");
    EXPECT_EQ(Blocker(*items[3]), "CardsLock");
    EXPECT_EQ(Blocker(*items[4]), "ShopLock");
    ASSERT_TRUE(eng::test::Tap(*Find(ui().mainMenu->gameObject(), "CardsLock")));
    EXPECT_EQ(ui().notification->messageText->text(), "This funtion is locking");
}

TEST_F(Scenes, UnlockedBarEntriesOpenTheirScreens) {
    eng::PlayerPrefs::SetInt("Number Play", 4);
    Boot();
    const auto& items = ui().mainMenu->items;
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(Blocker(*items[i]), "") << items[i]->name;
        ASSERT_TRUE(eng::test::Tap(*items[i]));
        EXPECT_TRUE(ui().screens[i]->gameObject().activeSelf()) << items[i]->name;
        EXPECT_TRUE(items[i]->transform().GetChild(1)->gameObject().activeSelf()) << "highlight";
    }
}

TEST_F(Scenes, TheBattleControlsTakeATapAtTheirCentreAndShieldTheMenuBeneath) {
    eng::PlayerPrefs::SetInt("Number Play", 1);  // the pause button shows from the second battle on
    eng::PlayerPrefs::SetInt("Unit1", 1);
    eng::PlayerPrefs::SetInt("Unit2", 1);
    Boot();
    ASSERT_FALSE(ui().internetPopup->gameObject().activeSelf());  // online: no notice over the menu
    GameObject* boosts = Find(ui().screen(Screens::Battle)->gameObject(), "Boosts");
    ASSERT_TRUE(eng::test::Tap(*battlePane().fightBtn));
    RunFrames(2);
    Food::Instance()->food = 100;
    RunFrames(1);
    ASSERT_EQ(inGame().unitItems.size(), 3u);
    for (const auto& item : inGame().unitItems) {
        ASSERT_TRUE(item->gameObject().activeInHierarchy()) << item->gameObject().name;
        EXPECT_EQ(Blocker(item->gameObject()), "") << item->gameObject().name;
    }
    ASSERT_TRUE(inGame().pauseBtn->activeSelf());
    ExpectEveryButtonTakesItsTap(inGame().gameObject());
    EXPECT_NE(Blocker(*boosts), "") << "the menu's controls beneath take no taps";
    EXPECT_EQ(Blocker(battlePane().battleTxt->gameObject()), "InGameScreen");

    ASSERT_TRUE(eng::test::Tap(*inGame().pauseBtn));
    EXPECT_EQ(eng::Time::timeScale(), 0.f) << "paused";
    ASSERT_TRUE(eng::test::Tap(*Find(inGame().gameObject(), "Resume")));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_FALSE(Find(inGame().gameObject(), "PausePane")->activeSelf());

    // A unit button without the food for its unit lets the tap through to the pane's background.
    Food::Instance()->food = 0;
    RunFrames(1);
    EXPECT_EQ(Blocker(inGame().unitItems[0]->gameObject()), "InGameScreen");
}

// Opens a popup or pane; returns the object whose buttons it shows.
struct Opener {
    const char* name;
    bool inBattle;
    std::function<GameObject*(GameWorld&)> open;
};

class ScenePopups : public GameWorld, public ::testing::WithParamInterface<Opener> {};

TEST_P(ScenePopups, EveryButtonTakesATapAtItsCentre) {
    Boot();
    if (GetParam().inBattle) {
        ASSERT_TRUE(eng::test::Tap(*battlePane().fightBtn));
        RunFrames(2);
    }
    GameObject* root = GetParam().open(*this);
    RunFrames(1);
    ASSERT_TRUE(root->activeInHierarchy());
    ExpectEveryButtonTakesItsTap(*root);
}

const Opener kOpeners[] = {
    {"Win", true, [](GameWorld& w) { w.ui().winPopup->Show(); return &w.ui().winPopup->gameObject(); }},
    {"Lose", true, [](GameWorld& w) { w.ui().losePopup->Show(); return &w.ui().losePopup->gameObject(); }},
    {"EndBattle", true, [](GameWorld& w) { w.inGame().OpenEndBattle(); return w.inGame().endBattlePane.Get(); }},
    {"Pause", true,
     [](GameWorld& w) {
         w.inGame().pauseBtn->SetActive(true);  // shown from the second battle on
         eng::test::Tap(*w.inGame().pauseBtn);
         return GameWorld::Find(w.inGame().gameObject(), "PausePane");
     }},
    {"OutOfCurrency", false,
     [](GameWorld& w) { w.ui().outofCurrency->OpenPane(CurrencyType::Gem); return &w.ui().outofCurrency->gameObject(); }},
    {"NoInternet", false,
     [](GameWorld& w) { w.ui().internetPopup->OpenNoInternetNotice(); return &w.ui().internetPopup->gameObject(); }},
    {"Boosts", false,
     [](GameWorld&) { TotalBoosts::Instance()->OpenBoostPane(); return TotalBoosts::Instance()->totalBoostsPane.Get(); }},
    {"RateUs", false,
     [](GameWorld& w) {
         w.ui().screen(Screens::RateUs)->OnOpened();
         w.RunFor(RateUs::kBackButtonDelay + 0.1f);  // its close button shows after a moment
         return &w.ui().screen(Screens::RateUs)->gameObject();
     }},
    {"Settings", false,
     [](GameWorld& w) {
         eng::test::Tap(*w.battlePane().settingIcon);
         return &w.ui().screen(Screens::Setting)->gameObject();
     }},
};
INSTANTIATE_TEST_SUITE_P(Main, ScenePopups, ::testing::ValuesIn(kOpeners),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The content with some required assets taken away, or the card list emptied: the game still
// starts, and each problem is an error line naming the asset.
using RequiredContent = content_test::GameWorld;

TEST_F(RequiredContent, MissingRequiredContentIsNamedAtStart) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::temp_directory_path() / ("gorran-content-" + std::to_string(::getpid()));
    fs::remove_all(copy);
    fs::copy(eng::Resources::Root(), copy, fs::copy_options::recursive);
    fs::remove(copy / "Sounds/SoundInfo.json");
    fs::remove(copy / "Timeline/Timeline1/TimelineData1.json");
    std::ofstream(copy / "Cards/CardInfo.json") << R"({"infos": []})";
    engine().assets().SetRoot(copy);
    Boot();
    eng::PlayerPrefs::SetInt("BattleEnemyInTimeLine", 1);
    (void)EvolutionPane::HasEvolutionAvailable();
    const std::vector<std::string> errors = Lines(eng::LogLevel::Error);
    auto has = [&](const std::string& part) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("the required asset \"Sounds/SoundInfo\" is missing")) << ::testing::PrintToString(errors);
    EXPECT_TRUE(has("the required asset \"Timeline/Timeline1/TimelineData1\" is missing")) << ::testing::PrintToString(errors);
    EXPECT_TRUE(has("The card list \"Cards/CardInfo\" holds no card")) << ::testing::PrintToString(errors);
    fs::remove_all(copy);
}

}  // namespace
