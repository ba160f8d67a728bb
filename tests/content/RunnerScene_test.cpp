// Scene "Runner" as the game builds it: its pieces, every menu's layout, taps through the real
// UI, the stand-in run and the coin total it shares with the battle game.
#include <gtest/gtest-spi.h>

#include <string>
#include <vector>

#include "battle/PlayerPersistentData.h"
#include "content/Content.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/RunnerSceneParts.h"
#include "content/scenes/RunnerHud.h"
#include "content/scenes/RunnerLevel.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "framework/achievement/AchievementUI.h"
#include "framework/audio/AudioController.h"
#include "framework/daily/DailyRewardUI.h"
#include "framework/data/GameDataHolder.h"
#include "framework/pack/SuperPackUI.h"
#include "framework/reward/TokenClaimPopup.h"
#include "framework/save/PlayerProfile.h"
#include "framework/shop/ShopUI.h"
#include "framework/shop/SkinClaimPopup.h"
#include "framework/spin/LuckySpin.h"
#include "framework/ui/NoticeController.h"
#include "framework/ui/UIController.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "runner/effects/PlayerSkinController.h"
#include "runner/runner/CameraManager.h"
#include "runner/runner/GameManager.h"
#include "runner/runner/PlayerController.h"
#include "runner/runner/Spawnable.h"
#include "services/FerrowBridge.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Pointer.h"

namespace {

using content_test::GameWorld;
using namespace VosselCore::CasualGame;
using UI::eMenuName;
using VosselCore::PlayerProfile;

// The fixture keeps no state of its own: its helpers look everything up in the live UIController,
// so a test must call Load before using them. The two tests that never load the scene, the layout
// walk and the first casual read, stay clear of these helpers.
class RunnerScene : public GameWorld {
protected:
    // The scene loaded, its first frames run, and the daily reward it opens on a fresh install
    // dealt with (claimed, so the main menu is on top).
    void Load(bool claimDaily = true) {
        // Tests that need a stored value, such as a coin total, write it before calling Load, so
        // that the scene starts from it.
        eng::SceneManager::LoadScene(content::kRunnerScene);
        SettleAfterLoad();
        RunFor(0.4f);
        // With claimDaily false the calendar stays open over the main menu and no reward is paid.
        // With it true, the calendar's Claim leads to the token popup, which needs a Claim of its
        // own. A failed ASSERT in here leaves Load only; the calling test goes on.
        if (claimDaily && Shown(eMenuName::DailyReward)) {
            ASSERT_TRUE(eng::test::Tap(*Child(eMenuName::DailyReward, "Claim")));
            RunFor(0.4f);
            ASSERT_TRUE(eng::test::Tap(*Child(eMenuName::TokenClaimPopup, "Claim")));
            RunFor(1.5f);
        }
    }
    static UI::UIController& ui() { return *UI::UIController::instance(); }
    static UI::MenuBase* Menu(eMenuName name) {
        // Empty entries in the list are skipped and the first menu with the id wins; an id the
        // scene lacks gives null.
        for (const auto& m : ui()._menus)
            if (m && m->id() == name) return m.Get();
        return nullptr;
    }
    static bool Shown(eMenuName name) {
        UI::MenuBase* m = Menu(name);
        // A menu counts as shown by its content object, and activeInHierarchy makes an inactive
        // parent count as hidden too. An absent menu is simply not shown.
        return m != nullptr && m->screenContent->activeInHierarchy();
    }
    // The menu is dereferenced unchecked, so the id must belong to a menu in the scene. The
    // callers dereference the result as well, so the child's name must match.
    static eng::GameObject* Child(eMenuName name, std::string_view child) { return Find(*Menu(name)->screenContent, child); }
    bool TapMain(const char* button) { return eng::test::Tap(*Child(eMenuName::MainMenu, button)); }
};

// Every shown widget of `root`, as the screen shows it.
struct Shown {
    // A borrowed pointer, good only while the widget exists; the list is made and used up within
    // one ExpectNoOverlap call.
    const eng::Graphic* graphic;
    eng::Rect rect;
};
std::vector<Shown> Widgets(eng::GameObject& root) {
    // Brings the rectangles up to date without a frame having to run. The layout walk's own test
    // needs this, since it measures panels it has only just created.
    eng::Canvas::ForceUpdateCanvases();
    std::vector<Shown> out;
    for (const eng::Graphic* g : root.GetComponentsInChildren<eng::Graphic>()) {
        // What the player cannot see cannot clash: disabled graphics and those with an alpha under
        // 0.01 are left out, and so are those without a rectangle to measure.
        if (!g->isActiveAndEnabled() || g->drawColor().a < 0.01f || g->rectTransform() == nullptr) continue;
        const eng::Rect r = g->rectTransform()->screenRect();
        if (r.width > 0.f && r.height > 0.f) out.push_back({g, r});
    }
    return out;
}

// No two widgets overlap unless one holds the other.
void ExpectNoOverlap(eng::GameObject& root, const std::string& what) {
    const std::vector<Shown> shown = Widgets(root);
    // An empty list would pass the pair loop below without a single comparison, so a root that
    // shows nothing fails here.
    EXPECT_FALSE(shown.empty()) << what;
    for (size_t i = 0; i < shown.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a widget with itself: three widgets
        // give (0,1), (0,2) and (1,2).
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const eng::Transform& a = shown[i].graphic->transform();
            const eng::Transform& b = shown[j].graphic->transform();
            // Both directions are asked, so the result does not depend on which of the two comes
            // first in the list.
            if (a.IsChildOf(b) || b.IsChildOf(a)) continue;
            const eng::Rect& p = shown[i].rect;
            const eng::Rect& q = shown[j].rect;
            // The shared width is the smaller right edge minus the larger left edge, and is
            // negative when the two lie apart. For the layout test's Panel (-200 to 200) and
            // Beside (50 to 250) it is 200 - 50 = 150; the height works out the same way to 50 -
            // (-50) = 100.
            const float w = std::min(p.xMax(), q.xMax()) - std::max(p.xMin(), q.xMin());
            const float h = std::min(p.yMax(), q.yMax()) - std::max(p.yMin(), q.yMin());
            // Both sides must exceed half a unit, so widgets that merely touch, or share a sliver
            // from rounding, pass. The names come in list order, which the layout test's expected
            // message relies on.
            EXPECT_FALSE(w > 0.5f && h > 0.5f) << what << ": " << a.gameObject().name << " overlaps " << b.gameObject().name;
        }
    }
}

void ExpectEveryButtonTakesItsTap(eng::GameObject& root, const std::string& what) {
    // Blocker answers with an empty string when nothing stands in the way of the tap; otherwise
    // its answer is printed with the button's name.
    for (eng::GameObject* b : GameWorld::ShownButtons(root)) EXPECT_EQ(GameWorld::Blocker(*b), "") << what << ": " << b->name;
}

// The walk itself: it sees siblings that overlap, and lets a child lie on its parent.
TEST_F(RunnerScene, TheLayoutWalkFindsOverlappingSiblings) {
    eng::GameObject* canvas = eng::GameObject::Create<eng::RectTransform>("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::Image* panel = content::ui::Panel(*canvas, "Panel", content::ui::Centre({0.f, 0.f}, {400.f, 400.f}), eng::Color::white());
    content::ui::Panel(panel->gameObject(), "Inside", content::ui::Centre({0.f, 0.f}, {100.f, 100.f}), eng::Color::white());
    // Inside lies wholly on Panel, yet this passes because it is Panel's child.
    ExpectNoOverlap(*canvas, "nested");
    content::ui::Panel(*canvas, "Beside", content::ui::Centre({150.f, 0.f}, {200.f, 100.f}), eng::Color::white());
    // The macro wants exactly one non-fatal failure containing this text. Beside starts at x = 50,
    // just where Inside ends, so that pair shares a width of 0 and only Panel and Beside are
    // reported; a wider Inside would add a second failure and break the expectation.
    EXPECT_NONFATAL_FAILURE(ExpectNoOverlap(*canvas, "siblings"), "siblings: Panel overlaps Beside");
}

TEST_F(RunnerScene, HoldsTheCasualShellAndTheGameItWraps) {
    Load(false);
    // Together with the thirteen different ids looked up below, this count proves that each menu
    // is there exactly once, with no empty or duplicate entry.
    EXPECT_EQ(ui()._menus.size(), 13u);
    for (eMenuName id : {eMenuName::MainMenu, eMenuName::Ingame, eMenuName::Win, eMenuName::Lose, eMenuName::Shop,
                         eMenuName::Setting, eMenuName::DailyReward, eMenuName::TokenClaimPopup, eMenuName::SkinClaimPopup,
                         eMenuName::SuperPack, eMenuName::LuckySpin, eMenuName::RateUs, eMenuName::Achievement}) {
        EXPECT_NE(Menu(id), nullptr) << EnumName(id);
    }
    EXPECT_FALSE(Data::GameDataHolder::instance()->skins.empty());
    EXPECT_NE(eng::FindObjectOfType<UI::NoticeController>(), nullptr);
    EXPECT_NE(eng::FindObjectOfType<Audio::AudioController>(), nullptr);
    EXPECT_NE(FerrowBridge::Instance(), nullptr);
    // The play, win and lose events are the assets the game loads by path; the runner hears
    // and raises the same ones.
    auto* game = Lanekit::Runner::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    // Handles are compared by the object they point to, because an event only reaches the
    // listeners of that same object; an equal copy would leave the menus and the runner deaf to
    // each other.
    EXPECT_EQ(ui().playEvent.Get(), eng::Resources::Load<eng::GameEvent<>>("Casual/Events/Play").Get());
    EXPECT_EQ(game->playEvent.Get(), ui().playEvent.Get());
    EXPECT_EQ(game->winEvent.Get(), ui().winGameEvent.Get());
    EXPECT_EQ(game->loseEvent.Get(), ui().loseGameEvent.Get());
    auto* player = Lanekit::Runner::PlayerController::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->CompareTag("Player"));
    ASSERT_NE(eng::Camera::main(), nullptr);
    EXPECT_NE(eng::Camera::main()->GetComponent<Lanekit::Runner::CameraManager>(), nullptr);
    EXPECT_EQ(Lanekit::Runner::LevelManager::Instance()->currentLevel->name, "Level 1");
    // One finish line means that one copy of the level stands in the scene.
    EXPECT_EQ(eng::FindObjectsOfType<Lanekit::Runner::FinishLine>().size(), 1u);
    // The skin popup holds the shop's preview model.
    auto* skinPopup = dynamic_cast<Shop::SkinClaimPopup*>(Menu(eMenuName::SkinClaimPopup));
    ASSERT_TRUE(skinPopup->modelPreview);
    EXPECT_TRUE(skinPopup->modelPreview->transform().IsChildOf(Menu(eMenuName::Shop)->screenContent->transform()));
    EXPECT_TRUE(Shown(eMenuName::DailyReward));  // a fresh install: the calendar opened by itself
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(Lines(eng::LogLevel::Error).empty()) << Lines(eng::LogLevel::Error).front();
}

// Each menu opened the way the game opens it, then walked: nothing overlaps, every button takes
// a tap at its centre.
TEST_F(RunnerScene, NoMenuHasOverlappingWidgetsAndEveryButtonTakesItsTap) {
    Load(false);
    // The wait gives a menu time to come up before it is measured. A failed ASSERT returns from
    // the lambda only, so the remaining menus are still walked.
    auto walk = [&](eMenuName id) {
        RunFor(0.4f);
        ASSERT_TRUE(Shown(id)) << EnumName(id);
        ExpectNoOverlap(*Menu(id)->screenContent, EnumName(id));
        ExpectEveryButtonTakesItsTap(*Menu(id)->screenContent, EnumName(id));
    };
    walk(eMenuName::DailyReward);
    // The reward's data picks the popup: this one brings up the token popup, the skin reward
    // further down the skin popup. Each is closed again before the next opens.
    ui().ShowRewardUI(eng::Resources::Load<Reward::RewardData>("Casual/Rewards/Daily1").Get());
    walk(eMenuName::TokenClaimPopup);
    ui().CloseMenu(Menu(eMenuName::TokenClaimPopup), false);
    ui().ShowRewardUI(eng::Resources::Load<Reward::RewardData>("Casual/Rewards/SuperPackSkin").Get());
    walk(eMenuName::SkinClaimPopup);
    ui().CloseMenu(Menu(eMenuName::SkinClaimPopup), false);
    ui().CloseMenu(Menu(eMenuName::DailyReward), false);
    walk(eMenuName::MainMenu);
    ui().ShowShopUI();
    walk(eMenuName::Shop);
    ui().CloseMenu(Menu(eMenuName::Shop), false);
    ui().ShowSpinUI();
    walk(eMenuName::LuckySpin);
    ui().CloseMenu(Menu(eMenuName::LuckySpin), false);
    ui().ShowAchieUI();
    walk(eMenuName::Achievement);
    Menu(eMenuName::Achievement)->OnClick_Close();
    ui().ShowSettingUI();
    walk(eMenuName::Setting);
    ui().CloseMenu(Menu(eMenuName::Setting), false);
    ui().ShowSuperPack();
    walk(eMenuName::SuperPack);
    ui().CloseMenu(Menu(eMenuName::SuperPack), false);
    ui().ShowDailyRewardUI();
    ui().CloseMenu(Menu(eMenuName::DailyReward), false);
    // This prompt is opened by raising its event asset, which also proves that the scene listens
    // to it.
    eng::Resources::Load<eng::GameEvent<>>("Casual/Events/RateUs")->Raise();
    // With the 0.4 s inside walk, the prompt has been open for 2.5 s when its buttons are
    // collected; earlier the close button would be missing from them.
    RunFor(2.1f);  // its close button appears after 2 s
    walk(eMenuName::RateUs);
    ui().CloseMenu(Menu(eMenuName::RateUs), false);
    ui().ShowGameplayUI();
    walk(eMenuName::Ingame);
    ui().ShowWinUI();
    walk(eMenuName::Win);
    // Returning to the main menu between the two verdicts has Lose open from there and not on top
    // of Win.
    ui().ShowMainMenu();
    ui().ShowLoseUI();
    walk(eMenuName::Lose);
}

TEST_F(RunnerScene, TheMainMenusButtonsOpenTheirMenus) {
    Load();
    ASSERT_TRUE(Shown(eMenuName::MainMenu));
    EXPECT_FALSE(Shown(eMenuName::DailyReward));
    const std::vector<std::pair<const char*, eMenuName>> buttons{
        {content::runner::kShopButton, eMenuName::Shop},       {content::runner::kSpinButton, eMenuName::LuckySpin},
        {content::runner::kAchievementButton, eMenuName::Achievement}, {content::runner::kSettingButton, eMenuName::Setting},
        {content::runner::kRateButton, eMenuName::RateUs},     {content::runner::kSuperPackButton, eMenuName::SuperPack}};
    for (const auto& [button, menu] : buttons) {
        ASSERT_TRUE(TapMain(button)) << button;
        RunFor(0.4f);
        EXPECT_TRUE(Shown(menu)) << button;
        EXPECT_EQ(ui().GetCurrentMenu(), Menu(menu));
        // The menu has to go before the next round, whose tap must reach a button on the main menu
        // underneath.
        ui().CloseMenu(Menu(menu), false);
        if (menu == eMenuName::Achievement) Menu(menu)->OnClick_Close();
        RunFrames(1);
    }
}

TEST_F(RunnerScene, BuyingASkinThroughTheShopTakesItsPriceAndShowsItsPopup) {
    eng::PlayerPrefs::SetString("Coin", "300");
    Load();
    ASSERT_TRUE(TapMain(content::runner::kShopButton));
    RunFor(0.4f);
    auto* shop = dynamic_cast<Shop::ShopUI*>(Menu(eMenuName::Shop));
    Shop::ShopSkin_Item* mint = nullptr;
    // The item is found by its name, not its position, so the shop's order may change. Entries of
    // another type give null from as() and are passed over.
    for (const auto& item : shop->shopSkin->items())
        if (auto* c = item.as<Shop::ShopSkin_Item>(); c && c->info()->Name == "Mint") mint = c;
    ASSERT_NE(mint, nullptr);
    // Read after Load, because claiming the daily reward may have changed the stored 300; only the
    // difference of 250 is checked.
    const int before = PlayerProfile::instance().Coin();
    ASSERT_TRUE(eng::test::Tap(*Find(mint->gameObject(), "Buy")));
    RunFor(0.4f);
    EXPECT_EQ(PlayerProfile::instance().Coin(), before - 250);
    ASSERT_TRUE(Shown(eMenuName::SkinClaimPopup));
    auto* popup = dynamic_cast<Shop::SkinClaimPopup*>(Menu(eMenuName::SkinClaimPopup));
    EXPECT_FALSE(popup->modelPreview->gameObject().activeSelf());  // the preview hides behind the popup
    ASSERT_TRUE(eng::test::Tap(*Child(eMenuName::SkinClaimPopup, "Claim")));
    RunFrames(2);
    EXPECT_TRUE(popup->modelPreview->gameObject().activeSelf());
    // The bought skin's id 1 has joined id 0 in the stored list; the same 1 is what the profile
    // reports as equipped below.
    EXPECT_EQ(eng::PlayerPrefs::GetString("SkinObtainIds"), "[0,1]");
    // Selected, the owned skin is equipped and the player on the track takes its colour.
    ASSERT_TRUE(eng::test::Tap(mint->gameObject()));
    EXPECT_EQ(PlayerProfile::instance().GetSkinEquipped(), 1);
    auto* skin = Lanekit::Runner::PlayerController::Instance()->GetComponent<PlayerSkinController>();
    EXPECT_EQ(skin->m_Renderer->material()->color, dynamic_cast<Shop::SkinData*>(mint->info())->SkinColor());
}

// One store entry, two readers: the battle game keeps any total, the casual menus read it
// saturated and spend from the total itself.
TEST_F(RunnerScene, TheCoinTotalIsSharedWithTheBattleGame) {
    eng::PlayerPrefs::SetString("Coin", "5000000000");
    // The calendar is left unclaimed so that no reward disturbs the exact totals below.
    Load(false);
    PlayerProfile& profile = PlayerProfile::instance();
    EXPECT_EQ(profile.Coin(), INT_MAX);
    // The change is applied to the stored total, not to the saturated reading: 5000000000 - 100 =
    // 4999999900.
    profile.AddCoin(-100);
    EXPECT_EQ(eng::PlayerPrefs::GetString("Coin"), "4999999900");
    // SetCoin counts as a change from the balance last shown. Coin() reads 2147483647, so asking
    // for 50 less takes 50 off the stored 4999999900; storing the argument itself would wipe out
    // more than half of the player's coins.
    profile.SetCoin(profile.Coin() - 50);
    EXPECT_EQ(eng::PlayerPrefs::GetString("Coin"), "4999999850");

    // The battle game sees it at its next start.
    auto* gateway = eng::GameObject::Create("PlayerPersistentData")->AddComponent<PlayerPersistentData>();
    RunFrames(1);
    EXPECT_EQ(gateway->CurrentCoin(), eng::BigInteger::Parse("4999999850").value());
    // Despite its name the call adds: 4999999850 + 150 = 5000000000, still beyond the int range,
    // so the casual reading stays at INT_MAX.
    gateway->SetCurrency(CurrencyType::Coin, eng::BigInteger(150));
    EXPECT_EQ(profile.Coin(), INT_MAX);
    EXPECT_EQ(eng::PlayerPrefs::GetString("Coin"), "5000000000");
    eng::PlayerPrefs::SetString("Coin", "42");
    // The profile follows a value written straight to the store, so it keeps no copy of the
    // balance that could go stale.
    EXPECT_EQ(profile.Coin(), 42);
}

// The battle game's edge case, kept: a first casual read of a missing entry stores 0, and the
// battle game then starts with 0 coins instead of its own default 5.
TEST_F(RunnerScene, AFirstCasualReadStoresZeroForBoth) {
    // This read must come before the gateway is created: it is what writes the 0 that the gateway
    // then finds in place of a missing entry.
    EXPECT_EQ(PlayerProfile::instance().Coin(), 0);
    EXPECT_EQ(eng::PlayerPrefs::GetString("Coin"), "0");
    auto* gateway = eng::GameObject::Create("PlayerPersistentData")->AddComponent<PlayerPersistentData>();
    RunFrames(1);
    EXPECT_EQ(gateway->CurrentCoin(), 0);
}

}  // namespace
