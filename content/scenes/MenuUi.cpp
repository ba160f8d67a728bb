// The menu's header, its screens and the bottom bar.
#include <array>
#include <string>

#include "battle/PlayerPersistentData.h"
#include "battle/QuestData.h"
#include "battle/ResourcePaths.h"
#include "content/scenes/MainSceneParts.h"
#include "sdk/overlay/SdkOverlay.h"
#include "services/BannerComponents.h"
#include "content/scenes/UiBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "screens/BattlePane.h"
#include "screens/Currency.h"
#include "screens/DailyQuest.h"
#include "screens/HiddenStarterPanel.h"
#include "screens/MenuPane_GridEvent.h"
#include "screens/TotalBoosts.h"
#include "screens/UIManager.h"
#include "screens/UIScreen.h"

namespace content::main {
namespace {

using namespace ui;

constexpr int kBarEntries = 5;
// The bar's icons rest at this local position and rise to kIconSelected on the open entry.
constexpr eng::Vector2 kIconRest{-13.5f, -6.5f};
constexpr eng::Vector2 kIconSelected{-13.5f, 80.f};


// Returns the currency's icon.
eng::Image* CurrencyLabel(eng::GameObject& hud, const char* name, float anchorX, CurrencyType type, const char* sprite) {
    eng::GameObject* group = Node(hud, name, At({anchorX, 0.5f}, {0.f, 0.f}, {400.f, 100.f}));
    eng::Image* icon = Icon(*group, "Icon", At({0.f, 0.5f}, {50.f, 0.f}, {80.f, 80.f}), LoadSprite(sprite));
    auto* currency = group->AddComponent<Currency>();
    currency->valueTxt = Label(*group, "Value", At({0.f, 0.5f}, {250.f, 0.f}, {280.f, 80.f}), "0", 48,
                               eng::Color::white(), eng::TextAnchor::MiddleLeft);
    currency->type = type;
    return icon;
}

// On the top row of the screen's body, `fromRight` in from the right edge.
eng::GameObject* Shortcut(eng::GameObject& parent, const char* name, float fromRight, const char* caption) {
    return &ButtonObj(parent, name, At({1.f, 1.f}, {-fromRight, -kBodyTop - 65.f}, {120.f, 120.f}),
                      {.colour = kPanel, .text = caption, .fontSize = 26})
                ->gameObject();
}

const char* TitleOf(Screens screen) {
    switch (screen) {
        case Screens::Dungeons: return "Dungeons";
        case Screens::Upgrades: return "Upgrades";
        case Screens::Battle: return "Battle";
        case Screens::Item: return "Cards";
        case Screens::Shop: return "Shop";
        case Screens::InGame: return "Battle";
        case Screens::RateUs: return "Rate Us";
        case Screens::Setting: return "Settings";
        case Screens::InZombieGame: return "Zombie Rush";
    }
    return "";
}

void HideStarterPanel() {
    if (HiddenStarterPanel::instance()) HiddenStarterPanel::instance()->HiddenStarter();
}

// The start panel speaks of the battle screen ("Tap FIGHT") and lies over whatever screen comes
// next: leaving the battle screen retires it, as its OK and the first Fight do.
class RetireStartPanelOnLeave : public eng::Behaviour {
protected:
    void OnDisable() override { HideStarterPanel(); }
};

}  // namespace

eng::Transform* BuildHud(eng::GameObject& canvas) {
    eng::GameObject& hud = Panel(canvas, "Hud", TopBand(kHudHeight), Rgb(0x141925, 0.8f))->gameObject();
    eng::Image* coin = CurrencyLabel(hud, "Coins", 0.22f, CurrencyType::Coin, "Sprites/UI/Coin");
    CurrencyLabel(hud, "Gems", 0.72f, CurrencyType::Gem, "Sprites/UI/Gem");
    return &coin->transform();
}

UIScreen* ScreenRoot(eng::GameObject& parent, std::string_view name, bool open) {
    eng::GameObject* root = Node(parent, std::string(name), Fill());
    auto* screen = root->AddComponent<UIScreen>();
    // A closed screen's components have their first frame when it is first opened.
    root->SetActive(open);
    return screen;
}

UIScreen* BuildBattleScreen(eng::GameObject& parent, MainParts& parts) {
    UIScreen* screen = ScreenRoot(parent, "BattleScreen", true);
    eng::GameObject& root = screen->gameObject();
    auto* pane = root.AddComponent<BattlePane>();

    // The arrow is its picture alone: a disabled picture hides the arrow and takes no taps, so
    // it carries no caption that would stay on show.
    const ButtonDef arrow{.colour = Rgb(0xFFE14D)};
    eng::Button* prev = ButtonObj(root, "Prev", At({0.5f, 0.f}, {-340.f, 580.f}, {90.f, 120.f}), arrow);
    eng::Button* next = ButtonObj(root, "Next", At({0.5f, 0.f}, {340.f, 580.f}, {90.f, 120.f}), arrow);
    OnClick(*prev, pane, &BattlePane::PrevBattle);
    OnClick(*next, pane, &BattlePane::NextBattle);
    pane->prevImg = prev->gameObject().GetComponent<eng::Image>();
    pane->nextImg = next->gameObject().GetComponent<eng::Image>();
    pane->battleTxt = Label(root, "BattleLabel", At({0.5f, 0.f}, {0.f, 580.f}, {480.f, 110.f}), "Battle 1", 64);

    eng::Button* fight = ButtonObj(root, "Fight", At({0.5f, 0.f}, {0.f, 440.f}, {460.f, 130.f}),
                                   {.colour = Rgb(0xD9482B), .text = "FIGHT", .fontSize = 72});
    OnClick(*fight, pane, &BattlePane::Fight);
    // The start panel tells a new player to fight; the first Fight retires it.
    fight->onClick.AddListener(HideStarterPanel);
    root.AddComponent<RetireStartPanelOnLeave>();
    pane->fightBtn = &fight->gameObject();

    // Shortcuts to screens and popups of their own; the settings screen opens over this one.
    pane->settingIcon = Shortcut(root, "Settings", 100.f, "Settings");
    pane->settingIcon->GetComponent<eng::Button>()->onClick.AddListener([] {
        if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->screen(Screens::Setting) != nullptr) {
            ui->screen(Screens::Setting)->OnOpened();
        }
    });
    // The chest gets its action with its own popup; the wheel is wired when its popup is built.
    pane->chestIcon = Shortcut(root, "Chest", 240.f, "Chest");
    pane->spinIcon = Shortcut(root, "Spin", 380.f, "Spin");
    parts.battle = pane;
    ButtonObj(root, "Boosts", At({0.f, 1.f}, {120.f, -kBodyTop - 65.f}, {180.f, 120.f}),
              {.colour = kPanel, .text = "Boosts", .fontSize = 34}, [] {
                  if (TotalBoosts* boosts = TotalBoosts::Instance()) boosts->OpenBoostPane();
              });
    return screen;
}

UIScreen* BuildPlaceholderScreen(eng::GameObject& parent, Screens which) {
    const std::string title = TitleOf(which);
    std::string name = title;
    std::erase(name, ' ');
    UIScreen* screen = ScreenRoot(parent, name + "Screen", false);
    eng::GameObject* body = Node(screen->gameObject(), "Body", Body());
    Label(*body, "Title", FromTop(0.f, 70.f, {900.f, 120.f}), title, 72);
    return screen;
}

DailyQuest* BuildDailyQuest(eng::GameObject& canvas) {
    // Clear of the battle screen's shortcuts and of the battle's top controls and wave notice;
    // the popups, built later, draw over it.
    eng::Image* pane = Panel(canvas, "DailyQuest", FromTop(0.f, kQuestTop + kQuestHeight / 2.f, {600.f, kQuestHeight}),
                             eng::Color::white(), true);
    eng::GameObject& banner = pane->gameObject();
    auto* quest = banner.AddComponent<DailyQuest>();
    auto* item = banner.AddComponent<QuestItem>();
    quest->info = eng::Resources::LoadRequired<QuestInfo>(ResourcePaths::kQuests);
    if (!quest->info) eng::Debug::LogError(std::string("No quest list at '") + ResourcePaths::kQuests + "'");
    quest->item = item;
    item->paneImg = pane;
    item->normalPane = LoadSprite("Sprites/UI/QuestPane");
    item->claimPane = LoadSprite("Sprites/UI/QuestPaneClaim");
    pane->SetSprite(item->normalPane);
    item->numberQuest = Label(banner, "Number", At({0.f, 1.f}, {120.f, -22.f}, {200.f, 36.f}), "Daily 1/5", 30,
                              kSubtle, eng::TextAnchor::MiddleLeft);
    item->descriptionQuest = Label(banner, "Description", At({0.f, 0.f}, {230.f, 30.f}, {420.f, 52.f}), "", 36,
                                   eng::Color::white(), eng::TextAnchor::MiddleLeft);
    Icon(banner, "GemIcon", At({1.f, 0.5f}, {-130.f, 0.f}, {60.f, 60.f}), LoadSprite("Sprites/UI/Gem"));
    item->gemClaim = Label(banner, "Gems", At({1.f, 0.5f}, {-55.f, 0.f}, {90.f, 60.f}), "0", 40);
    // Left of the banner, in the margin of its band: anchored 70 above the banner's top, so that
    // its bob between -90 and -150 keeps it beside the banner.
    eng::Image* arrow = Icon(banner, "Arrow", Place{{0.f, 1.7f}, {0.f, 1.7f}, {0.5f, 0.5f}, {-60.f, -90.f}, {40.f, 40.f}},
                             LoadSprite("Sprites/UI/Arrow"));
    arrow->gameObject().SetActive(false);
    item->arrow = &RectOf(arrow->gameObject());
    return quest;
}

MenuPane_GridEvent* BuildMenuBar(eng::GameObject& canvas, const std::string& bannerProbeUrl) {
    eng::Image* background = Panel(canvas, "MenuBar", BottomBand(kBarHeight, kBannerBand), Rgb(0x141925), true);
    eng::GameObject& bar = background->gameObject();
    bar.tag = EventHolder::kBackgroundTag;
    auto* menu = bar.AddComponent<MenuPane_GridEvent>();

    static constexpr std::array<const char*, kBarEntries> kNames{"Dungeons", "Upgrades", "Battle", "Cards", "Shop"};
    const int open = static_cast<int>(Screens::Battle);
    auto entryPlace = [](int i) {
        return At({(static_cast<float>(i) + 0.5f) / kBarEntries, 0.5f}, {}, {216.f, kBarHeight});
    };
    // The entries come first: a click opens the screen at the entry's sibling index.
    for (int i = 0; i < kBarEntries; ++i) {
        eng::Image* entry = Panel(bar, kNames[i], entryPlace(i), Rgb(0x1D2433), true);
        eng::GameObject& e = entry->gameObject();
        e.tag = "FirstItem";
        Label(e, "Label", At({0.5f, 0.f}, {0.f, 24.f}, {210.f, 36.f}), kNames[i], 30, kSubtle);
        // The open entry's mark, a strip along its foot, clear of the label and the icon.
        Panel(e, "Highlight", BottomBand(6.f), Rgb(0xF5C518))->gameObject().SetActive(i == open);
        // Raised, the open entry's icon stands out above the bar, in the hint zone.
        // Each entry's picture says what opens there: a keep, a star, a sword, a card, a coin.
        Icon(e, "Icon", Centre(i == open ? kIconSelected : kIconRest, {80.f, 80.f}),
             LoadSprite("Sprites/UI/Bar" + std::string(kNames[i])));
        menu->items.emplace_back(&e);
    }
    auto badge = [&](int entry) {
        eng::GameObject& b = Panel(*menu->items[entry], "Notice", Centre({75.f, 55.f}, {40.f, 40.f}), Rgb(0xE53935))
                                 ->gameObject();
        b.SetActive(false);
        return &b;
    };
    auto arrow = [&](int entry) {
        // In the hint zone above the bar; its bounce runs between here and 100.
        eng::Image* a = Icon(*menu->items[entry], "Arrow", Centre({0.f, 130.f}, {60.f, 60.f}), LoadSprite("Sprites/UI/Arrow"));
        a->gameObject().SetActive(false);
        return &RectOf(a->gameObject());
    };
    menu->upgradeNotice = badge(static_cast<int>(Screens::Upgrades));
    menu->itemNotice = badge(static_cast<int>(Screens::Item));
    menu->upgradeArrow = arrow(static_cast<int>(Screens::Upgrades));
    menu->itemArrow = arrow(static_cast<int>(Screens::Item));

    // Over the entries, so that a locked entry's tap lands on its lock.
    auto lock = [&](Screens entry) {
        const int i = static_cast<int>(entry);
        // Opaque: a locked entry shows its lock and its name, dimmed, and nothing of itself.
        eng::GameObject& l = Panel(bar, std::string(kNames[i]) + "Lock", entryPlace(i), Rgb(0x0B0E14), true)
                                 ->gameObject();
        l.tag = "SecondItem";
        Icon(l, "Icon", Centre({0.f, 15.f}, {80.f, 80.f}), LoadSprite("Sprites/UI/Lock"));
        Label(l, "Label", At({0.5f, 0.f}, {0.f, 24.f}, {210.f, 36.f}), kNames[i], 30, Rgb(0x6B7280));
        return &l;
    };
    menu->dungeonLock = lock(Screens::Dungeons);
    menu->upgradeLock = lock(Screens::Upgrades);
    menu->itemLock = lock(Screens::Item);
    menu->shopLock = lock(Screens::Shop);

    // The band the banner is drawn on, just below the bar and shown while a banner is; the
    // bar's last child (the entries' sibling indices name their screens), so that it hides with
    // the bar when a battle starts.
    eng::Image* bannerBand = Panel(bar, "BannerBand", Place{{0.f, 0.f}, {1.f, 0.f}, {0.5f, 1.f}, {}, {0.f, kBannerBand}},
                                   Rgb(0x05070B));
    bannerBand->gameObject().SetActive(false);
    auto* banner = bar.AddComponent<ShowBanner>();
    banner->panelBlack = &bannerBand->gameObject();
    banner->probeUrl = bannerProbeUrl;
    return menu;
}

}  // namespace content::main
