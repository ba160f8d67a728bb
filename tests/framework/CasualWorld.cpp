/*
 * Builds the data and scene objects that the casual game tests need, and gives them direct access
 * to stored preferences. Rewards and skins are created as assets in code, with rewards wrapping
 * either an amount of the shared coin token or a single skin. The registry and the controller are
 * created on first request and then reused through the fixture's refs, so a test gets just the
 * ones it asks for.
 */
#include "tests/framework/CasualWorld.h"

#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"

namespace casual_test {

// The type is part of the answer: a stored text "7" comes back as 7, but an integer as "int 7". A
// test expecting text therefore fails if the value was written with the wrong type.
std::optional<std::string> CasualWorld::Stored(std::string_view key) {
    auto v = engine().prefs().Get(key);
    if (!v) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(&*v)) return *s;
    if (const auto* i = std::get_if<int>(&*v)) return "int " + std::to_string(*i);
    return "float";
}

// Through PlayerPrefs, as the battle game or any other writer of this run does.
void CasualWorld::StoreText(std::string_view key, const std::string& text) { eng::PlayerPrefs::SetString(key, text); }

Data::Coin* CasualWorld::CoinToken() {
    static eng::Ref<Data::Coin> coin;  // one per engine: a new engine reads the old Ref as null
    if (!coin) coin = eng::CreateAsset<Data::Coin>();
    return coin.Get();
}

// Every coin reward in one engine pays into the same token, so amounts from several rewards add up
// in one balance.
Reward::RewardData* CasualWorld::CoinReward(int amount, const std::string& name, bool canWatch, bool hidePopup) {
    auto* r = eng::CreateAsset<Reward::RewardData>();
    r->Setup(name, "", {}, std::make_shared<Reward::TokenWallet>(eng::Ref<Data::GameToken>(CoinToken()), amount), hidePopup);
    r->CanWatchReward = canWatch;
    return r;
}

Shop::SkinData* CasualWorld::Skin(int id, int price, int ads, bool banned, const std::string& name) {
    // The subclass exists to call SetID from inside the SkinData hierarchy; the result is still
    // handed out as plain SkinData.
    struct Made : Shop::SkinData {
        void Set(int value) { SetID(value); }
    };
    auto* s = eng::CreateAsset<Made>();
    s->Set(id);
    s->coinPrice = price;
    s->totalAds = ads;
    s->IsBanned = banned;
    s->Name = name.empty() ? "Skin" + std::to_string(id) : name;
    auto* material = eng::CreateAsset<eng::Material>();
    // Red depends on the id so that skins can be told apart by colour: id 0 gives 0.2 and id 3
    // gives 0.5.
    material->color = eng::Color{0.1f * static_cast<float>(id + 2), 0.5f, 0.25f, 1.f};
    s->skinMaterial = material;
    return s;
}

// The skin must not be null: its name and icon are read here. The wallet holds exactly one of it.
Reward::RewardData* CasualWorld::SkinReward(Shop::SkinData* skin, bool hidePopup) {
    auto* r = eng::CreateAsset<Reward::RewardData>();
    r->Setup(skin->Name, "", skin->Icon, std::make_shared<Reward::ItemWallet>(eng::Ref<Data::CollectibleData>(skin), 1), hidePopup);
    return r;
}

Data::GameDataHolder& CasualWorld::registry() {
    if (!registry_) registry_ = eng::GameObject::Create("GameDataHolder")->AddComponent<Data::GameDataHolder>();
    return *registry_;
}

UI::UIController& CasualWorld::controller() {
    if (!controller_) {
        eng::GameObject* canvas = eng::GameObject::Create<eng::RectTransform>("Canvas");
        canvas->AddComponent<eng::Canvas>();
        controller_ = canvas->AddComponent<UI::UIController>();
    }
    return *controller_;
}

}  // namespace casual_test
