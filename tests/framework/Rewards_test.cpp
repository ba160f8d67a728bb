// What a reward pays, and how reward assets read from their files.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/assets/Resources.h"
#include "framework/data/GameDataHolder.h"
#include "framework/reward/Inventory.h"
#include "tests/framework/CasualWorld.h"
#include "tests/support/CaseName.h"

namespace casual_test {
namespace {

namespace fs = std::filesystem;
using eng::LogLevel;

// Checks rewards without any popup: some tests hand them straight to Inventory::ClaimReward and
// read the profile, others write JSON files, load them as assets and look at the result or at the
// logged errors. The file tests use a fixture of their own that points the asset loader at a
// temporary folder. The last tests cover the registry's skin lookup, including a registry that
// holds nothing. Coin changes are counted as well as summed, so a payment split in two or an event
// without a payment would show.
class Rewards : public CasualWorld {
protected:
    Rewards() {
        profile().OnCoinChange.AddListener([this](int) { ++coinEvents; });
    }
    int coinEvents = 0;
};

// The single event shows that 250 arrives as one change. The second claim would lead to 250 - 400
// = -150, and the balance stops at 0.
TEST_F(Rewards, ATokenWalletPaysItsAmountInCoinsOnce) {
    Inventory::ClaimReward(CoinReward(250));
    EXPECT_EQ(profile().Coin(), 250);
    EXPECT_EQ(coinEvents, 1);
    Inventory::ClaimReward(CoinReward(-400));  // takes, never below 0
    EXPECT_EQ(profile().Coin(), 0);
}

TEST_F(Rewards, AnItemWalletGainsItsSkinAndNothingElse) {
    Shop::SkinData* skin = Skin(3);
    Inventory::ClaimReward(SkinReward(skin));
    EXPECT_TRUE(profile().CheckSkinObtain(3));
    // Kept as text, so the comparison below also catches a duplicate id or a changed order.
    const auto owned = Stored("SkinObtainIds");
    Inventory::ClaimReward(SkinReward(skin));  // owned already: nothing changes
    EXPECT_EQ(Stored("SkinObtainIds"), owned);

    auto* other = eng::CreateAsset<Reward::RewardData>();
    // An item wallet pays through its item's kind: one that holds the coin token, with amount 5,
    // adds no 5 coins.
    other->rewardable = std::make_shared<Reward::ItemWallet>(eng::Ref<Data::CollectibleData>(CoinToken()), 5);
    Inventory::ClaimReward(other);
    // A reward without a payload and a null reward are both accepted and do nothing.
    auto* empty = eng::CreateAsset<Reward::RewardData>();
    Inventory::ClaimReward(empty);
    Inventory::ClaimReward(nullptr);
    EXPECT_EQ(profile().Coin(), 0);
    EXPECT_EQ(coinEvents, 0);
}

// Casual assets under a resources root of their own.
class RewardFiles : public CasualWorld {
protected:
    RewardFiles() {
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for tests within one process.
        root = fs::temp_directory_path() / ("gorran-casual-" + std::to_string(getpid()) + "-" + std::to_string(++count));
        fs::create_directories(root);
        // Has to come before any load, since asset paths are looked up under this root.
        engine().assets().SetRoot(root);
        // The reward files in the tests refer to these two assets by path.
        Write("Tokens/Coin", R"({"ID": 0, "Name": "Coin"})");
        Write("Skins/Mint", R"({"ID": 1, "Name": "Mint", "coinPrice": 250, "totalAds": 3, "skinMaterial": {"color": "#3EB489"}})");
    }
    ~RewardFiles() override {
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Takes an asset path without its extension: "Rewards/Coins" becomes Rewards/Coins.json under
    // the root, with missing folders created. The stream is a temporary that closes at the end of
    // its statement, so the file is complete before a load reads it.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / (path + ".json")) << text;
    }
    fs::path root;
    static inline int count = 0;
};

// The "kind" text decides which wallet class is built, which the casts check. Tokens and items are
// given as asset paths and arrive as loaded assets.
TEST_F(RewardFiles, ARewardNamesItsKindOfPayload) {
    Write("Rewards/Coins", R"({"ID": 5, "Name": "Day 1", "CanWatchReward": true,
        "rewardable": {"kind": "TokenWallet", "token": "Tokens/Coin", "amount": 100}})");
    Write("Rewards/Mint", R"({"ID": 6, "Name": "Mint",
        "rewardable": {"kind": "ItemWallet", "itemKind": "SkinData", "item": "Skins/Mint", "amount": 1}})");
    auto coins = eng::Resources::Load<Reward::RewardData>("Rewards/Coins");
    ASSERT_TRUE(coins);
    EXPECT_TRUE(coins->CanWatchReward);
    auto* wallet = dynamic_cast<Reward::TokenWallet*>(coins->rewardable.get());
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->Amount(), 100);
    EXPECT_EQ(wallet->item()->Name, "Coin");
    auto mint = eng::Resources::Load<Reward::RewardData>("Rewards/Mint");
    ASSERT_TRUE(mint);
    auto* item = dynamic_cast<Reward::ItemWallet*>(mint->rewardable.get());
    ASSERT_NE(item, nullptr);
    // The same asset as the shop's: one skin, loaded once.
    EXPECT_EQ(item->item().Get(), eng::Resources::Load<Shop::SkinData>("Skins/Mint").Get());
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

// A broken reward file and the text its error must contain, which in most cases is the path to the
// offending value inside the JSON.
struct Malformed {
    const char* what;
    const char* text;
    const char* field;  // named in the loader's error
};

class MalformedReward : public RewardFiles, public ::testing::WithParamInterface<Malformed> {};

// The loader names the file and the field; the asset is not made, and what needs it does nothing.
TEST_P(MalformedReward, IsRefusedWithItsFileAndField) {
    Write("Rewards/Bad", GetParam().text);
    EXPECT_FALSE(eng::Resources::Load<Reward::RewardData>("Rewards/Bad"));
    const auto errors = Lines(LogLevel::Error);
    // Exactly one error: a single mistake must not set off a chain of further messages. The assert
    // also protects the index below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Bad.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().field), std::string::npos) << errors[0];
}

// The error points at the closest thing that exists. A wrong kind is reported at /rewardable/kind,
// but a missing one at /rewardable, as there is no member to point to. A token file that is
// missing is reported at the field that refers to it.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedReward,
    ::testing::Values(Malformed{"an unknown kind", R"({"rewardable": {"kind": "Gems", "amount": 1}})", "/rewardable/kind"},
                      Malformed{"no kind", R"({"rewardable": {"amount": 1}})", "/rewardable"},
                      Malformed{"an amount that is not a number", R"({"rewardable": {"kind": "TokenWallet", "amount": "lots"}})",
                                "/rewardable/amount"},
                      Malformed{"a token file that is missing",
                                R"({"rewardable": {"kind": "TokenWallet", "token": "Tokens/Missing", "amount": 1}})",
                                "/rewardable/token"},
                      Malformed{"an unknown item kind",
                                R"({"rewardable": {"kind": "ItemWallet", "itemKind": "Hat", "item": "Skins/Mint"}})",
                                "/rewardable/itemKind"},
                      Malformed{"a flag that is not true or false", R"({"IsHideDisplayPopup": 1})", "/IsHideDisplayPopup"},
                      Malformed{"an unknown field", R"({"Nmae": "typo"})", "Nmae"}),
    [](const auto& info) { return eng::test::WordsName(info.param.what); });

// One bad entry refuses the whole asset, even though the entry before it is valid. Indexes count
// from 0, so the number 7 is at /skins/1.
TEST_F(RewardFiles, AMalformedRegistryLeavesTheFeaturesWithNothingToShow) {
    Write("GameData", R"({"skins": ["Skins/Mint", 7]})");
    EXPECT_FALSE(eng::Resources::Load<Data::CasualGameData>("GameData"));
    ASSERT_EQ(Lines(LogLevel::Error).size(), 1u);
    EXPECT_NE(Lines(LogLevel::Error)[0].find("/skins/1"), std::string::npos) << Lines(LogLevel::Error)[0];
    EXPECT_EQ(registry().GetSkin(0), nullptr);
}

// The lookup returns the first skin with the id, so the twin is never reached. Id 7 is not in the
// list and gives the skin with id -1; once that is gone too the result is null, which callers have
// to expect.
TEST_F(Rewards, TheRegistryFallsBackToTheSkinWithIdMinusOne) {
    Shop::SkinData* first = Skin(2);
    Shop::SkinData* twin = Skin(2);
    Shop::SkinData* fallback = Skin(-1);
    registry().skins = {first, twin, fallback};
    EXPECT_EQ(registry().GetSkin(2), first);
    // Makes sure the message found below comes from the lookup of 7.
    ClearLog();
    EXPECT_EQ(registry().GetSkin(7), fallback);
    EXPECT_TRUE(Logged(LogLevel::Info, "Skin ID not found: 7"));
    registry().skins = {first};
    EXPECT_EQ(registry().GetSkin(7), nullptr);
}

// Made on demand (no editor data), the registry answers with nothing rather than failing.
TEST_F(Rewards, ARegistryMadeOnDemandHoldsNothing) {
    // No holder has been put in the scene, so asking for the instance creates one and logs a
    // warning.
    Data::GameDataHolder* holder = Data::GameDataHolder::instance();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(Logged(LogLevel::Warning, "There is no object of type GameDataHolder in the scene, create new one"));
    EXPECT_EQ(holder->GetSkin(0), nullptr);
    EXPECT_TRUE(holder->spinRewards.empty());
}

}  // namespace
}  // namespace casual_test
