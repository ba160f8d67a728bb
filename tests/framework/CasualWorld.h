#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/data/GameDataHolder.h"
#include "framework/reward/RewardData.h"
#include "framework/save/PlayerProfile.h"
#include "framework/shop/SkinData.h"
#include "framework/ui/MenuBase.h"
#include "framework/ui/UIController.h"
#include "tests/support/World.h"

namespace casual_test {

using namespace VosselCore::CasualGame;
using VosselCore::PlayerProfile;

// A fresh engine with the casual layer's pieces made in code: assets, a registry, a controller.
class CasualWorld : public eng::test::World {
public:
    [[nodiscard]] static PlayerProfile& profile() { return PlayerProfile::instance(); }
    // The entry as the store holds it: its text, "int n" or "float", or nullopt when absent.
    [[nodiscard]] std::optional<std::string> Stored(std::string_view key);
    void StoreText(std::string_view key, const std::string& text);

    static Data::Coin* CoinToken();
    // A currency reward that no popup needs to show unless asked.
    static Reward::RewardData* CoinReward(int amount, const std::string& name = "Coins", bool canWatch = false,
                                          bool hidePopup = false);
    static Shop::SkinData* Skin(int id, int price = 100, int ads = 3, bool banned = false, const std::string& name = "");
    static Reward::RewardData* SkinReward(Shop::SkinData* skin, bool hidePopup = false);

    // The scene's registry (made on first use).
    Data::GameDataHolder& registry();
    // A controller on a canvas of its own; menus are added with AddMenu before the first frame.
    UI::UIController& controller();
    // A menu of class M on its own root under the controller, with a content child.
    template <class M>
    M* AddMenu(const std::string& name);

private:
    eng::Ref<Data::GameDataHolder> registry_;
    eng::Ref<UI::UIController> controller_;
};

template <class M>
M* CasualWorld::AddMenu(const std::string& name) {
    UI::UIController& ui = controller();
    eng::GameObject* root = eng::GameObject::Create<eng::RectTransform>(name, &ui.transform());
    auto* menu = root->AddComponent<M>();
    menu->screenContent = eng::GameObject::Create<eng::RectTransform>(name + "Content", &root->transform());
    ui._menus.emplace_back(menu);
    return menu;
}

// A menu answering any id, for scripts of the stack.
class TestMenu : public UI::MenuBase {
public:
    UI::eMenuName which = UI::eMenuName::None;
    [[nodiscard]] UI::eMenuName id() const override { return which; }
};

}  // namespace casual_test
