/*
 * Tests loading assets from JSON files and building objects from registered templates. Asset tests
 * write files below a private root, load them through Resources and compare both the result and
 * the log, since a failed load shows itself as a null Ref plus, for a bad file, one error line.
 * Loads are cached by path and type, so tests that reuse a path clear the cache, or check that a
 * changed file is read again after a failure. Template tests register a three-part tree whose
 * behaviours append their hooks to a shared trace, which shows when Instantiate runs them.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/util/Json.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;
namespace fs = std::filesystem;

namespace {

struct Weapon {
    std::string name;
    int damage = 0;
};
// The JSON library finds this by argument type. at() throws on an absent key, which makes both
// fields required.
void from_json(const nlohmann::json& j, Weapon& w) {
    j.at("name").get_to(w.name);
    j.at("damage").get_to(w.damage);
}

struct UnitStats : Asset {
    std::string title;
    std::vector<Weapon> weapons;
    int hp = 0;
    std::vector<float> speeds;
    TemplateRef prefab;
};

// Title and hp are required; the other fields keep their defaults when absent. Anything thrown
// here, including the check at the end, fails the load, and its message ends up in the log line.
void from_json(const nlohmann::json& j, UnitStats& u) {
    j.at("title").get_to(u.title);
    j.at("hp").get_to(u.hp);
    if (j.contains("speeds")) j.at("speeds").get_to(u.speeds);
    if (j.contains("weapons")) j.at("weapons").get_to(u.weapons);
    if (j.contains("prefab")) j.at("prefab").get_to(u.prefab);
    if (u.hp < 0) throw std::runtime_error("hp must not be negative");
}

// A fresh directory per test serves as the resources root.
class ResourcesTest : public World {
protected:
    ResourcesTest() {
        // The process id separates parallel test processes and the counter separates tests within
        // one process, so no two fixtures share a root.
        static std::atomic<int> serial{0};
        root = fs::temp_directory_path() /
               ("gorran-resources-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        fs::create_directories(root);
        engine().assets().SetRoot(root);
    }
    ~ResourcesTest() override {
        // The overload taking an error code reports failure without throwing, which matters in a
        // destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void Write(const std::string& relative, const std::string& text) {
        // Parent folders are made on demand, so a test can name a nested path directly.
        fs::create_directories((root / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the test loads it.
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    fs::path root;
};

TEST_F(ResourcesTest, MissingPathReturnsNullSilently) {
    EXPECT_FALSE(Resources::Load<UnitStats>("Units/None"));
    EXPECT_FALSE(Resources::Load<UnitStats>(""));
    EXPECT_FALSE(Resources::Exists("Units/None"));
    EXPECT_TRUE(Resources::LoadAll<UnitStats>("NoFolder").empty());
    // Writing a file below it makes Units/Dir.json a directory. Load treats that as missing, not
    // as a bad file, so the log stays empty.
    Write("Units/Dir.json/keep.txt", "a folder named like a file");
    EXPECT_FALSE(Resources::Load<UnitStats>("Units/Dir"));
    EXPECT_TRUE(log().empty());
}

TEST_F(ResourcesTest, GoodFileIsParsedOnceAndCached) {
    Write("Units/Knight.json", R"({"title": "Knight", "hp": 120, "speeds": [1.5, 2.0]})");
    Ref<UnitStats> first = Resources::Load<UnitStats>("Units/Knight");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title, "Knight");
    EXPECT_EQ(first->hp, 120);
    EXPECT_EQ(first->speeds, (std::vector<float>{1.5f, 2.f}));
    // The asset's name comes from the file name without folder or extension; the JSON has no name
    // field.
    EXPECT_EQ(first->name, "Knight");
    // Changing the file shows whether the second load parses again.
    Write("Units/Knight.json", R"({"title": "Changed", "hp": 1})");
    Ref<UnitStats> second = Resources::Load<UnitStats>("Units/Knight");
    // The same pointer and the old title together show that the second call came from the cache.
    EXPECT_EQ(second.Get(), first.Get());
    EXPECT_EQ(second->title, "Knight");
    EXPECT_TRUE(Resources::Exists("Units/Knight"));
    EXPECT_TRUE(log().empty());
}

TEST_F(ResourcesTest, LoadedAssetOutlivesSceneLoads) {
    Write("Units/Knight.json", R"({"title": "Knight", "hp": 120})");
    Ref<UnitStats> knight = Resources::Load<UnitStats>("Units/Knight");
    // An empty scene is enough: loading it would destroy anything tied to the scene before it, and
    // the Ref would then read null.
    SceneManager::Register("ResourcesEmptyScene", [] {});
    SceneManager::LoadScene("ResourcesEmptyScene");
    RunFrames(2);
    EXPECT_TRUE(knight);
    EXPECT_EQ(Resources::Load<UnitStats>("Units/Knight").Get(), knight.Get());
}

// One malformed text and the parts its error line must contain. The name becomes the test's
// suffix, so it must be unique and made of letters and digits.
struct BadFile {
    const char* name;
    const char* text;
    std::vector<std::string> mustMention;  // besides the file's path
};

class MalformedFiles : public ResourcesTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MalformedFiles, LogOneErrorNamingTheFileAndTheFieldAndReturnNull) {
    const BadFile& c = GetParam();
    Write("Units/Bad.json", c.text);
    EXPECT_FALSE(Resources::Load<UnitStats>("Units/Bad"));
    // One error line is expected, and the last check on the whole log rules out extra lines at
    // other levels.
    const std::vector<std::string> errors = Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(log().size());
    EXPECT_NE(errors[0].find((root / "Units/Bad.json").string()), std::string::npos) << errors[0];
    for (const std::string& part : c.mustMention) EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
    EXPECT_EQ(log().size(), 1u);
}

// Syntax errors are located by line, and wrong values by their path in the JSON with indices from
// zero: /speeds/1 is "fast", the second entry, and /weapons/1 is the bow, which lacks its damage.
// CheckFailed parses well and fails in the check of from_json.
INSTANTIATE_TEST_SUITE_P(
    Resources, MalformedFiles,
    ::testing::Values(BadFile{"SyntaxError", R"({"title": "Knight", "hp": 3,,})", {"line 1"}},
                      BadFile{"Truncated", R"({"title": "Knight", "hp")", {"unexpected end of input"}},
                      BadFile{"Empty", "", {"unexpected end of input"}},
                      BadFile{"WrongType", R"({"title": "Knight", "hp": "ten"})", {"/hp", "number"}},
                      BadFile{"WrongTypeDeep", R"({"title": "Knight", "hp": 3, "speeds": [1.0, "fast"]})", {"/speeds/1"}},
                      BadFile{"MissingField", R"({"title": "Knight"})", {"'hp'"}},
                      BadFile{"MissingFieldDeep",
                              R"({"title": "K", "hp": 3, "weapons": [{"name": "axe", "damage": 4}, {"name": "bow"}]})",
                              {"/weapons/1", "'damage'"}},
                      BadFile{"NotAnObject", R"([1, 2, 3])", {"array"}},
                      BadFile{"CheckFailed", R"({"title": "Knight", "hp": -1})", {"hp must not be negative"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The engine's own loaders are as strict as the game's data assets: an unknown field, a list of
// the wrong kind or a number that is no place fails the load with the file and the field.
struct EngineBadFile {
    const char* name;
    bool skeleton;  // else a sprite
    const char* text;
    const char* mention;
};

class EngineMalformedFiles : public ResourcesTest, public ::testing::WithParamInterface<EngineBadFile> {};

TEST_P(EngineMalformedFiles, FailTheLoadNamingTheField) {
    const EngineBadFile& c = GetParam();
    Write("Bad.json", c.text);
    // The two loads return different Ref types, so each is turned into a bool to give the
    // conditional one type.
    const bool loaded = c.skeleton ? static_cast<bool>(Resources::Load<SkeletonData>("Bad"))
                                   : static_cast<bool>(Resources::Load<Sprite>("Bad"));
    EXPECT_FALSE(loaded);
    const std::vector<std::string> errors = Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((root / "Bad.json").string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.mention), std::string::npos) << errors[0];
}

// The misspelt keys, such as colour, bonez and lenght, are deliberate: a loader that skipped
// unknown fields would accept them and quietly use defaults. 1e39 is a valid JSON number but
// exceeds the largest float, about 3.4e38, so it must be refused rather than become infinity.
// Where the mention is just a path, the wording after it is left open.
INSTANTIATE_TEST_SUITE_P(
    Loaders, EngineMalformedFiles,
    ::testing::Values(
        EngineBadFile{"SpriteUnknownField", false, R"({"size": [1, 1], "colour": "#FFFFFF"})", "/colour: unknown field"},
        EngineBadFile{"SpriteArray", false, R"([1, 1])", "type must be an object, but is array"},
        EngineBadFile{"SpriteHugeSize", false, R"({"size": [1e39, 1]})", "/size"},
        EngineBadFile{"SpriteNegativeSize", false, R"({"size": [-1, 1]})", "/size"},
        EngineBadFile{"SpriteUnknownShape", false, R"({"size": [1, 1], "shape": "blob"})", "/shape: unknown shape \"blob\""},
        EngineBadFile{"SpriteShapeNotAWord", false, R"({"shape": 3})", "/shape"},
        EngineBadFile{"SpriteLongGlyph", false, R"({"glyph": "a glyph is short"})", "/glyph"},
        EngineBadFile{"SpriteSegmentsNotAList", false, R"({"segments": "#FF0000"})", "/segments"},
        EngineBadFile{"SpriteSegmentNotAColour", false, R"({"segments": ["#FF0000", "nope"]})", "/segments/1"},
        EngineBadFile{"SpriteOutlineNotAColour", false, R"({"outline": "nope"})", "/outline"},
        EngineBadFile{"SkeletonArray", true, R"([{"name": "root"}])", "type must be an object, but is array"},
        EngineBadFile{"SkeletonUnknownField", true, R"({"bones": [{"name": "root"}], "bonez": []})", "/bonez: unknown field"},
        EngineBadFile{"SkeletonBonesObject", true, R"({"bones": {}})", "/bones: type must be an array, but is object"},
        EngineBadFile{"SkeletonBoneUnknownField", true, R"({"bones": [{"name": "root", "lenght": 2}]})",
                      "/bones/0/lenght: unknown field"},
        EngineBadFile{"SkeletonAnimationsString", true, R"({"animations": "walk"})", "/animations: type must be an array, but is string"},
        EngineBadFile{"SkeletonKeyUnknownField", true,
                      R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "hit", "time": 0.5, "when": 1}]}]})",
                      "/animations/0/events/0/when: unknown field"},
        EngineBadFile{"SkeletonBoneNotAnObject", true, R"({"bones": [3]})", "/bones/0"},
        EngineBadFile{"SkeletonEventFractionInt", true, R"({"events": [{"name": "hit", "int": 1.5}]})",
                      "/events/0/int: type must be an integer, but is number"},
        EngineBadFile{"SkeletonBoneTextX", true, R"({"bones": [{"name": "root", "x": "1"}]})",
                      "/bones/0/x: type must be a number, but is string"},
        EngineBadFile{"SkeletonKeyTextString", true,
                      R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 0, "string": 3}]}]})",
                      "/animations/0/events/0/string: type must be a text, but is number"},
        EngineBadFile{"SpriteColourTooShort", false, R"({"color": [1, 1]})", "/color: a colour needs 3 or 4 numbers"},
        EngineBadFile{"SpriteColourText", false, R"({"color": [1, "1", 1]})", "/color/1: type must be a number"},
        EngineBadFile{"SpriteSizeUnknownField", false, R"({"size": {"x": 1, "y": 1, "z": 1}})", "/size/z: unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

// A clip's figures are bounded so that its sample count fits an int; an integer field takes no
// fraction.
TEST_F(ResourcesTest, AClipOutOfItsRangesIsRefusedNamingTheField) {
    struct Case {
        const char* text;
        const char* mention;
    };
    // The third text holds the largest signed 64-bit integer: valid JSON, but too large for the
    // field. It must be refused as out of range instead of being cut down to some other number.
    for (const Case& c : {Case{R"({"length": -1})", "/length: -1 is outside 0 to 3600"},
                          Case{R"({"frequency": 44100.5})", "/frequency: type must be an integer, but is number"},
                          Case{R"({"frequency": 9223372036854775807})", "/frequency: integer out of range"},
                          Case{R"({"channels": 0})", "/channels: 0 is outside 1 to 8"},
                          Case{R"({"length": 1, "loudness": 2})", "/loudness: unknown field 'loudness'"}}) {
        // All cases use the path Clip, so both the cached state and the previous error must go
        // before the next file is loaded.
        engine().assets().Clear();
        ClearLog();
        Write("Clip.json", c.text);
        EXPECT_FALSE(Resources::Load<AudioClip>("Clip")) << c.text;
        const std::vector<std::string> errors = Lines(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.text;
        // The whole line is compared, which fixes the order: file path, then field, then reason.
        EXPECT_EQ(errors[0], "Resources: " + (root / "Clip.json").string() + ": " + c.mention);
    }
    Write("Clip.json", R"({"length": 0.15, "frequency": 22050, "channels": 1})");
    engine().assets().Clear();
    Ref<AudioClip> clip = Resources::Load<AudioClip>("Clip");
    ASSERT_TRUE(clip);
    // 0.15 x 22050 is 3307.5, and the fraction is dropped.
    EXPECT_EQ(clip->samples(), 3307);
}

// A file the game cannot do without is named when it is missing; an optional one is not.
TEST_F(ResourcesTest, ARequiredAssetThatIsMissingIsAnErrorNamingIt) {
    // Plain Load stays silent on a missing file; LoadRequired, on the same path, names both the
    // asset and the file it looked for.
    EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Gone"));
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
    EXPECT_FALSE(Resources::LoadRequired<Sprite>("Sprites/Gone"));
    EXPECT_EQ(Lines(LogLevel::Error),
              std::vector<std::string>{"Resources: the required asset \"Sprites/Gone\" is missing (no " +
                                       (root / "Sprites/Gone.json").string() + ")"});
    Write("Sprites/Here.json", R"({"size": [1, 2]})");
    EXPECT_TRUE(Resources::LoadRequired<Sprite>("Sprites/Here"));
    // The count is unchanged, so a required asset that loads adds no line.
    EXPECT_EQ(Lines(LogLevel::Error).size(), 1u);
}

// The first text has a number for the title and fails. Had that failure been stored for good, the
// corrected file could not load under the same path.
TEST_F(ResourcesTest, MalformedFileIsNotCachedAsGood) {
    Write("Units/Bad.json", R"({"title": 3})");
    EXPECT_FALSE(Resources::Load<UnitStats>("Units/Bad"));
    Write("Units/Bad.json", R"({"title": "Fixed", "hp": 1})");
    Ref<UnitStats> fixed = Resources::Load<UnitStats>("Units/Bad");
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->title, "Fixed");
}

// A screen asks for its icon every frame: a file that fails is read and named once, until it
// changes.
TEST_F(ResourcesTest, AFailedLoadIsNamedOnceWhileTheFileStaysAsItIs) {
    Write("Icons/Half.json", R"({"size": [1, )");
    // The five calls come before any frame and the later one after three more, so the failure must
    // be remembered within a frame as well as across frames.
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(Resources::Load<Sprite>("Icons/Half"));
    RunFrames(3);
    EXPECT_FALSE(Resources::Load<Sprite>("Icons/Half"));
    ASSERT_EQ(Lines(LogLevel::Error).size(), 1u);
    EXPECT_NE(Lines(LogLevel::Error)[0].find((root / "Icons/Half.json").string()), std::string::npos);
    // A failure is remembered per type as well as per path, so asking for UnitStats reads the file
    // again and adds the second line.
    EXPECT_FALSE(Resources::Load<UnitStats>("Icons/Half")) << "another type reads the file for itself";
    EXPECT_EQ(Lines(LogLevel::Error).size(), 2u);

    Write("Icons/Half.json", R"({"size": [1, 2]})");
    EXPECT_TRUE(Resources::Load<Sprite>("Icons/Half")) << "the mended file is read again";
    // A successful load adds no error, so the count stays at two.
    EXPECT_EQ(Lines(LogLevel::Error).size(), 2u);
}

// No file of any nesting depth walks the loader off the stack: the file is refused, named.
TEST_F(ResourcesTest, AFileNestedTooDeepIsRefusedNamingIt) {
    // The object is one level and the arrays inside it add 100000, which gives the 100001 in the
    // message.
    Write("Deep.json", "{\"bones\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
    EXPECT_FALSE(Resources::Load<SkeletonData>("Deep"));
    EXPECT_FALSE(Resources::Load<Sprite>("Deep"));
    const std::vector<std::string> errors = Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Resources: " + (root / "Deep.json").string() + ": nested 100001 levels deep, more than " +
                             std::to_string(kMaxJsonDepth));
}

// Opening a pipe for reading normally blocks until something opens it for writing. The loader has
// to check for a regular file before such an open, or this test would hang instead of failing.
TEST_F(ResourcesTest, APipeNamedLikeAnAssetIsRefusedWithoutWaitingForAWriter) {
    fs::create_directories(root / "Units");
    ASSERT_EQ(::mkfifo((root / "Units/Pipe.json").c_str(), 0600), 0);
    // Unlike a missing file, an existing path of the wrong kind is reported as such, so the
    // required-asset message does not appear.
    EXPECT_FALSE(Resources::LoadRequired<UnitStats>("Units/Pipe"));
    EXPECT_EQ(Lines(LogLevel::Error),
              std::vector<std::string>{"Resources: " + (root / "Units/Pipe.json").string() + ": not a regular file"});
}

TEST_F(ResourcesTest, LoadAllLoadsEveryGoodFileOfAFolderInNameOrder) {
    // Written with b before a, so the expected order cannot come from the order of creation. The
    // text file and the subfolder are passed over without a log line, while the bad c.json costs
    // one error and leaves the rest of the folder loaded.
    Write("Roster/b.json", R"({"title": "B", "hp": 2})");
    Write("Roster/a.json", R"({"title": "A", "hp": 1})");
    Write("Roster/c.json", R"({"title": "C", "hp": "bad"})");
    Write("Roster/notes.txt", "not an asset");
    Write("Roster/Sub/d.json", R"({"title": "D", "hp": 4})");
    std::vector<Ref<UnitStats>> all = Resources::LoadAll<UnitStats>("Roster");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->title, "A");
    EXPECT_EQ(all[1]->title, "B");
    EXPECT_EQ(Lines(LogLevel::Error).size(), 1u) << "the bad file is reported";
    // The same pointer shows that LoadAll stored its results under the paths that Load uses.
    EXPECT_EQ(all[0].Get(), Resources::Load<UnitStats>("Roster/a").Get()) << "shares the cache with Load";
}

// ---- templates ------------------------------------------------------------------------------

std::vector<std::string>* gTrace = nullptr;

class Part : public Behaviour {
public:
    bool sawWholeTree = false;

protected:
    void Awake() override {
        // Each part climbs to the root and looks for both descendants, so the flag is true only if
        // the whole tree was joined before this part's hook ran.
        Transform& root = transform().root();
        sawWholeTree = root.Find("turret") != nullptr && root.Find("turret/barrel") != nullptr;
        if (gTrace) gTrace->push_back(gameObject().name + ".Awake");
    }
    void OnEnable() override {
        if (gTrace) gTrace->push_back(gameObject().name + ".OnEnable");
    }
    void Start() override {
        if (gTrace) gTrace->push_back(gameObject().name + ".Start");
    }
};

class TemplateTest : public World {
protected:
    // Points the behaviours at this fixture's trace and registers the builder. The builder returns
    // the root with turret and barrel already attached, and its local position (1, 2, 0) is what
    // the placement test expects to find kept.
    TemplateTest() {
        gTrace = &trace;
        Templates::Register("Tank", [] {
            GameObject* root = GameObject::Create("tank");
            root->transform().SetLocalPosition({1.f, 2.f, 0.f});
            root->AddComponent<Part>();
            GameObject* turret = GameObject::Create("turret", &root->transform());
            turret->AddComponent<Part>();
            GameObject::Create("barrel", &turret->transform())->AddComponent<Part>();
            return root;
        });
    }
    // This body runs before the trace member and the World base are destroyed, so a hook run
    // during that teardown finds null and not a dead vector.
    ~TemplateTest() override { gTrace = nullptr; }
    std::vector<std::string> trace;
};

TEST_F(TemplateTest, InstantiateBuildsTheTreeThenRunsCreationHooksInsideTheCall) {
    GameObject* tank = Instantiate("Tank");
    ASSERT_NE(tank, nullptr);
    // Parents come before children, and a part's Awake and OnEnable run back to back before the
    // next part begins. Nothing from Start appears yet, because it waits for the frame run below.
    EXPECT_EQ(trace, (std::vector<std::string>{"tank.Awake", "tank.OnEnable", "turret.Awake", "turret.OnEnable",
                                               "barrel.Awake", "barrel.OnEnable"}));
    for (Part* p : tank->GetComponentsInChildren<Part>()) EXPECT_TRUE(p->sawWholeTree) << p->gameObject().name;
    EXPECT_EQ(tank->templateName(), "Tank");
    trace.clear();
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"tank.Start", "turret.Start", "barrel.Start"}));
}

TEST_F(TemplateTest, UnknownTemplateLogsAnErrorAndReturnsNull) {
    EXPECT_EQ(Instantiate("NoSuchTemplate"), nullptr);
    // The overload with a placement must fail in the same way, hence the two identical lines.
    EXPECT_EQ(Instantiate(TemplateRef{"NoSuchTemplate"}, Vector3{}, Quaternion{}), nullptr);
    EXPECT_EQ(Lines(LogLevel::Error), (std::vector<std::string>{"Instantiate: no template named 'NoSuchTemplate'",
                                                                 "Instantiate: no template named 'NoSuchTemplate'"}));
    // The bool test asks whether a template of that name is registered, not just whether the name
    // is filled in.
    EXPECT_FALSE(TemplateRef{"NoSuchTemplate"});
    EXPECT_TRUE(TemplateRef{"Tank"});
}

TEST_F(TemplateTest, PlacementUnderAParentAndAtAWorldPosition) {
    GameObject* base = GameObject::Create("base");
    base->transform().SetPosition({10.f, 0.f, 0.f});

    // Without a placement the template's own local position is kept, so the world position is the
    // parent's plus it: 10 + 1 and 0 + 2.
    GameObject* kept = Instantiate("Tank", &base->transform());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->transform().parent(), &base->transform());
    EXPECT_EQ(kept->transform().localPosition(), (Vector3{1.f, 2.f, 0.f})) << "keeps the template's local placement";
    EXPECT_EQ(kept->transform().position(), (Vector3{11.f, 2.f, 0.f}));

    // A given position is meant in world space and replaces the template's own. Under a parent at
    // x = 10, the world x of 5 becomes a local x of -5.
    GameObject* placed = Instantiate("Tank", Vector3{5.f, 5.f, 0.f}, Quaternion::Euler({0.f, 0.f, 90.f}), &base->transform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().parent(), &base->transform());
    EXPECT_EQ(placed->transform().position(), (Vector3{5.f, 5.f, 0.f}));
    EXPECT_EQ(placed->transform().localPosition(), (Vector3{-5.f, 5.f, 0.f}));
    EXPECT_NEAR(placed->transform().eulerAngles().z, 90.f, 1e-3f);

    // With no parent argument the new root stays without one.
    GameObject* loose = Instantiate("Tank", Vector3{-3.f, 0.f, 0.f}, Quaternion{});
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->transform().parent(), nullptr);
    EXPECT_EQ(loose->transform().position(), (Vector3{-3.f, 0.f, 0.f}));
}

TEST_F(TemplateTest, UnderAnInactiveParentCreationHooksWaitForActivation) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* tank = Instantiate("Tank", &hidden->transform());
    ASSERT_NE(tank, nullptr);
    // The tree exists by now, but none of its hooks has run, because the parent is inactive.
    EXPECT_TRUE(trace.empty());
    hidden->SetActive(true);
    // Activation runs the held-back hooks inside the call: three parts with Awake and OnEnable
    // each make six entries, starting with the root's.
    EXPECT_EQ(trace.size(), 6u);
    EXPECT_EQ(trace.front(), "tank.Awake");
}

TEST_F(TemplateTest, DataAssetNamesItsTemplate) {
    nlohmann::json j = nlohmann::json::parse(R"({"title": "T", "hp": 1, "prefab": "Tank"})");
    UnitStats stats;
    // Called directly, with no file involved: the prefab's text becomes the name of the
    // TemplateRef, which Instantiate then resolves.
    from_json(j, stats);
    EXPECT_EQ(stats.prefab.name, "Tank");
    GameObject* tank = Instantiate(stats.prefab);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->templateName(), "Tank");
}

TEST_F(TemplateTest, BuilderThatThrowsIsLoggedAndReturnsNull) {
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void, which does not fit a builder.
    Templates::Register("Broken", []() -> GameObject* { throw std::runtime_error("no parts"); });
    // The exception stops inside Instantiate: the caller gets null, and the exception's message
    // ends the log line.
    EXPECT_EQ(Instantiate("Broken"), nullptr);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"Exception in template builder: no parts"});
}

}  // namespace
