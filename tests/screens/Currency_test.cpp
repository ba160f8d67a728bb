#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/PlayerPersistentData.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Text.h"
#include "screens/Currency.h"
#include "tests/support/World.h"

namespace {

// An in-memory store that counts the reads of each key.
class CountingPrefs final : public eng::PrefsStore {
public:
    mutable int coinReads = 0;
    std::optional<eng::PrefValue> Get(std::string_view key) const override {
        if (key == "Coin") ++coinReads;
        return inner_->Get(key);
    }
    void Set(std::string_view key, const eng::PrefValue& value) override { inner_->Set(key, value); }
    void Delete(std::string_view key) override { inner_->Delete(key); }
    void DeleteAll() override { inner_->DeleteAll(); }

private:
    std::unique_ptr<eng::PrefsStore> inner_ = eng::MakeMemoryPrefs();
};

class CurrencyLabel : public eng::test::World {
protected:
    CurrencyLabel() {
        auto store = std::make_unique<CountingPrefs>();
        prefs = store.get();
        engine().SetPrefs(std::move(store));
        gateway = eng::GameObject::Create("PlayerPersistentData")->AddComponent<PlayerPersistentData>();
        eng::GameObject* go = eng::GameObject::Create("Coins");
        text = go->AddComponent<eng::Text>();
        label = go->AddComponent<Currency>();
        label->valueTxt = text;
    }
    CountingPrefs* prefs = nullptr;
    PlayerPersistentData* gateway = nullptr;
    eng::Text* text = nullptr;
    Currency* label = nullptr;
};

// A balance of a million digits used to be read and parsed every frame; it is read once per
// change, and the label still follows every change, whoever writes it.
TEST_F(CurrencyLabel, ReadsTheStoredBalanceOncePerChange) {
    eng::PlayerPrefs::SetString("Coin", "1" + std::string(1'000'000, '0'));
    RunFrames(2);
    const int afterStart = prefs->coinReads;  // the start-up load and the first label
    RunFrames(100);
    EXPECT_EQ(prefs->coinReads, afterStart);

    gateway->SetCurrency(CurrencyType::Coin, -gateway->CurrentCoin() + 1500);
    RunFrames(10);
    EXPECT_EQ(text->text(), "1.5K");
    EXPECT_EQ(prefs->coinReads, afterStart + 1);

    eng::PlayerPrefs::SetString("Coin", "2500");  // another writer of the shared entry
    RunFrames(10);
    EXPECT_EQ(text->text(), "2.5K");
    EXPECT_EQ(prefs->coinReads, afterStart + 2);

    label->type = CurrencyType::Gem;
    RunFrames(1);
    EXPECT_EQ(text->text(), "1K");
}

}  // namespace
