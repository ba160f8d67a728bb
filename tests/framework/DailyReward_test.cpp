// The login calendar on an injected clock: when it opens, what a claim pays and stores, and
// what the cells show.
#include "engine/assets/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/WallClock.h"
#include "framework/daily/DailyRewardUI.h"
#include "framework/reward/TokenClaimPopup.h"
#include "tests/framework/CasualWorld.h"

namespace casual_test {
namespace {

using DaiyReward::DailyRewardItem;
using DaiyReward::DailyRewardUI;
using eng::DateTime;
using UI::eMenuName;

DateTime At(int y, int mo, int d, int h = 0, int mi = 0) { return *DateTime::Make(y, mo, d, h, mi); }

class Daily : public CasualWorld {
protected:
    static constexpr const char* kCell = "Test/DailyCell";
    static constexpr const char* kScene = "Test/Daily";

    Daily() {
        eng::Templates::Register(kCell, [] {
            eng::GameObject* root = eng::GameObject::Create<eng::RectTransform>("Cell");
            auto* cell = root->AddComponent<DailyRewardItem>();
            auto text = [&](const char* name) { return eng::GameObject::Create<eng::RectTransform>(name, &root->transform())->AddComponent<eng::Text>(); };
            cell->dayTxt = text("Day");
            cell->rewardAmountTxt = text("Amount");
            cell->blur = eng::GameObject::Create<eng::RectTransform>("Blur", &root->transform());
            cell->tick = eng::GameObject::Create<eng::RectTransform>("Tick", &root->transform());
            return root;
        });
        for (int d = 1; d <= 7; ++d) {
            auto* day = eng::CreateAsset<DaiyReward::DailyRewardData>();
            day->day = d;
            day->reward = CoinReward(100 * d, "Day " + std::to_string(d));
            calendar.emplace_back(day);
        }
        eng::SceneManager::Register(kScene, [this] { BuildScene(); });
        eng::WallClock::SetFixedZoneForTesting(60);
        SetNow(At(2026, 12, 30, 9, 0));
    }

    // The local wall clock reads `local`.
    void SetNow(DateTime local) {
        const DateTime utc = local.AddMinutes(-60);
        eng::WallClock::SetClockForTesting([utc] { return utc; });
    }

    // The game started afresh: its scene built again and given its first frames.
    void Start() {
        eng::SceneManager::LoadScene(kScene);
        RunFrames(1);  // the load lands at the end of this frame
    }

    void BuildScene() {
        Data::GameDataHolder* holder = eng::GameObject::Create("GameDataHolder")->AddComponent<Data::GameDataHolder>();
        holder->dailyRewards = calendar;
        eng::GameObject* canvas = eng::GameObject::Create<eng::RectTransform>("Canvas");
        auto* ui = canvas->AddComponent<UI::UIController>();
        auto add = [&](auto* menu, const char* name) {
            menu->screenContent = eng::GameObject::Create<eng::RectTransform>(std::string(name) + "Content", &menu->transform());
            ui->_menus.emplace_back(menu);
            return menu;
        };
        add(eng::GameObject::Create<eng::RectTransform>("Main", &canvas->transform())->AddComponent<TestMenu>(), "Main")->which =
            eMenuName::MainMenu;
        daily = add(eng::GameObject::Create<eng::RectTransform>("Daily", &canvas->transform())->AddComponent<DailyRewardUI>(), "Daily");
        daily->dailyRewardItemTemplate = eng::TemplateRef{kCell};
        daily->claim = eng::GameObject::Create<eng::RectTransform>("Claim", &daily->screenContent->transform())->AddComponent<eng::Button>();
        popup = add(eng::GameObject::Create<eng::RectTransform>("Popup", &canvas->transform())->AddComponent<Reward::TokenClaimPopup>(),
                    "Popup");
    }

    [[nodiscard]] bool Open() const { return daily && daily->screenContent->activeSelf(); }
    // Claim on the calendar, then Claim on the popup it opens.
    void ClaimToday() {
        daily->OnClick_Claim();
        popup->OnClick_ClaimReward();
    }

    std::vector<eng::Ref<DaiyReward::DailyRewardData>> calendar;
    eng::Ref<DailyRewardUI> daily;
    eng::Ref<Reward::TokenClaimPopup> popup;
};

TEST_F(Daily, AFreshInstallOpensTheCalendarOneFrameLaterAndPaysDayOne) {
    Start();
    RunFrames(1);
    EXPECT_FALSE(Open());
    RunFrames(1);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(daily->claim->interactable());
    ASSERT_EQ(daily->items().size(), 7u);
    auto* first = daily->items()[0].as<DailyRewardItem>();
    auto* second = daily->items()[1].as<DailyRewardItem>();
    EXPECT_EQ(first->dayTxt->text(), "Day 1");
    EXPECT_EQ(first->rewardAmountTxt->text(), "100");
    EXPECT_FALSE(first->blur->activeSelf());  // the one claimable day is clear
    EXPECT_TRUE(second->blur->activeSelf());
    EXPECT_FALSE(first->tick->activeSelf());

    daily->OnClick_Claim();
    EXPECT_FALSE(Open());
    EXPECT_EQ(Stored("OnlineDay"), "0");  // recorded with the grant, not before
    popup->OnClick_ClaimReward();
    EXPECT_EQ(profile().Coin(), 100);
    EXPECT_EQ(Stored("OnlineDay"), "1");
    EXPECT_EQ(Stored("LastLogin"), "\"2026-12-30T09:00:00+01:00\"");
    EXPECT_TRUE(first->tick->activeSelf());
    EXPECT_TRUE(first->blur->activeSelf());
    EXPECT_FALSE(daily->claim->interactable());
}

TEST_F(Daily, TheSameDateDoesNotOpenItAgainTheNextOnePaysTheNextDay) {
    Start();
    RunFrames(2);
    ClaimToday();
    SetNow(At(2026, 12, 30, 23, 59));
    Start();
    RunFrames(3);
    EXPECT_FALSE(Open());
    SetNow(At(2026, 12, 31, 0, 0));
    Start();
    RunFrames(3);
    ASSERT_TRUE(Open());
    ClaimToday();
    EXPECT_EQ(profile().Coin(), 300);
    EXPECT_EQ(Stored("OnlineDay"), "2");
}

TEST_F(Daily, ADateSetBackBlocksClaimsUntilTheClaimsDateHasPassed) {
    SetNow(At(2027, 1, 5, 10, 0));
    Start();
    RunFrames(2);
    ClaimToday();
    SetNow(At(2026, 12, 31, 10, 0));
    Start();
    RunFrames(3);
    EXPECT_FALSE(Open());
    SetNow(At(2027, 1, 6, 8, 0));
    Start();
    RunFrames(3);
    EXPECT_TRUE(Open());
}

TEST_F(Daily, AfterTheLastDayANewDateOpensTheCalendarButAClaimPaysNothing) {
    StoreText("OnlineDay", "7");
    Start();
    RunFrames(3);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(daily->claim->interactable());
    daily->OnClick_Claim();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(popup->screenContent->activeSelf());
    EXPECT_EQ(profile().Coin(), 0);
    EXPECT_EQ(Stored("OnlineDay"), "7");
}

// A claim whose popup is never claimed (another reward took the popup, the game was closed)
// stores nothing: the same day is offered again at the next start, and paid once.
TEST_F(Daily, AnUnclaimedPopupLeavesTheDayToClaimNextTime) {
    Start();
    RunFrames(2);
    daily->OnClick_Claim();
    UI::UIController::instance()->ShowRewardUI(CoinReward(5, "something else"));
    popup->OnClick_ClaimReward();
    EXPECT_EQ(profile().Coin(), 5);
    EXPECT_EQ(Stored("OnlineDay"), "0");
    Start();
    RunFrames(3);
    ASSERT_TRUE(Open());
    ClaimToday();
    EXPECT_EQ(profile().Coin(), 105);
    EXPECT_EQ(Stored("OnlineDay"), "1");
}

// The claim checks again when the grant comes: a second claim of one day pays nothing.
TEST_F(Daily, ADayIsNeverPaidTwice) {
    Start();
    RunFrames(2);
    daily->OnClick_Claim();
    auto* first = popup.Get();
    // The day is claimed by another path meanwhile (another copy of the menu, say).
    profile().SetOnlineRewardClaimedDay(1);
    profile().SetLastTimeClaimedDaily(eng::DateTimeOffset::Now());
    first->OnClick_ClaimReward();
    EXPECT_EQ(profile().Coin(), 0);
    EXPECT_TRUE(Logged(eng::LogLevel::Warning, "The claim of 'Day 1' no longer holds; nothing is granted"));
}

TEST_F(Daily, NoCalendarMeansTheMenuNeverOpens) {
    calendar.clear();
    Start();
    RunFrames(3);
    EXPECT_FALSE(Open());
}

// Claimed days no writer of this game stores: the end of the int range is a finished calendar,
// below 0 is no claim yet; neither pays twice nor locks the calendar.
struct HostileDay {
    const char* name;
    const char* stored;
    bool opens;          // by itself at the start
    bool firstTicked;    // day 1 shows as claimed
    int paid;            // by a claim
    const char* after;   // the stored day after the claim
    const char* error;   // empty: none
};
class DailyHostileDay : public Daily, public ::testing::WithParamInterface<HostileDay> {};

TEST_P(DailyHostileDay, TheCalendarReadsASoundDay) {
    const HostileDay& c = GetParam();
    StoreText("OnlineDay", c.stored);
    Start();
    RunFrames(3);
    EXPECT_EQ(Open(), c.opens);
    if (!Open()) UI::UIController::instance()->ShowDailyRewardUI();  // opened from the main menu
    ASSERT_TRUE(Open());
    ASSERT_EQ(daily->items().size(), 7u);
    EXPECT_EQ(daily->items()[0].as<DailyRewardItem>()->tick->activeSelf(), c.firstTicked);
    ClaimToday();
    EXPECT_EQ(profile().Coin(), c.paid);
    EXPECT_EQ(Stored("OnlineDay"), c.after);
    std::vector<std::string> slotErrors;
    for (const std::string& line : Lines(eng::LogLevel::Error))
        if (line.rfind("Save slot", 0) == 0) slotErrors.push_back(line);
    EXPECT_EQ(slotErrors, (*c.error == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.error}));
}
INSTANTIATE_TEST_SUITE_P(Days, DailyHostileDay,
                         ::testing::Values(HostileDay{"AtTheIntMax", "2147483647", false, true, 0, "2147483647", ""},
                                           HostileDay{"BelowZero", "-5", true, false, 100, "1",
                                                      "Save slot \"OnlineDay\" holds -5, below 0: reading 0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace casual_test
