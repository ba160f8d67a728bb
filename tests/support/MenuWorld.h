#pragma once
#include <array>
#include <string>

#include "battle/LevelCount.h"
#include "battle/Notification.h"
#include "battle/PlayerPersistentData.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/MenuPane_GridEvent.h"
#include "screens/Screens.h"
#include "screens/UIManager.h"
#include "screens/UIScreen.h"
#include "services/ServiceObjects.h"
#include "services/FerrowBridge.h"
#include "tests/support/World.h"

// A menu scene in miniature: an overlay canvas, the persistence gateway, the run counters and
// the services facade. Store values before Boot(); Boot runs the first frame (the gateway's
// load of the balances, LevelCount's pick of the battle).
class MenuWorld : public eng::test::World {
protected:
    MenuWorld() {
        canvas = eng::GameObject::Create<eng::RectTransform>("Canvas");
        canvas->AddComponent<eng::Canvas>();
        gateway = eng::GameObject::Create("PlayerPersistentData")->AddComponent<PlayerPersistentData>();
        levelCount = eng::GameObject::Create("LevelCount")->AddComponent<LevelCount>();
        BuildServiceObjects();
        bridge = FerrowBridge::Instance();
    }

    void Boot() { RunFrames(1); }

    // A rectangle under `parent` (the canvas when null), centred at `pos` from the canvas's
    // bottom-left corner; with an Image it is a pointer target.
    eng::GameObject* Rect(const std::string& name, eng::GameObject* parent, eng::Vector2 pos,
                          eng::Vector2 size = {100.f, 100.f}, bool image = true) {
        eng::GameObject* go = eng::GameObject::Create<eng::RectTransform>(name, &(parent ? parent : canvas)->transform());
        auto& rt = static_cast<eng::RectTransform&>(go->transform());
        const eng::Vector2 anchor = parent ? eng::Vector2{0.5f, 0.5f} : eng::Vector2{0.f, 0.f};
        rt.SetAnchors(anchor, anchor);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        if (image) go->AddComponent<eng::Image>();
        return go;
    }

    eng::Text* Label(const std::string& name, eng::GameObject* parent = nullptr) {
        eng::GameObject* go = Rect(name, parent, {0.f, 0.f}, {100.f, 30.f}, false);
        eng::Text* text = go->AddComponent<eng::Text>();
        text->SetRaycastTarget(false);
        return text;
    }

    // The toast, authored at anchored position (0, 0).
    Notification* MakeToast() {
        eng::GameObject* panel = Rect("Toast", canvas, {0.f, 0.f}, {300.f, 60.f}, false);
        eng::GameObject* holder = eng::GameObject::Create("Notification");
        holder->SetActive(false);  // filled in before its creation hook, as a scene builder does
        auto* toast = holder->AddComponent<Notification>();
        toast->noticeTransform = static_cast<eng::RectTransform*>(&panel->transform());
        toast->messageText = Label("Message", panel);
        holder->SetActive(true);
        return toast;
    }

    // The menu's frame: UIManager with its nine screens (all open at first), the bottom bar and
    // the toast. Bar entries are tagged "FirstItem" (child 1 the highlight, child 2 the icon);
    // the lock overlays over the dungeons, upgrades, cards and shop entries "SecondItem"; the
    // bar's background "EventHolder".
    struct Menu {
        UIManager* ui = nullptr;
        std::array<eng::GameObject*, 9> screens{};
        MenuPane_GridEvent* bar = nullptr;
        std::array<eng::GameObject*, 5> entries{};
        eng::GameObject* dungeonLock = nullptr;
        eng::GameObject* upgradeLock = nullptr;
        eng::GameObject* itemLock = nullptr;
        eng::GameObject* shopLock = nullptr;
        eng::RectTransform* upgradeArrow = nullptr;
        eng::RectTransform* itemArrow = nullptr;
        eng::GameObject* upgradeNotice = nullptr;
        eng::GameObject* itemNotice = nullptr;
        Notification* toast = nullptr;

        [[nodiscard]] bool open(Screens s) const { return screens[static_cast<size_t>(s)]->activeSelf(); }
    };

    Menu& BuildMenu() {
        Menu& m = menu;
        eng::GameObject* managerObj = eng::GameObject::Create("UIManager");
        m.ui = managerObj->AddComponent<UIManager>();
        for (size_t i = 0; i < m.screens.size(); ++i) {
            m.screens[i] = Rect("Screen" + std::to_string(i), nullptr, {540.f, 960.f}, {10.f, 10.f}, false);
            m.ui->screens.emplace_back(m.screens[i]->AddComponent<UIScreen>());
        }
        eng::GameObject* barObj = Rect("Bar", nullptr, {540.f, 60.f}, {1000.f, 120.f});
        barObj->tag = "EventHolder";
        for (size_t i = 0; i < m.entries.size(); ++i) {
            eng::GameObject* e = Rect("Entry" + std::to_string(i), barObj, {-400.f + 200.f * static_cast<float>(i), 0.f},
                                      {150.f, 100.f});
            e->tag = "FirstItem";
            Rect("Frame", e, {0.f, 0.f}, {10.f, 10.f}, false);
            Rect("Highlight", e, {0.f, 0.f}, {10.f, 10.f}, false)->SetActive(false);
            Rect("Icon", e, {0.f, -6.5f}, {10.f, 10.f}, false);
            m.entries[i] = e;
        }
        auto lock = [&](size_t entry) {
            eng::GameObject* l = Rect("Lock" + std::to_string(entry), barObj,
                                      {-400.f + 200.f * static_cast<float>(entry), 0.f}, {150.f, 100.f});
            l->tag = "SecondItem";
            return l;
        };
        m.dungeonLock = lock(0);
        m.upgradeLock = lock(1);
        m.itemLock = lock(3);
        m.shopLock = lock(4);
        auto hidden = [&](const std::string& name) {
            eng::GameObject* go = Rect(name, barObj, {0.f, 0.f}, {10.f, 10.f}, false);
            go->SetActive(false);
            return go;
        };
        m.upgradeArrow = static_cast<eng::RectTransform*>(&hidden("UpgradeArrow")->transform());
        m.itemArrow = static_cast<eng::RectTransform*>(&hidden("ItemArrow")->transform());
        m.upgradeNotice = hidden("UpgradeNotice");
        m.itemNotice = hidden("ItemNotice");
        m.bar = barObj->AddComponent<MenuPane_GridEvent>();
        for (eng::GameObject* e : m.entries) m.bar->items.emplace_back(e);
        m.bar->dungeonLock = m.dungeonLock;
        m.bar->upgradeLock = m.upgradeLock;
        m.bar->itemLock = m.itemLock;
        m.bar->shopLock = m.shopLock;
        m.bar->upgradeArrow = m.upgradeArrow;
        m.bar->itemArrow = m.itemArrow;
        m.bar->upgradeNotice = m.upgradeNotice;
        m.bar->itemNotice = m.itemNotice;
        m.ui->mainMenu = m.bar;
        m.toast = MakeToast();
        m.ui->notification = m.toast;
        return m;
    }

    Menu menu;
    eng::GameObject* canvas = nullptr;
    PlayerPersistentData* gateway = nullptr;
    LevelCount* levelCount = nullptr;
    FerrowBridge* bridge = nullptr;
};
