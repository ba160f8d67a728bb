// Single mutations of the shipped content, one row per kind of fault and data family: each is
// named in the log with its file when the game reads it, as the game boots or loads the scene.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "SourceDir.h"
#include "battle/ResourcePaths.h"
#include "battle/UnitData.h"
#include "content/Content.h"
#include "content/scenes/RunnerScene.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/content/GameWorld.h"
#include "tests/support/CaseName.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The family decides how the test gets the changed file read. Battle rows boot the game and then
// load a roster, while Casual and Runner rows take the same branch and load the runner scene, so
// the difference between those two only labels the row.
enum class Family { Battle, Casual, Runner };

// One row of the table. It passes only when a single error line holds both `file` and `mention`,
// so `mention` has to be wording that belongs to this fault and not to a general failure.
struct Mutation {
    const char* name;
    Family family;
    const char* file;                      // below content/resources, without ".json"
    std::function<void(Json&)> change;     // null: the file is deleted
    const char* mention;                   // what the error line says besides the file
};

// The pointer form of operator[] creates a member that is not there yet. The unknown-field rows
// rely on this: setting "/wavez" adds a new key, while "/health" replaces the value of an existing
// one.
void Set(Json& j, const char* pointer, Json value) { j[Json::json_pointer(pointer)] = std::move(value); }
void Drop(Json& j, const char* pointer) {
    const Json::json_pointer p(pointer);
    // A member is erased through its parent object. For "/health" the parent pointer is empty,
    // which means the whole document, and back() is "health". The pointer must name a member,
    // since an empty one has no last part.
    j[p.parent_pointer()].erase(p.back());
}

// Each test works on its own copy of the resources, so a mutation never touches the source tree or
// another row.
class ContentMutation : public content_test::GameWorld, public ::testing::WithParamInterface<Mutation> {
protected:
    ContentMutation() {
        static std::atomic<int> serial{0};
        // The process id separates test processes running at the same time and the serial
        // separates fixtures within one process, so two rows of process 4242 get names ending in
        // "-4242-0" and "-4242-1". A shared directory would make the recursive copy fail on files
        // that already exist.
        root_ = fs::temp_directory_path() / ("gorran-mutation-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        fs::copy(fs::path(GORRAN_SOURCE_DIR) / "content/resources", root_, fs::copy_options::recursive);
        // The root moves to the copy here, before the test body boots the game or loads a scene,
        // so that those loads meet the mutated file.
        engine().assets().SetRoot(root_);
    }
    ~ContentMutation() override {
        // With an error_code, remove_all reports trouble instead of throwing; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    void Mutate(const Mutation& m) {
        const fs::path file = root_ / (std::string(m.file) + ".json");
        // An empty std::function tests as false and stands for deletion. The return matters,
        // because parsing a file that has just been removed would throw.
        if (!m.change) {
            fs::remove(file);
            return;
        }
        // The temporary stream closes at the end of this statement, before the same file is opened
        // again for writing. A row that names a file not in the copy throws here, so a misspelt
        // path cannot pass as a detected fault.
        Json j = Json::parse(std::ifstream(file));
        m.change(j);
        std::ofstream(file, std::ios::trunc) << j.dump(2);
    }
    fs::path root_;
};

TEST_P(ContentMutation, IsNamedWithItsFile) {
    const Mutation& m = GetParam();
    // The change must be on disk before either branch below starts reading.
    Mutate(m);
    if (m.family == Family::Battle) {
        Boot();
        // What the in-game pane reads when a fight begins.
        (void)eng::Resources::Load<UnitInfo>(ResourcePaths::PlayerRoster(data().TimeLine(), data().GetBattleinTimeLine()));
    } else {
        eng::SceneManager::LoadScene(content::kRunnerScene);
        SettleAfterLoad();
        RunFor(0.5f);
    }
    bool named = false;
    for (const std::string& line : Lines(eng::LogLevel::Error)) {
        // Both texts must stand in the same line; the file named in one error and the fault in
        // another does not count. Other error lines are allowed.
        named = named || (line.find(m.file) != std::string::npos && line.find(m.mention) != std::string::npos);
    }
    EXPECT_TRUE(named) << m.file << ": no error line says \"" << m.mention << "\"; errors:\n"
                       << testing::PrintToString(Lines(eng::LogLevel::Error));
}

// Paths are kept without the extension because they serve twice: Mutate adds ".json" to find the
// file, and the test searches the log for the bare path.
const char* const kUnit = "Units/TimeLine1/Battle1/Player/Melee1";
const char* const kLevel = "Levels/Timeline_1_Battle_1";

// The numbers sit on the edges of the checks. 9223372036854775808 is 2 to the 63rd, one more than
// a signed 64-bit integer holds. Health 0 passes the range that starts at 0 and is stopped by the
// separate "above 0" rule, while -5 already fails the range. The top-level-array rows wrap the
// whole document in a one-element array. The lambda at the end names each test after its row, so
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, ContentMutation,
    ::testing::Values(
        // The battle's data.
        Mutation{"BattleMissingField", Family::Battle, kUnit, [](Json& j) { Drop(j, "/health"); }, "missing field 'health'"},
        Mutation{"BattleFractionForAnInteger", Family::Battle, kLevel,
                 [](Json& j) { Set(j, "/waves/0/subWaves/0/enemyTypes/0/count", 1.5); },
                 "/waves/0/subWaves/0/enemyTypes/0/count: type must be an integer"},
        Mutation{"BattleIntegerOf2To63", Family::Battle, kUnit, [](Json& j) { Set(j, "/gold", 9223372036854775808ull); },
                 "/gold: integer out of range"},
        Mutation{"BattleHealthZero", Family::Battle, kUnit, [](Json& j) { Set(j, "/health", 0); }, "/health: a unit's health is above 0"},
        Mutation{"BattleHealthNegative", Family::Battle, kUnit, [](Json& j) { Set(j, "/health", -5); }, "/health: -5 is outside 0 to"},
        Mutation{"BattleUnknownField", Family::Battle, kLevel, [](Json& j) { Set(j, "/wavez", Json::array()); },
                 "unknown field 'wavez'"},
        Mutation{"BattleTopLevelArray", Family::Battle, kUnit, [](Json& j) { j = Json::array({j}); },
                 "type must be an object, but is array"},
        Mutation{"BattleMissingFile", Family::Battle, kUnit, nullptr, "no asset at 'Units/TimeLine1/Battle1/Player/Melee1'"},
        // The casual data.
        Mutation{"CasualMissingId", Family::Casual, "Casual/Achievements/FirstWin", [](Json& j) { Drop(j, "/ID"); },
                 "missing field 'ID'"},
        Mutation{"CasualPriceAsText", Family::Casual, "Casual/Skins/Mint", [](Json& j) { Set(j, "/coinPrice", "250"); },
                 "/coinPrice: type must be an integer"},
        Mutation{"CasualNegativePrice", Family::Casual, "Casual/Skins/Mint", [](Json& j) { Set(j, "/coinPrice", -250); },
                 "/coinPrice: -250 is outside 0 to"},
        Mutation{"CasualMissingSegments", Family::Casual, "Casual/Wheel", [](Json& j) { Drop(j, "/segments"); },
                 "missing field 'segments'"},
        Mutation{"CasualUnknownField", Family::Casual, "Casual/Daily/Day1", [](Json& j) { Set(j, "/Bonus", 1); },
                 "unknown field 'Bonus'"},
        Mutation{"CasualTopLevelArray", Family::Casual, "Casual/Packs/SuperPack", [](Json& j) { j = Json::array({j}); },
                 "type must be an object, but is array"},
        Mutation{"CasualMissingWheel", Family::Casual, "Casual/Wheel", nullptr, "is missing"},
        // The runner's data.
        Mutation{"RunnerMissingMusic", Family::Runner, "Audio/Runner/MenuMusic", nullptr, "is missing"},
        Mutation{"RunnerUnknownField", Family::Runner, "Audio/Runner/Coin", [](Json& j) { Set(j, "/loudness", 1); },
                 "unknown field 'loudness'"},
        Mutation{"RunnerTopLevelArray", Family::Runner, "Audio/Runner/Coin", [](Json& j) { j = Json::array({j}); },
                 "type must be an object, but is array"},
        Mutation{"RunnerNegativeLength", Family::Runner, "Audio/Runner/End", [](Json& j) { Set(j, "/length", -1); },
                 "/length: -1 is outside 0 to 3600"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
