// The texts the game keeps in the store, read at start-up or on demand: a saved date, an id
// list, a balance (the battle's gateway), the runner's sound settings. Whatever the store
// holds, a read gives a value (or the default with an error line), and what is written back
// reads as the same value. Built once per text: GORRAN_FUZZ_TEXT is 1 (saved date), 2 (id
// list), 3 (balance start-up load) or 4 (the runner's "AudioSettings").
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/PlayerPersistentData.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzWorld.h"
#include "runner/core/AudioSettings.h"
#include "runner/core/PreferenceUtils.h"

namespace {

PlayerPersistentData& Gateway() {
    static eng::Ref<PlayerPersistentData> gateway = [] {
        fuzz::World();
        return eng::Ref<PlayerPersistentData>(
            eng::GameObject::Create("PlayerPersistentData")->AddComponent<PlayerPersistentData>());
    }();
    return *gateway;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] eng::Engine& engine = fuzz::World();
    PlayerPersistentData& p = Gateway();
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::PlayerPrefs::DeleteAll();
#if GORRAN_FUZZ_TEXT == 1
    eng::PlayerPrefs::SetString("DailyQuest-SavedTime", text);
    const eng::DateTime t = p.GetSavedDaily(DailyChecker::DailyQuest);
    p.SaveDaily(DailyChecker::DailyQuest, t);
    const eng::DateTime back = p.GetSavedDaily(DailyChecker::DailyQuest);
    FUZZ_CHECK(back == t - eng::TimeSpan::FromMilliseconds(t.Millisecond()));
#elif GORRAN_FUZZ_TEXT == 2
    eng::PlayerPrefs::SetString("Card List", text);
    std::optional<std::vector<int>> ids = p.GetListCardUsed();
    if (ids && !ids->empty()) {
        std::vector<int> kept(ids->begin(), ids->end() - 1);
        p.SetListCardUsed(kept, ids->back());
        FUZZ_CHECK(p.GetListCardUsed() == ids);
    }
#elif GORRAN_FUZZ_TEXT == 4
    using Lanekit::Core::AudioSettings;
    using Lanekit::Core::PreferenceUtils;
    eng::PlayerPrefs::SetString("AudioSettings", text);
    const AudioSettings read = PreferenceUtils::Read<AudioSettings>("AudioSettings");
    PreferenceUtils::Write("AudioSettings", read);
    FUZZ_CHECK(PreferenceUtils::Read<AudioSettings>("AudioSettings") == read);
    (void)p;
#else
    eng::PlayerPrefs::SetString("Coin", text);
    engine.Tick(1.f / 60.f);  // let a first frame pass before the gateway's load below
    eng::GameObject* go = eng::GameObject::Create("PlayerPersistentData");
    auto* fresh = go->AddComponent<PlayerPersistentData>();
    engine.Tick(1.f / 60.f);  // its start-up load
    const std::optional<eng::BigInteger> parsed = eng::BigInteger::Parse(text);
    FUZZ_CHECK(fresh->CurrentCoin() == (parsed ? *parsed : eng::BigInteger(5)));
    fresh->SetCurrency(CurrencyType::Coin, 1);
    FUZZ_CHECK(eng::BigInteger::Parse(eng::PlayerPrefs::GetString("Coin")) == fresh->CurrentCoin());
    if (!parsed) FUZZ_CHECK(eng::PlayerPrefs::GetString("Coin.unreadable") == text);
    eng::DestroyImmediate(go);
    engine.Tick(1.f / 60.f);
    (void)p;
#endif
    return 0;
}
