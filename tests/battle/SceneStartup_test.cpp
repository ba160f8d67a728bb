#include "battle/BackgroundController.h"
#include "battle/DontDestroyOnload.h"
#include "battle/FixedWidthCamera.h"
#include "battle/LevelController.h"
#include "battle/LevelCount.h"
#include "battle/PlayerPersistentData.h"
#include "game/SoundManager.h"
#include "battle/Splash.h"
#include "battle/switch_scenes.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/CaseName.h"
#include "tests/support/Pointer.h"
#include "tests/support/World.h"

using eng::GameObject;
using eng::test::World;

namespace {

// A scene that only counts its loads.
struct Target {
    static inline int loads = 0;
};

class StartupTest : public World {
protected:
    // The counter is static and outlives a single test, so it is reset before each one.
    // Registering "Main" here replaces the real scene with one that creates a single object.
    StartupTest() {
        Target::loads = 0;
        eng::SceneManager::Register("Main", [] {
            ++Target::loads;
            GameObject::Create("menu");
        });
        eng::SceneManager::Register("StartupTest.Other", [] { GameObject::Create("other"); });
    }
};

TEST_F(StartupTest, TheSplashLoadsMainFillsItsBarForOneSecondThenHides) {
    // The splash sits below a canvas of its own, so the test can tell the splash being hidden from
    // the canvas staying active.
    GameObject* canvas = GameObject::Create<eng::RectTransform>("SplashCanvas");
    canvas->AddComponent<eng::Canvas>();
    GameObject* splashObj = GameObject::Create<eng::RectTransform>("Splash", &canvas->transform());
    auto* bar = GameObject::Create<eng::RectTransform>("Bar", &splashObj->transform())->AddComponent<eng::Image>();
    bar->SetType(eng::Image::Type::Filled);
    bar->SetFillAmount(0.f);
    splashObj->AddComponent<Splash>()->loadingImg = bar;
    // These references are taken before the load. If the load destroyed the objects they would
    // turn false, where plain pointers would dangle.
    eng::Ref<GameObject> canvasRef = canvas;
    eng::Ref<GameObject> splashRef = splashObj;

    RunFrames(1);
    EXPECT_EQ(Target::loads, 1) << "Main is loaded at once";
    ASSERT_TRUE(canvasRef) << "the canvas survives the load";
    RunFor(0.5f);
    EXPECT_GT(bar->fillAmount(), 0.f);
    EXPECT_LT(bar->fillAmount(), 1.f);
    EXPECT_TRUE(splashRef->activeSelf());
    // Brings the time since the load to about 1.05 s, just past the one second the bar takes to
    // fill.
    RunFor(0.55f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.f);
    EXPECT_FALSE(splashRef->activeSelf());
    EXPECT_TRUE(canvasRef->activeSelf());
    EXPECT_EQ(Target::loads, 1);
}

TEST_F(StartupTest, TheSoundManagerKeepsOnlyTheLatestRequests) {
    auto* manager = GameObject::Create("Sound")->AddComponent<SoundManager>();
    // Makes ten times as many requests as must be kept. The size may then lie anywhere from
    // kKeptRequests up to just below twice that, so the test does not demand an exact length, only
    // a bounded one that still ends with the newest request.
    for (size_t i = 0; i < 10 * SoundManager::kKeptRequests; ++i) manager->PlaySound(SoundName::UI_Click);
    manager->PlayBGMusic(SoundName::BG_InGame);
    EXPECT_GE(manager->requests().size(), SoundManager::kKeptRequests);
    EXPECT_LT(manager->requests().size(), 2 * SoundManager::kKeptRequests);
    EXPECT_EQ(manager->requests().back(), (SoundManager::Request{SoundName::BG_InGame, true}));
}

TEST_F(StartupTest, TheSoundManagerRecordsRequestsStopsMusicAndSurvivesLoads) {
    GameObject* go = GameObject::Create("Sound");
    auto* manager = go->AddComponent<SoundManager>();
    manager->bgmSource = go->AddComponent<eng::AudioSource>();
    manager->bgmSource->clip = eng::CreateAsset<eng::AudioClip>();
    manager->bgmSource->loop = true;
    manager->bgmSource->Play();
    manager->PlaySound(SoundName::SFX_Win);
    manager->PlayBGMusic(SoundName::BG_InGame);
    manager->PlaySound(SoundName::UI_Click);
    // Both kinds of request share one list in call order; the flag is true for music and false for
    // a sound effect.
    EXPECT_EQ(manager->requests(), (std::vector<SoundManager::Request>{{SoundName::SFX_Win, false},
                                                                        {SoundName::BG_InGame, true},
                                                                        {SoundName::UI_Click, false}}));
    manager->StopBGMusic();
    EXPECT_FALSE(manager->bgmSource->isPlaying());

    // The load replaces the scene, so a live reference afterwards means the manager was carried
    // over, and Instance must still return that same object.
    eng::Ref<SoundManager> ref = manager;
    eng::SceneManager::LoadScene("StartupTest.Other");
    RunFrames(2);
    EXPECT_TRUE(ref);
    EXPECT_EQ(SoundManager::Instance(), ref.Get());
}

TEST_F(StartupTest, LevelCountTakesTheStoredBattleAtItsFirstFrameAndSurvives) {
    // Stored before the first frame, because that is when LevelCount reads it. The later change to
    // 6 must not show.
    eng::PlayerPrefs::SetInt("BattleEnemyInTimeLine", 4);
    GameObject::Create("Persistent")->AddComponent<PlayerPersistentData>();
    auto* count = GameObject::Create("LevelCount")->AddComponent<LevelCount>();
    EXPECT_EQ(count->levelPlayed, 1);
    RunFrames(1);
    EXPECT_EQ(count->curBattle, 4);
    eng::PlayerPrefs::SetInt("BattleEnemyInTimeLine", 6);
    eng::Ref<LevelCount> ref = count;
    eng::SceneManager::LoadScene("StartupTest.Other");
    RunFrames(2);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->CurrentBattle(), 4) << "read from storage only once";
}

TEST_F(StartupTest, DontDestroyOnloadKeepsItsObject) {
    eng::Ref<GameObject> kept = GameObject::Create("kept");
    kept->AddComponent<DontDestroyOnload>();
    // The control object: without it, the test would also pass if the load destroyed nothing.
    eng::Ref<GameObject> lost = GameObject::Create("lost");
    eng::SceneManager::LoadScene("StartupTest.Other");
    RunFrames(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

class SwitchScenesTest : public StartupTest {
protected:
    // Builds a canvas with one child that carries switch_scenes. The child is given a size and an
    // image so that a simulated tap has something to hit, and the button can be left out to test
    // an object without one. The scene name is set before the first frame runs, which is when the
    // listener count is checked.
    GameObject* MakeButton(const char* name, bool withButton, std::string scene) {
        GameObject* canvas = GameObject::Create<eng::RectTransform>("Canvas");
        canvas->AddComponent<eng::Canvas>();
        GameObject* go = GameObject::Create<eng::RectTransform>(name, &canvas->transform());
        static_cast<eng::RectTransform&>(go->transform()).SetSizeDelta({200.f, 100.f});
        go->AddComponent<eng::Image>();
        if (withButton) go->AddComponent<eng::Button>();
        go->AddComponent<switch_scenes>()->sceneName = std::move(scene);
        return go;
    }
};

TEST_F(SwitchScenesTest, AButtonWithASceneNameLoadsIt) {
    GameObject* go = MakeButton("go", true, "Main");
    RunFrames(1);
    // Exactly one listener, so a single tap loads the scene once.
    EXPECT_EQ(go->GetComponent<eng::Button>()->onClick.GetListenerCount(), 1u);
    ASSERT_TRUE(eng::test::Tap(*go));
    RunFrames(1);
    EXPECT_EQ(Target::loads, 1);
}

TEST_F(SwitchScenesTest, NoNameOrNoButtonAddsNoListener) {
    GameObject* unnamed = MakeButton("unnamed", true, "");
    // This object has no Button at all; the missing component must pass without an error line.
    MakeButton("plain", false, "Main");
    RunFrames(1);
    EXPECT_EQ(unnamed->GetComponent<eng::Button>()->onClick.GetListenerCount(), 0u);
    EXPECT_TRUE(Lines(eng::LogLevel::Error).empty());
}

TEST_F(StartupTest, SetUpLevelWaitsOneFrame) {
    auto* level = GameObject::Create("level")->AddComponent<LevelController>();
    bool done = false;
    // The lambda captures nothing and takes what it needs as parameters. Parameters are stored in
    // the coroutine's frame, while captures would live in the temporary lambda, which is gone when
    // the routine resumes. The referenced level and flag outlive the routine's use of them.
    level->StartRoutine([](LevelController& l, bool& flag) -> eng::Routine {
        co_await l.SetUpLevel();
        flag = true;
    }(*level, done));
    // StartRoutine has returned but the routine is still waiting inside SetUpLevel; the next frame
    // lets it finish.
    EXPECT_FALSE(done);
    RunFrames(1);
    EXPECT_TRUE(done);
}

// --- the battle camera and the background ------------------------------------------------

struct ScreenCase {
    // A display resolution and the orthographic size expected for it. The size is half the visible
    // height, so a width of 10 needs 10 / (2 x aspect): 1080 by 1920 has aspect 0.5625 and gives
    // 8.888889, while 1920 by 1080 gives 2.8125.
    int width;
    int height;
    float size;
};

// World already supplies the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add a second copy of that base.
class FixedWidthCameraTest : public World, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(FixedWidthCameraTest, TheVisibleWidthStaysTen) {
    // The resolution is set before the camera exists, so the first frame already sees the wanted
    // aspect.
    eng::Screen::SetResolution(GetParam().width, GetParam().height);
    GameObject* go = GameObject::Create("Camera");
    auto* cam = go->AddComponent<eng::Camera>();
    cam->orthographic = true;
    go->AddComponent<FixedWidthCamera>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(cam->orthographicSize, GetParam().size);
    EXPECT_FLOAT_EQ(2.f * cam->orthographicSize * cam->aspect(), 10.f);
}

INSTANTIATE_TEST_SUITE_P(Displays, FixedWidthCameraTest,
                         ::testing::Values(ScreenCase{1080, 1920, 8.888889f}, ScreenCase{1920, 1080, 2.8125f}),
                         [](const auto& info) {
                             return eng::test::NumberName(info.param.width) + "By" + eng::test::NumberName(info.param.height);
                         });

TEST_F(StartupTest, APerspectiveCameraKeepsItsSize) {
    GameObject* go = GameObject::Create("Camera");
    auto* cam = go->AddComponent<eng::Camera>();
    // Differs from both sizes in the cases above, so an adjustment would be noticed. The
    // orthographic flag is left untouched here.
    cam->orthographicSize = 3.f;
    go->AddComponent<FixedWidthCamera>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3.f);
}

// Sets up a main camera with a fixed visible width and a background root with a normal and a
// zombie picture as children. The 24 sprites stand for four timelines of six battles, stored
// timeline by timeline: the index is (timeline - 1) x 6 + (battle - 1).
class BackgroundTest : public World {
protected:
    BackgroundTest() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = eng::Camera::kMainCameraTag;
        camera = cam->AddComponent<eng::Camera>();
        camera->orthographic = true;
        cam->AddComponent<FixedWidthCamera>();

        root = GameObject::Create("Background");
        controller = root->AddComponent<BackgroundController>();
        for (int i = 0; i < 24; ++i) controller->backgrounds.emplace_back(eng::CreateAsset<eng::Sprite>());
        controller->normalBg = GameObject::Create("Normal", &root->transform())->AddComponent<eng::SpriteRenderer>();
        controller->zombieBg = GameObject::Create("Zombie", &root->transform())->AddComponent<eng::SpriteRenderer>();
    }
    eng::Camera* camera;
    GameObject* root;
    BackgroundController* controller;
};

TEST_F(BackgroundTest, EachTimelineAndBattleHasItsPicture) {
    controller->SetNormalBG(3, 4);
    // Timeline 3, battle 4: 2 x 6 + 3 = 15.
    EXPECT_EQ(controller->normalBg->sprite, controller->backgrounds[15]);
    controller->SetNormalBG(1, 1);
    EXPECT_EQ(controller->normalBg->sprite, controller->backgrounds[0]);
    controller->SetNormalBG(4, 6);
    EXPECT_EQ(controller->normalBg->sprite, controller->backgrounds[23]);
    // The index would be 24, one past the last sprite, so the previous picture stays and an error
    // is logged.
    controller->SetNormalBG(5, 1);
    EXPECT_EQ(controller->normalBg->sprite, controller->backgrounds[23]) << "no picture: unchanged";
    EXPECT_FALSE(Lines(eng::LogLevel::Error).empty());
}

TEST_F(BackgroundTest, TheModeSwapsThePictures) {
    controller->SetModeBG(GameMode::ZombieRush);
    EXPECT_FALSE(controller->normalBg->gameObject().activeSelf());
    EXPECT_TRUE(controller->zombieBg->gameObject().activeSelf());
    controller->SetModeBG(GameMode::Battle);
    EXPECT_TRUE(controller->normalBg->gameObject().activeSelf());
    EXPECT_FALSE(controller->zombieBg->gameObject().activeSelf());
}

TEST_F(BackgroundTest, AfterATenthOfASecondTheZombiePictureDecidesTheScale) {
    controller->normalBg->sprite = eng::CreateAsset<eng::Sprite>();
    // The two sizes differ on purpose: scaling by this one would give x = 10 / 5 = 2, while the
    // zombie picture gives 10 / 20 = 0.5.
    controller->normalBg->sprite->size = {5.f, 8.f};
    controller->zombieBg->sprite = eng::CreateAsset<eng::Sprite>();
    controller->zombieBg->sprite->size = {20.f, 35.f};
    // The unusual z value shows that only x and y are rescaled.
    root->transform().SetLocalScale({1.f, 1.f, 3.f});
    RunFrames(6);  // 0.083 s
    EXPECT_EQ(root->transform().localScale(), eng::Vector3(1.f, 1.f, 3.f));
    // Two more frames take the clock past 0.1 s, so the scale is now set.
    RunFrames(2);
    const float size = camera->orthographicSize;
    // The visible width divided by the picture's width. Both axes are scaled separately, so the
    // picture fills the view even if its proportions change: y is 17.777778 / 35, about 0.508.
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 2.f * size * camera->aspect() / 20.f);
    EXPECT_FLOAT_EQ(root->transform().localScale().y, 2.f * size / 35.f);
    EXPECT_FLOAT_EQ(root->transform().localScale().z, 3.f);
    EXPECT_EQ(Lines(eng::LogLevel::Info), (std::vector<std::string>{"8.888889", "8.888889"}));
}

}  // namespace
