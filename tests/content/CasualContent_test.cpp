// The casual content as authored in content/resources/Casual: every asset reads, and the rules
// the menus rely on hold.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/scenes/CasualData.h"
#include "engine/assets/Resources.h"
#include "engine/events/GameEvent.h"
#include "engine/time/Time.h"
#include "framework/achievement/AchievementID.h"
#include "framework/audio/Sounds.h"
#include "framework/data/GameDataHolder.h"
#include "framework/shop/ChangeSkinEvent.h"
#include "tests/support/World.h"

namespace {

using namespace VosselCore::CasualGame;
using content::casual::WheelData;

// The game data and the wheel are loaded afresh for each test, which then walks one part of them
// and checks the values against the rules of the menus. What counts as a reward that pays is
// decided in one shared function, used for the calendar, achievements, wheel, super pack and
// rating. Any error logged while a test runs, loading included, fails that test at its end.
class CasualContent : public eng::test::World {
protected:
    // A missing asset leaves a null reference here, since fatal assertions cannot be used in a
    // constructor; the tests therefore assert on the references before using them.
    CasualContent() {
        data = eng::Resources::Load<Data::CasualGameData>(content::casual::kGameData);
        wheel = eng::Resources::Load<WheelData>(content::casual::kWheel);
    }
    // The message is evaluated only when the check fails, so front() is called only on a list that
    // has a line.
    void TearDown() override { EXPECT_TRUE(Lines(eng::LogLevel::Error).empty()) << Lines(eng::LogLevel::Error).front(); }

    eng::Ref<Data::CasualGameData> data;
    eng::Ref<WheelData> wheel;
};

// A token reward pays if its amount is above zero and it names an item; an item reward pays if its
// item is a skin. A null reward, an empty wallet or another kind of wallet does not pay.
bool Pays(const eng::Ref<Reward::RewardData>& r) {
    if (!r || !r->rewardable) return false;
    if (auto* t = dynamic_cast<const Reward::TokenWallet*>(r->rewardable.get())) return t->Amount() > 0 && t->item();
    auto* i = dynamic_cast<const Reward::ItemWallet*>(r->rewardable.get());
    return i != nullptr && dynamic_cast<const Shop::SkinData*>(i->item().Get()) != nullptr;
}

TEST_F(CasualContent, EveryFileOfTheRegistryReads) {
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->soundConfig);
    EXPECT_TRUE(data->superPack);
    // An empty list passes these loops; the tests below check that the lists hold what they need.
    for (const auto& s : data->skins) EXPECT_TRUE(s);
    for (const auto& a : data->achies) EXPECT_TRUE(a);
    for (const auto& d : data->dailyRewards) EXPECT_TRUE(d);
    for (const auto& r : data->spinRewards) EXPECT_TRUE(r);
    EXPECT_TRUE(Pays(eng::Resources::Load<Reward::RewardData>(content::casual::kRateReward)));
    for (const char* e : {"Play", "Win", "Lose", "OpenShop", "Setting", "Achievement", "Spin", "RateUs", "SuperPack", "Ranking", "Rate"}) {
        EXPECT_TRUE(eng::Resources::Load<eng::GameEvent<>>(std::string("Casual/Events/") + e)) << e;
    }
    EXPECT_TRUE(eng::Resources::Load<Shop::ChangeSkinEvent>(content::casual::kChangeSkinEvent));
    EXPECT_TRUE(eng::Resources::Load<Shop::ChangeSkinEvent>(content::casual::kPreviewChangeSkinEvent));
}

// Skin 0 is owned and equipped on a fresh install, -1 answers for a missing id; ids are unique.
TEST_F(CasualContent, SkinIdsAreUniqueWithTheStarterAndTheFallback) {
    ASSERT_TRUE(data);
    std::set<int> ids;
    for (const auto& s : data->skins) {
        // insert reports false in its second value when the id is already in the set.
        EXPECT_TRUE(ids.insert(s->ID()).second) << "skin id " << s->ID() << " twice";
        EXPECT_GE(s->coinPrice, 0) << s->Name;
        // Only the starter and the fallback are free: a skin for sale at 0 coins gives itself away.
        if (s->ID() != 0 && s->ID() != -1) {
            EXPECT_GT(s->coinPrice, 0) << s->Name;
        }
        EXPECT_LE(s->coinPrice, 1'000'000) << s->Name;
        EXPECT_GE(s->totalAds, 0) << s->Name;
        EXPECT_LE(s->totalAds, 100) << s->Name;
        EXPECT_TRUE(s->skinMaterial) << s->Name;
    }
    EXPECT_TRUE(ids.contains(0));
    EXPECT_TRUE(ids.contains(-1));
}

TEST_F(CasualContent, TheCalendarCountsItsDaysFromOneEachWithAReward) {
    ASSERT_TRUE(data);
    ASSERT_FALSE(data->dailyRewards.empty());
    for (size_t i = 0; i < data->dailyRewards.size(); ++i) {
        // Ties the day to the position: entry 0 is day 1, so a gap, a repeat or a wrong order
        // fails.
        EXPECT_EQ(data->dailyRewards[i]->day, static_cast<int>(i) + 1);
        EXPECT_TRUE(Pays(data->dailyRewards[i]->reward)) << "day " << i + 1;
    }
}

TEST_F(CasualContent, SixAchievementsWithThresholdsAboveZeroAndRising) {
    ASSERT_TRUE(data);
    std::set<int> ids;
    for (const auto& a : data->achies) {
        EXPECT_TRUE(ids.insert(a->ID()).second) << a->Name;
        EXPECT_GE(a->ID(), 0);
        EXPECT_LT(a->ID(), EnumCount<Achievement::eAchievementID>());
        ASSERT_FALSE(a->Milestones.empty()) << a->Name;
        // Starting from 0 makes the first threshold positive, and the strict comparison makes the
        // rest rise: 5, 5 would fail.
        int last = 0;
        for (const auto& m : a->Milestones) {
            EXPECT_GT(m.threshold, last) << a->Name;
            last = m.threshold;
            EXPECT_TRUE(Pays(m.reward)) << a->Name;
        }
    }
    // The ids are unique and lie within the enum's range, so an equal count means that every
    // achievement is present.
    EXPECT_EQ(ids.size(), static_cast<size_t>(EnumCount<Achievement::eAchievementID>()));
}

// The draw puts the pointer 20 to 39 degrees into the paid segment: a segment must be wider than
// 39 degrees, so a wheel has 1 to 9 of them, one per spin reward.
TEST_F(CasualContent, TheWheelHasOneRewardPerSegmentAndRoomForTheDraw) {
    ASSERT_TRUE(data);
    ASSERT_TRUE(wheel);
    EXPECT_GE(wheel->segments, 1);
    EXPECT_LE(wheel->segments, 9);
    // Nine segments are 40 degrees wide and pass; ten would be 36, and the pointer could land in
    // the neighbouring one.
    EXPECT_GT(360 / wheel->segments, 39);
    EXPECT_EQ(static_cast<int>(data->spinRewards.size()), wheel->segments);
    EXPECT_GE(wheel->rewardTakeIndex, 0);
    EXPECT_LT(wheel->rewardTakeIndex, wheel->segments);
    EXPECT_GT(wheel->timeSpin, 0.f);
    EXPECT_LE(wheel->timeSpin, 60.f);
    for (const auto& r : data->spinRewards) EXPECT_TRUE(Pays(r));
}

// The wheel is set at its end angle only if the curve stands at 1 by the last physics step of
// the spin, before normalised time 1.
TEST_F(CasualContent, TheSpinCurveReachesOneBeforeItsEnd) {
    ASSERT_TRUE(wheel);
    const float step = eng::Time::fixedDeltaTime();
    float t = 0.f;
    float last = 0.f;
    // Walks the spin in physics steps and keeps the last time before its end. With a step of 0.02
    // s and a spin of 0.05 s that is 0.04 s, so the curve would have to be at 1 by 0.8.
    while (t < wheel->timeSpin) {
        last = t;
        t += step;
    }
    EXPECT_FLOAT_EQ(wheel->curve.Evaluate(last / wheel->timeSpin), 1.f);
    EXPECT_FLOAT_EQ(wheel->curve.Evaluate(0.f), 0.f);
    // Samples the whole curve, so that the wheel neither turns back behind its start nor runs past
    // its end; the small tolerance allows for rounding.
    for (float x = 0.f; x <= 1.f; x += 0.01f) {
        const float v = wheel->curve.Evaluate(x);
        EXPECT_GE(v, -1e-4f) << x;
        EXPECT_LE(v, 1.f + 1e-4f) << x;
    }
}

TEST_F(CasualContent, EveryInterfaceSoundHasAClip) {
    ASSERT_TRUE(data && data->soundConfig);
    // Count stands one past the last sound, so a sound added to the enum without a clip fails
    // here.
    for (int s = 0; s < static_cast<int>(Audio::eUISound::Count); ++s) {
        EXPECT_NE(data->soundConfig->GetUISound(static_cast<Audio::eUISound>(s)), nullptr) << s;
    }
}

TEST_F(CasualContent, TheSuperPackHoldsRewardsThatPay) {
    ASSERT_TRUE(data && data->superPack);
    // Without this an empty pack would pass, as the loop below would check nothing.
    ASSERT_FALSE(data->superPack->rewards.empty());
    for (const auto& r : data->superPack->rewards) EXPECT_TRUE(Pays(r));
}

}  // namespace
