/*
 * Plays the daily quest banner against the stored preferences, which hold the number of the
 * current quest, the progress per quest type and the gem balance. Tests seed those entries, build
 * the banner and boot. Progress then enters through CountQuestProgress, shows at a later refresh,
 * and a tap or a direct Claim pays the gems and moves the quest number on. Frames matter
 * throughout, because the item's look and its done flag lag behind the store.
 */
#include "screens/DailyQuest.h"

#include <algorithm>
#include <string>
#include <vector>

#include "screens/QuestProgress.h"
#include "engine/assets/Asset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/MenuWorld.h"
#include "tests/support/Pointer.h"

namespace {

using eng::LogLevel;
using eng::PlayerPrefs;

struct QuestDef {
    QuestType type;
    int target;
    // Goes into the gold field of QuestData, although the claim pays it into the gem balance.
    int gems;
    const char* text;
};

// The day of the edge cases: two quests share DefeatEnemy.
const std::vector<QuestDef> kDay{{QuestType::SpawnUnit, 10, 20, "Summon units"},
                                 {QuestType::ProduceFood, 20, 25, "Produce food"},
                                 {QuestType::DefeatEnemy, 5, 30, "Defeat enemies"},
                                 {QuestType::DefeatEnemy, 8, 35, "Defeat more enemies"},
                                 {QuestType::DealDamage, 300, 50, "Deal damage"}};

// Builds the banner from a list of quest rows and reads results back from the store and the
// labels. MakeBanner runs no frame itself, so entries may be seeded before or after it, as long as
// that happens before Boot.
class DailyQuestTest : public MenuWorld {
protected:
    // The banner as scene "Main" has it: one object with the controller and the item, a
    // picture that takes the tap, three texts and the hidden first-time arrow.
    DailyQuest& MakeBanner(const std::vector<QuestDef>& day = kDay) {
        // The components are added before their fields are filled, so the batch closes only when
        // every reference is in place.
        eng::Engine::Current().BeginBatch();
        banner = Rect("DailyQuest", nullptr, {500.f, 500.f}, {400.f, 120.f});
        quest = banner->AddComponent<DailyQuest>();
        item = banner->AddComponent<QuestItem>();
        quest->item = item;
        // An empty day leaves the banner with no list at all, which is a different case from a
        // list that is too short.
        if (!day.empty()) {
            auto* list = eng::CreateAsset<QuestInfo>();
            for (const QuestDef& d : day) {
                auto* q = eng::CreateAsset<QuestData>();
                q->type = d.type;
                q->maxProgress = d.target;
                q->gold = d.gems;
                q->description = d.text;
                list->questInfos.emplace_back(q);
            }
            quest->info = list;
        }
        item->numberQuest = Label("Number", banner);
        item->descriptionQuest = Label("Description", banner);
        item->gemClaim = Label("Gems", banner);
        item->paneImg = banner->GetComponent<eng::Image>();
        // Two separate sprites, since Claimable tells the states apart by comparing pointers.
        item->normalPane = eng::CreateAsset<eng::Sprite>();
        item->claimPane = eng::CreateAsset<eng::Sprite>();
        eng::GameObject* arrow = Rect("Arrow", banner, {0.f, 0.f}, {40.f, 40.f}, false);
        arrow->SetActive(false);
        item->arrow = static_cast<eng::RectTransform*>(&arrow->transform());
        eng::Engine::Current().EndBatch();
        return *quest;
    }

    // The amount applies to each call: three times 120 adds 360.
    void Count(QuestType type, int times, int amount = 1) {
        for (int i = 0; i < times; ++i) CountQuestProgress(type, amount);
    }
    [[nodiscard]] std::string Description() const { return item->descriptionQuest->text(); }
    [[nodiscard]] bool Claimable() const { return item->paneImg->sprite() == item->claimPane; }
    // The empty string means that no balance was ever written, so it serves as proof that nothing
    // was paid.
    [[nodiscard]] std::string Gems() const { return PlayerPrefs::GetString("Gem", ""); }
    [[nodiscard]] int Current() const { return PlayerPrefs::GetInt("Daily Quest Reward", 1); }
    // Counts exact matches of a whole line. This overload hides the one in World, hence the
    // qualified call.
    [[nodiscard]] long Lines(LogLevel level, const std::string& text) const {
        const std::vector<std::string> lines = World::Lines(level);
        return std::count(lines.begin(), lines.end(), text);
    }

    eng::GameObject* banner = nullptr;
    DailyQuest* quest = nullptr;
    QuestItem* item = nullptr;
};

TEST_F(DailyQuestTest, FreshDayShowsTheFirstQuestAndATapAtTheTargetPaysAndMovesOn) {
    MakeBanner();
    Boot();
    RunFrames(1);
    EXPECT_EQ(item->numberQuest->text(), "Daily 1/5");
    EXPECT_EQ(Description(), "Summon units 0/10");
    EXPECT_EQ(item->gemClaim->text(), "20");
    EXPECT_EQ(item->typeQuest, QuestType::SpawnUnit);

    Count(QuestType::SpawnUnit, 9);
    RunFrames(2);
    EXPECT_EQ(Description(), "Summon units 9/10");
    EXPECT_FALSE(Claimable());
    EXPECT_TRUE(eng::test::Tap(*banner));
    EXPECT_EQ(Current(), 1) << "a tap before the target pays nothing";
    EXPECT_EQ(Gems(), "");

    Count(QuestType::SpawnUnit, 1);
    RunFrames(2);  // the claimable look follows one refresh late
    EXPECT_TRUE(Claimable());
    EXPECT_TRUE(eng::test::Tap(*banner));
    // An unwritten balance counts as 1000 gems, and the first quest adds 20.
    EXPECT_EQ(Gems(), "1020");
    EXPECT_EQ(Current(), 2);
    RunFrames(1);
    EXPECT_EQ(item->numberQuest->text(), "Daily 2/5");
    EXPECT_EQ(Description(), "Produce food 0/20");
    EXPECT_EQ(item->typeQuest, QuestType::ProduceFood);
    EXPECT_EQ(PlayerPrefs::GetInt("QuestSpawnUnit", -1), 10) << "a claim leaves the progress";
}

TEST_F(DailyQuestTest, AClaimPaysOnceEvenWhenTappedAgainBeforeTheNextRefresh) {
    MakeBanner();
    PlayerPrefs::SetInt("QuestSpawnUnit", 10);
    Boot();
    RunFrames(2);
    ASSERT_TRUE(item->isDone);
    // No frame runs between the two calls, so the done flag may be stale at the second. By then
    // quest 2 is current with 0 of 20, and it must not be paid.
    item->Claim();
    item->Claim();
    EXPECT_EQ(Gems(), "1020");
    EXPECT_EQ(Current(), 2);
}

TEST_F(DailyQuestTest, ADailyResetSinceTheLastRefreshLeavesNothingToClaim) {
    MakeBanner();
    PlayerPrefs::SetInt("QuestSpawnUnit", 10);
    Boot();
    RunFrames(2);
    ASSERT_TRUE(item->isDone);
    // The flag still says done from the last refresh, so Claim has to look at the stored progress
    // again.
    PlayerPrefs::SetInt("QuestSpawnUnit", 0);
    item->Claim();
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Gems(), "");
}

TEST_F(DailyQuestTest, ProgressPastTheTargetIsKeptAndShown) {
    MakeBanner();
    Boot();
    Count(QuestType::SpawnUnit, 12);
    Count(QuestType::DealDamage, 3, 40);  // another type: not counted while quest 1 is open
    RunFrames(1);
    EXPECT_EQ(Description(), "Summon units 12/10");
    EXPECT_EQ(PlayerPrefs::GetInt("QuestDealDamage", 0), 0);
}

// Three hits of 120 give 360, past the target of 300, whereas counting hits would give 3.
TEST_F(DailyQuestTest, DealDamageCountsTheDamageNotTheHits) {
    PlayerPrefs::SetInt("Daily Quest Reward", 5);
    MakeBanner();
    Boot();
    RunFrames(1);
    Count(QuestType::DealDamage, 3, 120);
    RunFrames(2);
    EXPECT_EQ(Description(), "Deal damage 360/300");
    EXPECT_TRUE(Claimable());
}

// Quests 3 and 4 share one stored counter. Five defeats complete quest 3, the claim leaves the 5
// in place, and quest 4 opens at 5 of 8.
TEST_F(DailyQuestTest, ALaterQuestOfACountedTypeStartsWithTheSharedProgress) {
    PlayerPrefs::SetInt("Daily Quest Reward", 3);
    MakeBanner();
    Boot();
    RunFrames(1);
    Count(QuestType::DefeatEnemy, 5);
    RunFrames(2);
    ASSERT_TRUE(eng::test::Tap(*banner));
    RunFrames(1);
    EXPECT_EQ(Current(), 4);
    EXPECT_EQ(Description(), "Defeat more enemies 5/8");
    EXPECT_FALSE(item->isDone);
}

// Quest number 6 stands for a finished day: the banner hides, the instance is gone, and 50 more
// damage leaves the stored 300 unchanged.
TEST_F(DailyQuestTest, AfterTheFifthClaimTheBannerHidesAndNothingIsCounted) {
    PlayerPrefs::SetInt("Daily Quest Reward", 5);
    PlayerPrefs::SetInt("QuestDealDamage", 300);
    MakeBanner();
    Boot();
    RunFrames(2);
    ASSERT_TRUE(eng::test::Tap(*banner));
    EXPECT_EQ(Current(), 6);
    EXPECT_EQ(Gems(), "1050");
    RunFrames(1);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(DailyQuest::Instance(), nullptr);
    Count(QuestType::DealDamage, 1, 50);
    EXPECT_EQ(PlayerPrefs::GetInt("QuestDealDamage", 0), 300);
}

TEST_F(DailyQuestTest, TheFirstClaimableQuestShowsTheArrowOncePerInstallation) {
    MakeBanner();
    Boot();
    Count(QuestType::SpawnUnit, 10);
    RunFrames(2);
    EXPECT_TRUE(item->arrow->gameObject().activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialDailyQuest", 0), 1);
    RunFor(0.15f);
    EXPECT_LT(item->arrow->anchoredPosition().y, 0.f) << "the arrow bobs towards -150";

    ASSERT_TRUE(eng::test::Tap(*banner));
    EXPECT_FALSE(item->arrow->gameObject().activeSelf());
    // Counted right after the claim with no frame between, so the new quest must take progress
    // before the banner has refreshed.
    Count(QuestType::ProduceFood, 20);
    RunFrames(3);
    EXPECT_TRUE(Claimable());
    EXPECT_FALSE(item->arrow->gameObject().activeSelf());
    // Quest 2 is claimable but not claimed, so only the first claim has logged its event.
    EXPECT_EQ(Lines(LogLevel::Info, "log game event Daily_Claim"), 1);
}

// Samples one pulse: still at rest at 1.9 s, enlarged at 2.15 s and back to normal size at 2.45 s.
TEST_F(DailyQuestTest, AClaimableBannerPulsesEveryTwoSeconds) {
    MakeBanner();
    PlayerPrefs::SetInt("QuestSpawnUnit", 10);
    Boot();
    RunFor(1.9f);
    EXPECT_FLOAT_EQ(banner->transform().localScale().x, 1.f);
    RunFor(0.25f);
    EXPECT_GT(banner->transform().localScale().x, 1.f);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(banner->transform().localScale().x, 1.f) << "out to 1.1 and back";
}

// A quest list that lacks the current quest (none at all, too short, or a stored number the
// list cannot hold) is reported once, not every frame, and breaks nothing.
struct MissingCase {
    // Becomes part of the test's name, so it must be unique and hold no spaces.
    const char* name;
    std::vector<QuestDef> day;
    int current;
};

class DailyQuestMissing : public DailyQuestTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(DailyQuestMissing, IsReportedOnceAndPaysNothing) {
    PlayerPrefs::SetInt("Daily Quest Reward", GetParam().current);
    MakeBanner(GetParam().day);
    Boot();
    // Thirty frames would give thirty lines if the error were reported at each refresh.
    RunFrames(30);
    // Called directly, so the claim path too must neither pay nor report the missing quest again.
    item->Claim();
    const std::string line = "DailyQuest 'DailyQuest' has no quest " + std::to_string(GetParam().current) +
                             " in its quest list";
    EXPECT_EQ(Lines(LogLevel::Error, line), 1);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(Current(), GetParam().current);
    EXPECT_EQ(Gems(), "");
}

// ShortList keeps the first three quests and asks for the fourth, and zero lies below the first
// quest number, 1. In these cases the banner stays visible, unlike after the fifth claim.
INSTANTIATE_TEST_SUITE_P(
    Lists, DailyQuestMissing,
    ::testing::Values(MissingCase{"NoList", {}, 1},
                      MissingCase{"ShortList", {kDay.begin(), kDay.begin() + 3}, 4},
                      MissingCase{"StoredNumberZero", kDay, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
