// The save slots as the casual menus use them, beside the store operation under each: a
// collection slot written (its JSON formed, then stored) beside a bare SetString of the same
// text, and a coin read (the store's text parsed and held to the int range) beside a bare
// GetString. Writes go to the SQLite file store, as in the game.
//
//   save_slots --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Goals: a slot write of 100 entries within 2x of the bare SetString; a coin read within 3x of
// the bare GetString.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/save/SaveGameData.h"

namespace {

namespace fs = std::filesystem;

class TempStore {
public:
    TempStore() : dir_(fs::temp_directory_path() / ("gorran-slots-bench-" + std::to_string(getpid()) + "-" + std::to_string(++count_))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        eng::EngineDef def;
        def.prefs = eng::OpenPrefsFile(dir_ / "prefs.sqlite3");
        engine_ = std::make_unique<eng::Engine>(std::move(def));
    }
    ~TempStore() {
        engine_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

private:
    static inline int count_ = 0;
    fs::path dir_;
    std::unique_ptr<eng::Engine> engine_;
};

std::vector<int> Ids(int n) {
    std::vector<int> ids(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) ids[static_cast<size_t>(i)] = i * 7;
    return ids;
}

VosselCore::SaveGameData::IdMap Progress(int n) {
    VosselCore::SaveGameData::IdMap m;
    for (int i = 0; i < n; ++i) m[i] = i * 13;
    return m;
}

// Each write changes the first entry, so that no write repeats the last.
void BM_SlotSkinObtainIds(benchmark::State& state) {
    TempStore store;
    VosselCore::SaveGameData slots;
    std::vector<int>& owned = slots.SkinObtainIds();
    owned = Ids(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        owned[0] = i++ & 1;
        slots.SetSkinObtainIds(owned);
    }
}

void BM_BareSetStringOfSkinObtainIds(benchmark::State& state) {
    TempStore store;
    std::vector<int> ids = Ids(static_cast<int>(state.range(0)));
    std::string texts[2];
    for (int k = 0; k < 2; ++k) {
        ids[0] = k;
        texts[k] = VosselCore::SaveGameData::ToJson(ids);
    }
    int i = 0;
    for (auto _ : state) eng::PlayerPrefs::SetString("SkinObtainIds", texts[i++ & 1]);
}

void BM_SlotAchievementProgress(benchmark::State& state) {
    TempStore store;
    VosselCore::SaveGameData slots;
    VosselCore::SaveGameData::IdMap& progress = slots.achievementProgress();
    progress = Progress(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        progress[0] = i++ & 1;
        slots.SetachievementProgress(progress);
    }
}

void BM_BareSetStringOfAchievementProgress(benchmark::State& state) {
    TempStore store;
    VosselCore::SaveGameData::IdMap progress = Progress(static_cast<int>(state.range(0)));
    std::string texts[2];
    for (int k = 0; k < 2; ++k) {
        progress[0] = k;
        texts[k] = VosselCore::SaveGameData::ToJson(progress);
    }
    int i = 0;
    for (auto _ : state) eng::PlayerPrefs::SetString("achievementProgress", texts[i++ & 1]);
}

BENCHMARK(BM_SlotSkinObtainIds)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_BareSetStringOfSkinObtainIds)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_SlotAchievementProgress)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_BareSetStringOfAchievementProgress)->Arg(10)->Arg(100)->Arg(1000);

void BM_SlotCoinRead(benchmark::State& state) {
    TempStore store;
    eng::PlayerPrefs::SetString("Coin", "1500000");
    VosselCore::SaveGameData slots;
    for (auto _ : state) benchmark::DoNotOptimize(slots.Coin());
}

void BM_BareGetStringOfCoin(benchmark::State& state) {
    TempStore store;
    eng::PlayerPrefs::SetString("Coin", "1500000");
    for (auto _ : state) benchmark::DoNotOptimize(eng::PlayerPrefs::GetString("Coin"));
}

// A total beyond 64 bits takes the arbitrary-precision parse.
void BM_SlotCoinReadHugeTotal(benchmark::State& state) {
    TempStore store;
    eng::PlayerPrefs::SetString("Coin", "123456789012345678901234567890");
    VosselCore::SaveGameData slots;
    for (auto _ : state) benchmark::DoNotOptimize(slots.Coin());
}

BENCHMARK(BM_SlotCoinRead);
BENCHMARK(BM_BareGetStringOfCoin);
BENCHMARK(BM_SlotCoinReadHugeTotal);

}  // namespace
