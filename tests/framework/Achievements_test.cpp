// Achievements: the states of a cell, claims one milestone at a time, and a stale cell.
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/achievement/AchievementController.h"
#include "framework/achievement/AchievementUI.h"
#include "tests/framework/CasualWorld.h"

namespace casual_test {
namespace {

using Achievement::AchievementData;
using Achievement::AchievementItemUI;
using Achievement::AchievementUI;
using Achievement::eAchievementID;
using UI::eMenuName;

class Achievements : public CasualWorld {
protected:
    static constexpr const char* kCell = "Test/AchievementCell";

    Achievements() {
        eng::Templates::Register(kCell, [] {
            eng::GameObject* root = eng::GameObject::Create<eng::RectTransform>("Cell");
            auto* cell = root->AddComponent<AchievementItemUI>();
            auto child = [&](const char* name) { return eng::GameObject::Create<eng::RectTransform>(name, &root->transform()); };
            cell->achieNameTxt = child("Name")->AddComponent<eng::Text>();
            cell->progressTxt = child("Progress")->AddComponent<eng::Text>();
            cell->amountTxt = child("Amount")->AddComponent<eng::Text>();
            cell->progressBar = child("Bar")->AddComponent<eng::Image>();
            cell->icon = child("Icon")->AddComponent<eng::Image>();
            cell->claimButton = child("Claim")->AddComponent<eng::Button>();
            eng::GameObject::Create<eng::RectTransform>("Caption", &cell->claimButton->transform())->AddComponent<eng::Text>();
            return root;
        });
        AddMenu<TestMenu>("MainMenu")->which = eMenuName::MainMenu;
        menu = AddMenu<AchievementUI>("Achievements");
        menu->itemTemplate = eng::TemplateRef{kCell};
        // Grants at once, so a claim's reward shows in the balance.
        auto* a = Achievement(eAchievementID::CollectCoinInBattle, {{3, CoinReward(10, "", false, true)}, {10, CoinReward(20, "", false, true)}});
        a->Name = "Collector";
        Achievement(eAchievementID::FirstWin, {{5, CoinReward(50, "", false, true)}});
        RunFrames(1);
    }

    AchievementData* Achievement(eAchievementID id, std::vector<std::pair<int, Reward::RewardData*>> milestones) {
        struct Made : AchievementData {};
        auto* a = eng::CreateAsset<Made>();
        a->Sete_ID(id);
        for (auto& [t, r] : milestones) a->Milestones.push_back({t, r});
        registry().achies.emplace_back(a);
        return a;
    }

    AchievementItemUI* Cell(size_t i) { return menu->items()[i].as<AchievementItemUI>(); }
    static std::string Caption(AchievementItemUI* c) { return c->claimButton->GetComponentInChildren<eng::Text>()->text(); }

    AchievementUI* menu = nullptr;
    Achievement::AchievementController& controller_ = Achievement::AchievementController::instance();
};

TEST_F(Achievements, ReachedMilestonesAreClaimedOneAtATimeUntilCompleted) {
    profile().UpdateAchievementProgress(eAchievementID::CollectCoinInBattle, 12);
    controller().ShowAchieUI();
    AchievementItemUI* cell = Cell(0);
    EXPECT_EQ(cell->progressTxt->text(), "12/3");
    EXPECT_TRUE(cell->claimButton->interactable());
    EXPECT_EQ(cell->amountTxt->text(), "x1");  // a coin reward shows "x1" whatever its amount
    cell->OnClick_Claim();
    EXPECT_EQ(profile().Coin(), 10);
    EXPECT_EQ(cell->progressTxt->text(), "12/10");
    EXPECT_TRUE(cell->claimButton->interactable());
    cell->OnClick_Claim();
    EXPECT_EQ(profile().Coin(), 30);
    EXPECT_EQ(cell->progressTxt->text(), "Completed");
    EXPECT_EQ(Caption(cell), "Done");
    EXPECT_FLOAT_EQ(cell->progressBar->fillAmount(), 1.f);
    EXPECT_FALSE(cell->claimButton->interactable());
    cell->OnClick_Claim();  // completed: nothing more
    EXPECT_EQ(profile().Coin(), 30);
    EXPECT_TRUE(controller_.IsCompleted(1));
    EXPECT_FALSE(controller_.GetNextCanClaim(1).has_value());
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "achie CollectCoinInBattle has no milestone 2"));
}

TEST_F(Achievements, AMilestoneNotReachedShowsItsProgressAndTakesNoClaim) {
    profile().UpdateAchievementProgress(eAchievementID::FirstWin, 4);
    controller().ShowAchieUI();
    AchievementItemUI* cell = Cell(1);
    EXPECT_EQ(cell->progressTxt->text(), "4/5");
    EXPECT_FLOAT_EQ(cell->progressBar->fillAmount(), 0.8f);
    EXPECT_FALSE(cell->claimButton->interactable());
    menu->Test_UpdateAcchie(eAchievementID::FirstWin);
    EXPECT_EQ(cell->progressTxt->text(), "4/5");  // open cells are not refreshed by the hook
    EXPECT_TRUE(controller_.CanClaim(0));
    cell->UpdateUI();
    EXPECT_TRUE(cell->claimButton->interactable());
}

// A cell drawn while a milestone was claimable, pressed after it was claimed elsewhere: the
// press checks again instead of paying the last milestone, reached or not.
TEST_F(Achievements, AStaleCellPaysNothing) {
    profile().UpdateAchievementProgress(eAchievementID::CollectCoinInBattle, 3);
    controller().ShowAchieUI();
    AchievementItemUI* cell = Cell(0);
    ASSERT_TRUE(cell->claimButton->interactable());
    profile().ClaimAchievement(1);  // claimed by another path
    cell->OnClick_Claim();
    EXPECT_EQ(profile().Coin(), 0);
    EXPECT_EQ(profile().GetLastAchievementClaimed(1), 0);
    EXPECT_FALSE(cell->claimButton->interactable());
}

TEST_F(Achievements, OnlyTheMenusOwnCloseRemovesItsCells) {
    controller().ShowAchieUI();
    EXPECT_EQ(menu->items().size(), 2u);
    controller().ShowMainMenu();  // hidden another way: the cells stay, the next opening adds more
    controller().ShowAchieUI();
    EXPECT_EQ(menu->items().size(), 4u);
    menu->OnClick_Close();
    EXPECT_TRUE(menu->items().empty());
    RunFrames(1);
    EXPECT_TRUE(menu->screenContent->GetComponentsInChildren<AchievementItemUI>(true).empty());
}

TEST_F(Achievements, AnIdWithoutAnAssetChangesNothing) {
    controller_.UpdateAchie(eAchievementID::Quest3, 4);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "Quest3 not found"));
    EXPECT_FALSE(Stored("achievementProgress").has_value());
    EXPECT_FALSE(controller_.CanClaim(5));
}

// Stored counters no writer of this game makes: a claim index at the end of the int range has
// claimed every milestone, one below -1 has claimed none; each milestone pays once.
struct HostileClaim {
    const char* name;
    const char* claimed;   // stored "achievementClaimed"
    const char* progress;  // stored "achievementProgress"
    const char* shows;     // the FirstWin cell's progress text
    int paid;              // by pressing Claim twice
    const char* after;     // stored "achievementClaimed" then
};
class HostileAchievementClaim : public Achievements, public ::testing::WithParamInterface<HostileClaim> {};

TEST_P(HostileAchievementClaim, EachMilestonePaysOnce) {
    const HostileClaim& c = GetParam();
    StoreText("achievementClaimed", c.claimed);
    StoreText("achievementProgress", c.progress);
    controller().ShowAchieUI();
    AchievementItemUI* cell = Cell(1);
    EXPECT_EQ(cell->progressTxt->text(), c.shows);
    cell->OnClick_Claim();
    cell->OnClick_Claim();
    EXPECT_EQ(profile().Coin(), c.paid);
    EXPECT_EQ(Stored("achievementClaimed"), c.after);
}
INSTANTIATE_TEST_SUITE_P(
    Counters, HostileAchievementClaim,
    ::testing::Values(HostileClaim{"AtTheIntMaxReached", R"({"0":2147483647})", R"({"0":9})", "Completed", 0, R"({"0":2147483647,"1":-1})"},
                      HostileClaim{"AtTheIntMaxNotReached", R"({"0":2147483647})", R"({"0":2})", "", 0, R"({"0":2147483647,"1":-1})"},
                      HostileClaim{"FarBelowMinusOne", R"({"0":-2147483648})", R"({"0":9})", "9/5", 50, R"({"0":0,"1":-1})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace casual_test
