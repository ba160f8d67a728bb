// A game killed in the middle of its claims leaves every claim whole: a daily reward with its
// day and time, a bought skin with its price, a milestone with its reward, or none of them.
//
// The same claims run first to the end on a store that records every write and where each
// transaction begins and ends. Then children run them on a file store and are killed with
// SIGKILL just before one write; the file they leave must hold exactly the writes of the whole
// steps before it (a step: one write outside a transaction, or a whole committed transaction).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/Content.h"
#include "content/scenes/RunnerScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/Random.h"
#include "engine/util/WallClock.h"
#include "framework/achievement/AchievementUI.h"
#include "framework/daily/DailyRewardUI.h"
#include "framework/reward/TokenClaimPopup.h"
#include "framework/save/PlayerProfile.h"
#include "framework/shop/ShopUI.h"
#include "framework/shop/SkinClaimPopup.h"
#include "framework/ui/UIController.h"

namespace {

namespace fs = std::filesystem;
using namespace VosselCore::CasualGame;
using UI::eMenuName;

struct Op {
    enum Kind { Begin, Commit, Rollback, Set, Delete, DeleteAll } kind;
    std::string key;
    eng::PrefValue value;
};

// Passes everything to another store; records what happens, and kills the process just before
// write number `killAt` (counted from 1).
class Recorder final : public eng::PrefsStore {
public:
    Recorder(std::unique_ptr<eng::PrefsStore> inner, std::vector<Op>* log, int killAt)
        : inner_(std::move(inner)), log_(log), killAt_(killAt) {}

    std::optional<eng::PrefValue> Get(std::string_view key) const override { return inner_->Get(key); }
    void Set(std::string_view key, const eng::PrefValue& value) override {
        Write({Op::Set, std::string(key), value});
        inner_->Set(key, value);
    }
    void Delete(std::string_view key) override {
        Write({Op::Delete, std::string(key), 0});
        inner_->Delete(key);
    }
    void DeleteAll() override {
        Write({Op::DeleteAll, "", 0});
        inner_->DeleteAll();
    }

protected:
    void BeginDurable() override {
        Note({Op::Begin, "", 0});
        inner_->BeginTransaction();
    }
    bool CommitDurable() override {
        Note({Op::Commit, "", 0});
        return inner_->CommitTransaction();
    }
    void RollbackDurable() override {
        Note({Op::Rollback, "", 0});
        inner_->RollbackTransaction();
    }
    // The inner store puts its own memory back.
    void Restore(std::string_view, const std::optional<eng::PrefValue>&) override {}

private:
    void Note(Op op) {
        if (log_ != nullptr) log_->push_back(std::move(op));
    }
    void Write(Op op) {
        if (++writes_ == killAt_) kill(getpid(), SIGKILL);
        Note(std::move(op));
    }
    std::unique_ptr<eng::PrefsStore> inner_;
    std::vector<Op>* log_;
    int killAt_;
    int writes_ = 0;
};

template <class T>
T* MenuOf(eMenuName id) {
    return dynamic_cast<T*>(UI::UIController::instance()->GetMenu(id));
}

void Frames(eng::Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.Tick(1.f / 60.f);
}

// Four days of claims, as a player makes them: the daily reward, the cheapest skin the coins
// pay for, and the first achievement's milestone (its progress bumped by the +1 hook).
void PlayClaims(eng::Engine& engine) {
    eng::Random::InitState(1);
    eng::WallClock::SetFixedZoneForTesting(60);
    content::RegisterContent();
    for (int day = 0; day < 4; ++day) {
        const eng::DateTime utc = eng::DateTime::Make(2026, 12, 30, 9, 0).value().AddDays(day);
        eng::WallClock::SetClockForTesting([utc] { return utc; });
        eng::SceneManager::LoadScene(content::kRunnerScene);
        Frames(engine, 6);
        auto* token = MenuOf<Reward::TokenClaimPopup>(eMenuName::TokenClaimPopup);
        if (auto* daily = MenuOf<DaiyReward::DailyRewardUI>(eMenuName::DailyReward); daily->screenContent->activeSelf()) {
            daily->OnClick_Claim();
            token->Claim();
        }
        UI::UIController::instance()->ShowShopUI();
        Frames(engine, 2);
        for (const auto& item : MenuOf<Shop::ShopUI>(eMenuName::Shop)->shopSkin->items()) {
            auto* cell = item.as<Shop::ShopSkin_Item>();
            const auto* skin = dynamic_cast<Shop::SkinData*>(cell->info());
            if (VosselCore::PlayerProfile::instance().CheckSkinObtain(skin->ID()) ||
                skin->coinPrice > VosselCore::PlayerProfile::instance().Coin()) {
                continue;
            }
            cell->OnClick_Buy();
            MenuOf<Shop::SkinClaimPopup>(eMenuName::SkinClaimPopup)->OnClick_ClaimReward();
            break;
        }
        UI::UIController::instance()->ShowAchieUI();
        auto* achievements = MenuOf<Achievement::AchievementUI>(eMenuName::Achievement);
        if (auto* cell = achievements->items().front().as<Achievement::AchievementItemUI>()) {
            achievements->Test_UpdateAcchie(cell->achieData->e_ID());
            cell->OnClick_Claim();
            token->Claim();
        }
        Frames(engine, 2);
    }
}

// What the file must hold when the process dies just before write `killAt`.
std::map<std::string, eng::PrefValue> Expected(const std::vector<Op>& log, int killAt) {
    std::map<std::string, eng::PrefValue> state;
    int depth = 0;
    int writes = 0;
    auto apply = [](std::map<std::string, eng::PrefValue>& s, const Op& op) {
        if (op.kind == Op::Set) s[op.key] = op.value;
        if (op.kind == Op::Delete) s.erase(op.key);
        if (op.kind == Op::DeleteAll) s.clear();
    };
    std::vector<Op> transaction;
    for (const Op& op : log) {
        if (op.kind == Op::Begin) {
            ++depth;
            transaction.clear();
            continue;
        }
        if (op.kind == Op::Commit || op.kind == Op::Rollback) {
            if (op.kind == Op::Commit)
                for (const Op& w : transaction) apply(state, w);
            transaction.clear();
            --depth;
            continue;
        }
        if (++writes == killAt) break;
        if (depth > 0) {
            transaction.push_back(op);
        } else {
            apply(state, op);
        }
    }
    return state;
}

class CasualCrash : public ::testing::Test {
protected:
    CasualCrash() {
        dir = fs::temp_directory_path() / ("gorran-crash-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        previous = eng::SetLogSink([](eng::LogLevel, std::string_view) {});
    }
    ~CasualCrash() override {
        eng::WallClock::ResetForTesting();
        eng::SetLogSink(std::move(previous));
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    eng::LogSink previous;
};

TEST_F(CasualCrash, AKillAtAnyWriteLeavesEveryClaimWhole) {
    std::vector<Op> log;
    {
        eng::Engine engine(eng::EngineDef{.prefs = std::make_unique<Recorder>(eng::MakeMemoryPrefs(), &log, 0)});
        PlayClaims(engine);
    }
    // The writes worth a child: every one inside a transaction (where a kill could split a
    // claim), and every fourth one of the rest.
    std::vector<int> kills;
    int depth = 0, writes = 0, transactions = 0;
    for (const Op& op : log) {
        if (op.kind == Op::Begin) {
            ++depth;
            ++transactions;
        } else if (op.kind == Op::Commit || op.kind == Op::Rollback) {
            --depth;
        } else {
            ++writes;
            if (depth > 0 || writes % 4 == 0) kills.push_back(writes);
        }
    }
    ASSERT_GE(transactions, 8) << "the claims should run in transactions";
    kills.push_back(writes + 1);  // not killed at all: the whole run

    for (int killAt : kills) {
        const fs::path file = dir / ("kill-" + std::to_string(killAt) + ".sqlite3");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            {
                eng::Engine engine(eng::EngineDef{.prefs = std::make_unique<Recorder>(eng::OpenPrefsFile(file), nullptr, killAt)});
                PlayClaims(engine);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (killAt <= writes) {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << killAt;
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }

        const std::map<std::string, eng::PrefValue> want = Expected(log, killAt);
        std::unique_ptr<eng::PrefsStore> store = eng::OpenPrefsFile(file);
        for (const auto& [key, value] : want) EXPECT_TRUE(store->Get(key) == value) << "kill at write " << killAt << ": " << key;
        // And nothing more than that: a key the steps before never wrote is absent.
        for (const Op& op : log) {
            if (op.kind == Op::Set && !want.contains(op.key)) {
                EXPECT_FALSE(store->Get(op.key).has_value()) << killAt << ": " << op.key;
            }
        }
    }
}

}  // namespace
