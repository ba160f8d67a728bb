#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>
#include <optional>
#include <string>

#include "app/window/InputMapping.h"
#include "app/window/SdlAudio.h"
#include "app/window/SdlBackend.h"
#include "app/window/Window.h"
#include "content/Content.h"
#include "content/scenes/RunnerScene.h"
#include "framework/ui/UIController.h"
#include "content/drive/Taps.h"
#include "game/SoundManager.h"
#include "screens/HiddenStarterPanel.h"
#include "screens/InGamePane.h"
#include "screens/MenuPane_GridEvent.h"
#include "screens/UpgradesPane.h"
#include "battle/LosePopup.h"
#include "engine/scene/SceneManager.h"
#include "screens/BattlePane.h"
#include "screens/UIManager.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/support/UiTestKit.h"
#include "tests/support/World.h"
#include "sdk/SdkHost.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/consent/ConsentService.h"
#include "sdk/overlay/SdkOverlay.h"

namespace gorran::window {
namespace {

using eng::GameObject;

// The program of that name on the PATH, or "".
std::string FindProgram(const char* name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

// An X server of our own on a free display, for the length of one test. Xvfb picks the
// display number itself (-displayfd) and writes it once it takes connections.
class Xvfb {
public:
    // `reset`: the server resets whenever its last client leaves, as a bare Xvfb does.
    explicit Xvfb(bool reset = false) {
        const std::string path = FindProgram("Xvfb");
        if (path.empty()) {
            why_ = "Xvfb is not installed";
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            why_ = "no pipe";
            return;
        }
        const std::string fd = std::to_string(fds[1]);
        pid_ = fork();
        if (pid_ == 0) {
            // The server dies with the test binary, whatever happens to it.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(fds[0]);
            // Its chatter (a display number already taken, tried again) is not the test's.
            if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
                dup2(quiet, STDOUT_FILENO);
                dup2(quiet, STDERR_FILENO);
            }
            if (reset) {
                execl(path.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                      static_cast<char*>(nullptr));
            } else {
                execl(path.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                      "-noreset", static_cast<char*>(nullptr));
            }
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            why_ = "cannot start Xvfb";
            return;
        }
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            why_ = "Xvfb did not start";
            Stop();
            return;
        }
        display_ = ":" + number;
    }
    ~Xvfb() { Stop(); }

    [[nodiscard]] const std::string& display() const { return display_; }
    [[nodiscard]] const std::string& why() const { return why_; }

private:
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    std::string display_;
    std::string why_;
};

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_.c_str(), old_->c_str(), 1);
        else unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

class XvfbWindowTest : public eng::test::World {};

void Push(const SDL_Event& e) {
    SDL_Event copy = e;
    ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
}

SDL_Event Mouse(uint32_t type, SDL_Point at, uint32_t window) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = window;
        e.motion.x = at.x;
        e.motion.y = at.y;
    } else {
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = at.x;
        e.button.y = at.y;
    }
    return e;
}

// Clicks `target` through SDL's event queue once it is on top at its centre; true when the
// click went out.
bool ClickWhenOnTop(eng::Engine& engine, GameObject* target) {
    if (target == nullptr) return false;
    auto* backend = dynamic_cast<SdlBackend*>(&engine.Get<eng::RenderSystem>().backend());
    eng::Canvas::ForceUpdateCanvases();
    const eng::Vector2 centre = eng::test::Rt(target).screenCenter();
    GameObject* top = eng::EventSystem::Get().RaycastTop(centre);
    if (backend == nullptr || top == nullptr || !top->transform().IsChildOf(target->transform())) return false;
    const uint32_t id = SDL_GetWindowID(backend->window());
    const SDL_Point at = ViewMapping::Of(backend->window()).ToWindow(centre);
    Push(Mouse(SDL_MOUSEMOTION, at, id));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, at, id));
    Push(Mouse(SDL_MOUSEBUTTONUP, at, id));
    return true;
}

// A real window on a real X server: a click sent through SDL's event queue reaches the
// button, its onClick opens a panel, and the next frame shows the panel.
TEST_F(XvfbWindowTest, AClickInTheWindowOpensThePanel) {
    Xvfb x;
    if (x.display().empty()) GTEST_SKIP() << "no X server for the window test: " << x.why();
    ScopedEnv display("DISPLAY", x.display().c_str());
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ASSERT_TRUE(DisplayAvailable());

    GameObject* canvas = eng::test::MakeCanvas();
    GameObject* open = eng::test::MakeImage("Open", canvas, {0.5f, 0.5f}, {0.f, -100.f}, {300.f, 120.f});
    open->GetComponent<eng::Image>()->SetColor(eng::Color::blue());
    GameObject* label = eng::test::MakeFill("Label", open);
    label->AddComponent<eng::Text>()->SetText("Open");
    GameObject* panel = eng::test::MakeImage("Panel", canvas, {0.5f, 0.5f}, {0.f, 300.f}, {400.f, 200.f});
    panel->GetComponent<eng::Image>()->SetColor(eng::Color::red());
    panel->SetActive(false);
    int clicks = 0;
    open->AddComponent<eng::Button>()->onClick.AddListener([&] {
        ++clicks;
        panel->SetActive(true);
    });

    SdlBackend* backend = nullptr;
    Picture before, after;
    eng::Vector2 panelCentre;
    WindowOptions options;
    options.frames = 40;
    options.targetFrameRate = 120;
    options.beforeFrame = [&](int frame) {
        backend = dynamic_cast<SdlBackend*>(&engine().Get<eng::RenderSystem>().backend());
        ASSERT_NE(backend, nullptr);
        const ViewMapping view = ViewMapping::Of(backend->window());
        const uint32_t id = SDL_GetWindowID(backend->window());
        if (frame == 5) backend->CaptureNextFrame();
        if (frame == 6) before = backend->captured();
        if (frame == 10) {
            const SDL_Point at = view.ToWindow(eng::test::Rt(open).screenCenter());
            Push(Mouse(SDL_MOUSEMOTION, at, id));
            Push(Mouse(SDL_MOUSEBUTTONDOWN, at, id));
        }
        if (frame == 12) Push(Mouse(SDL_MOUSEBUTTONUP, view.ToWindow(eng::test::Rt(open).screenCenter()), id));
        if (frame == 20) {
            panelCentre = eng::test::Rt(panel).screenCenter();
            backend->CaptureNextFrame();
        }
        if (frame == 21) after = backend->captured();
    };
    EXPECT_EQ(RunWindow(engine(), options), 0);

    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(panel->activeSelf());
    // The engine's screen is the window's size: the 1080 x 1920 phone scaled to fit 1280 x 1024.
    EXPECT_LT(eng::Screen::height(), 1024);
    const float aspect = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
    EXPECT_NEAR(aspect, 1080.f / 1920.f, 0.01f);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.width, eng::Screen::width());
    const eng::Color32 was = before.AtScreen(panelCentre.x, panelCentre.y);
    const eng::Color32 now = after.AtScreen(panelCentre.x, panelCentre.y);
    EXPECT_NE(was.r, 255);
    EXPECT_EQ(now.r, 255);
    EXPECT_EQ(now.g, 0);
    // The window is closed and the engine draws headless again.
    EXPECT_NE(dynamic_cast<eng::HeadlessBackend*>(&engine().Get<eng::RenderSystem>().backend()), nullptr);
}

// A resized window resizes the engine's screen; closing the window ends the run with 0, and
// the game's own quit ends it with the game's exit code.
TEST_F(XvfbWindowTest, TheScreenFollowsTheWindowAndTheRunEndsWhenAsked) {
    Xvfb x;
    if (x.display().empty()) GTEST_SKIP() << "no X server for the window test: " << x.why();
    ScopedEnv display("DISPLAY", x.display().c_str());
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");

    int ran = 0;
    std::chrono::steady_clock::time_point wall0, wall29, wall30;
    int64_t real0 = 0, real1 = 0;
    WindowOptions options;
    options.targetFrameRate = 120;
    options.beforeFrame = [&](int frame) {
        auto* backend = dynamic_cast<SdlBackend*>(&engine().Get<eng::RenderSystem>().backend());
        ran = frame + 1;
        if (frame == 2) SDL_SetWindowSize(backend->window(), 300, 500);
        if (frame == 0) {
            wall0 = std::chrono::steady_clock::now();
            real0 = engine().clock().realMicros;
        }
        if (frame == 29) wall29 = std::chrono::steady_clock::now();
        if (frame == 30) {
            wall30 = std::chrono::steady_clock::now();
            real1 = engine().clock().realMicros;
        }
        if (frame == 30) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    EXPECT_EQ(RunWindow(engine(), options), 0);
    EXPECT_EQ(ran, 31);
    // Paced at 120 frames a second, not as fast as the machine goes: a loaded machine only
    // makes the frames later. The real clock reads the wall clock at the start of each frame,
    // so after frame 29 it holds a moment between the starts of frames 29 and 30, however long
    // those frames took. Its count starts a little before frame 0 (the loop's set-up), which
    // the upper bound allows for.
    auto seconds = [&](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double>(t - wall0).count();
    };
    EXPECT_GE(seconds(wall30), 29.0 / 120.0);
    const double real = static_cast<double>(real1 - real0) / 1e6;
    EXPECT_GE(real, seconds(wall29) - 0.001);
    EXPECT_LE(real, seconds(wall30) + 0.05);
    EXPECT_EQ(eng::Screen::width(), 300);
    EXPECT_EQ(eng::Screen::height(), 500);

    options.beforeFrame = [&](int frame) {
        if (frame == 3) eng::Application::Quit(7);
    };
    EXPECT_EQ(RunWindow(engine(), options), 7);
}

// The window opens the sound device and the game is heard through it: the menu's music reaches
// the device's mix once "Main" is up, and the device is let go with the window.
TEST_F(XvfbWindowTest, TheWindowPlaysTheGamesSoundThroughTheSoundDevice) {
    Xvfb x;
    if (x.display().empty()) GTEST_SKIP() << "no X server for the window test: " << x.why();
    ScopedEnv display("DISPLAY", x.display().c_str());
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv audioDriver("SDL_AUDIODRIVER", "dummy");

    content::RegisterContent();
    eng::SceneManager::LoadScene(content::kFirstScene);
    eng::AudioSystem& mixer = engine().Get<eng::AudioSystem>();
    bool device = false;
    float loudest = 0.f;
    WindowOptions options;
    options.frames = 240;
    options.targetFrameRate = 120;
    options.beforeFrame = [&](int) {
        device = device || dynamic_cast<SdlAudio*>(mixer.backend()) != nullptr;
        for (const float v : mixer.LastMix()) loudest = std::max(loudest, std::fabs(v));
    };
    EXPECT_EQ(RunWindow(engine(), options), 0);
    EXPECT_TRUE(device);
    EXPECT_GT(loudest, 0.01f) << "the menu's music was not heard";
    EXPECT_EQ(mixer.backend(), nullptr);
}

// The game itself in a real window: the splash hands over to "Main", a click on Fight sent
// through SDL's event queue opens the in-battle screen.
TEST_F(XvfbWindowTest, ClickingFightInTheWindowStartsTheBattle) {
    Xvfb x;
    if (x.display().empty()) GTEST_SKIP() << "no X server for the window test: " << x.why();
    ScopedEnv display("DISPLAY", x.display().c_str());
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");

    content::RegisterContent();
    eng::SceneManager::LoadScene(content::kFirstScene);
    int clickedAt = -1;
    bool inBattle = false;
    WindowOptions options;
    options.frames = 600;
    options.targetFrameRate = 120;
    options.beforeFrame = [&](int frame) {
        auto* backend = dynamic_cast<SdlBackend*>(&engine().Get<eng::RenderSystem>().backend());
        ASSERT_NE(backend, nullptr);
        UIManager* ui = UIManager::Instance();
        if (ui == nullptr) return;
        if (clickedAt >= 0) {
            if (frame == clickedAt + 10) {
                inBattle = ui->screen(Screens::InGame)->gameObject().activeInHierarchy();
                eng::Application::Quit(0);
            }
            return;
        }
        auto* pane = ui->screen(Screens::Battle)->GetComponentInChildren<BattlePane>();
        if (pane == nullptr || !pane->fightBtn) return;
        // The splash covers the menu for its first second; click once Fight is on top.
        EXPECT_FALSE(ui->screen(Screens::InGame)->gameObject().activeInHierarchy());
        if (!ClickWhenOnTop(engine(), pane->fightBtn.Get())) return;
        clickedAt = frame;
    };
    EXPECT_EQ(RunWindow(engine(), options), 0);
    EXPECT_GE(clickedAt, 0) << "Fight never came on top";
    EXPECT_TRUE(inBattle);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Number Play", 0), 1);
}

TEST_F(XvfbWindowTest, ClickingConsentInTheWindowAnswersTheFormAndStartsTheAds) {
    Xvfb x;
    if (x.display().empty()) GTEST_SKIP() << "no X server for the window test: " << x.why();
    ScopedEnv display("DISPLAY", x.display().c_str());
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");

    sdk::SdkSettings settings = sdk::SdkSettings::Quiet();
    settings.consent.answer = "ask";  // the person answers
    eng::Registry::Plain<sdk::SdkHost>().Configure(settings, 1);
    content::RegisterContent();
    eng::SceneManager::LoadScene(content::kFirstScene);
    int clickedAt = -1;
    WindowOptions options;
    options.frames = 600;
    options.targetFrameRate = 120;
    options.beforeFrame = [&](int frame) {
        auto* backend = dynamic_cast<SdlBackend*>(&engine().Get<eng::RenderSystem>().backend());
        ASSERT_NE(backend, nullptr);
        if (clickedAt >= 0) {
            if (frame == clickedAt + 20) eng::Application::Quit(0);
            return;
        }
        if (!ClickWhenOnTop(engine(), eng::Registry::Plain<sdk::SdkOverlay>().ButtonObject("Consent"))) return;
        clickedAt = frame;
    };
    EXPECT_EQ(RunWindow(engine(), options), 0);
    EXPECT_GE(clickedAt, 0) << "the consent form never came on top";
    EXPECT_EQ(eng::Registry::Plain<sdk::ConsentService>().answer(), std::optional<bool>(true));
    EXPECT_FALSE(eng::Registry::Plain<sdk::SdkOverlay>().panelShown());
    EXPECT_GE(eng::Registry::Plain<sdk::AdMediation>().initializeRequestedAt(), 0.0);
}

// The casual menus in a real window: a person closes the daily reward with Later and opens the
// skin shop from the main menu, with the mouse.
TEST_F(XvfbWindowTest, ClickingThroughTheCasualMenusInTheWindow) {
    Xvfb x;
    if (x.display().empty()) GTEST_SKIP() << "no X server for the window test: " << x.why();
    ScopedEnv display("DISPLAY", x.display().c_str());
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");

    eng::Registry::Plain<sdk::SdkHost>().Configure(sdk::SdkSettings::Quiet(), 1);
    content::RegisterContent();
    eng::SceneManager::LoadScene(content::kRunnerScene);
    using VosselCore::CasualGame::UI::eMenuName;
    using VosselCore::CasualGame::UI::MenuBase;
    auto menu = [](eMenuName id) -> MenuBase* {
        auto* ui = eng::FindObjectOfType<VosselCore::CasualGame::UI::UIController>();
        if (ui == nullptr) return nullptr;
        for (const auto& m : ui->_menus)
            if (m && m->id() == id) return m.Get();
        return nullptr;
    };
    auto find = [](eng::GameObject& root, std::string_view name) -> eng::GameObject* {
        for (eng::GameObject* o : eng::Engine::Current().AllGameObjects())
            if (o->name == name && o->transform().IsChildOf(root.transform()) && o->activeInHierarchy()) return o;
        return nullptr;
    };
    auto click = [&](GameObject* target) { return ClickWhenOnTop(engine(), target); };
    enum { ClosingDaily, OpeningShop, Done } step = ClosingDaily;
    int clickedAt = 0;
    bool shopOpened = false;
    WindowOptions options;
    options.frames = 600;
    options.targetFrameRate = 120;
    options.beforeFrame = [&](int frame) {
        MenuBase* daily = menu(eMenuName::DailyReward);
        MenuBase* shop = menu(eMenuName::Shop);
        MenuBase* main = menu(eMenuName::MainMenu);
        if (daily == nullptr || shop == nullptr || main == nullptr || frame < clickedAt + 30) return;
        if (step == ClosingDaily && daily->screenContent->activeInHierarchy() && click(find(*daily->screenContent, "Later"))) {
            step = OpeningShop;
            clickedAt = frame;
        } else if (step == OpeningShop && !daily->screenContent->activeInHierarchy() &&
                   click(find(*main->screenContent, "Shop"))) {
            step = Done;
            clickedAt = frame;
        } else if (step == Done) {
            shopOpened = shop->screenContent->activeInHierarchy();
            eng::Application::Quit(0);
        }
    };
    EXPECT_EQ(RunWindow(engine(), options), 0);
    EXPECT_EQ(step, Done) << "the menus never came on top";
    EXPECT_TRUE(shopOpened);
}

}  // namespace

}  // namespace gorran::window

namespace gorran::window {
namespace {

// The mouse of the X server, moved and pressed by xdotool as a person's hand would: to the
// point, press, release 0.15 s later. Each gesture runs in a child process while the window
// goes on with its frames.
class XMouse {
public:
    XMouse() : path_(FindProgram("xdotool")) {}
    ~XMouse() { Wait(); }
    [[nodiscard]] bool available() const { return !path_.empty(); }
    [[nodiscard]] bool busy() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == 0) return true;
        pid_ = -1;
        return false;
    }
    // A click at the engine's screen point of `window`, in the X server's root coordinates.
    void Click(SDL_Window* window, eng::Vector2 screenPoint) {
        int wx = 0, wy = 0;
        SDL_GetWindowPosition(window, &wx, &wy);
        const SDL_Point at = ViewMapping::Of(window).ToWindow(screenPoint);
        const std::string x = std::to_string(wx + at.x), y = std::to_string(wy + at.y);
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            execl(path_.c_str(), "xdotool", "mousemove", "--sync", x.c_str(), y.c_str(), "sleep", "0.05", "mousedown", "1",
                  "sleep", "0.15", "mouseup", "1", static_cast<char*>(nullptr));
            _exit(127);
        }
    }

private:
    void Wait() {
        if (pid_ <= 0) return;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    std::string path_;
    pid_t pid_ = -1;
};

// One click of the walk: the control to click once it is on top, and what the click has done.
struct Click {
    const char* what;
    std::function<GameObject*()> control;
    std::function<bool()> done;
};

GameObject* Child(GameObject* root, std::string_view name) {
    return root != nullptr ? content::drive::FindChild(*root, name) : nullptr;
}

// A new player's first minute with the mouse, every click made through the X server on a
// bare one (no window manager, resetting when its last client leaves), on a window opened the
// way `gorran play --window` opens it: the start panel's OK, FIGHT, a unit button, giving up,
// Collect, the Upgrades entry and a food upgrade.
TEST_F(XvfbWindowTest, MouseClicksThroughTheXServerPlayTheGame) {
    Xvfb x(/*reset=*/true);
    if (x.display().empty()) GTEST_SKIP() << "no X server for the window test: " << x.why();
    XMouse mouse;
    if (!mouse.available()) GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
    ScopedEnv display("DISPLAY", x.display().c_str());
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    eng::PlayerPrefs::SetString("Coin", "100");

    content::RegisterContent();
    eng::SceneManager::LoadScene(content::kFirstScene);
    UIManager* firstMenu = nullptr;
    int summonsBefore = -1;
    auto summons = [] {
        int n = 0;
        for (const auto& r : SoundManager::Instance()->requests()) n += r.sound == SoundName::SFX_SummonUnit;
        return n;
    };
    const std::vector<Click> clicks = {
        {"the start panel's OK",
         [] { return HiddenStarterPanel::instance() ? Child(HiddenStarterPanel::instance()->panelStarter.Get(), "OK") : nullptr; },
         [] { return !HiddenStarterPanel::instance()->panelStarter->activeSelf(); }},
        {"FIGHT",
         [&] {
             firstMenu = UIManager::Instance();
             return firstMenu->screen(Screens::Battle)->GetComponent<BattlePane>()->fightBtn.Get();
         },
         [] { return UIManager::Instance()->screen(Screens::InGame)->gameObject().activeInHierarchy(); }},
        {"the first unit button",
         [&] {
             summonsBefore = summons();
             InGamePane* pane = UIManager::Instance()->inGamePane.Get();
             return pane->unitItems.empty() ? nullptr : &pane->unitItems[0]->gameObject();
         },
         [&] { return summons() > summonsBefore; }},
        {"Give up", [] { return Child(&UIManager::Instance()->inGamePane->gameObject(), "GiveUp"); },
         [] { return UIManager::Instance()->inGamePane->endBattlePane->activeSelf(); }},
        {"Yes", [] { return Child(UIManager::Instance()->inGamePane->endBattlePane.Get(), "Yes"); },
         [] { return UIManager::Instance()->losePopup->shown(); }},
        {"Collect", [] { return Child(&UIManager::Instance()->losePopup->gameObject(), "Collect"); },
         [&] { return UIManager::Instance() != nullptr && UIManager::Instance() != firstMenu; }},
        {"the Upgrades entry", [] { return UIManager::Instance()->mainMenu->items[1].Get(); },
         [] {
             UpgradesPane* pane = UIManager::Instance()->screen(Screens::Upgrades)->GetComponentInChildren<UpgradesPane>();
             return pane != nullptr && pane->coinUpgradeFood->text() == "8";
         }},
        {"the food upgrade",
         [] { return &UIManager::Instance()->screen(Screens::Upgrades)->GetComponentInChildren<UpgradesPane>()->unlockFoodBtn->gameObject(); },
         [] { return eng::PlayerPrefs::GetFloat("Food Production", 0.f) > 0.19f; }},
    };

    size_t step = 0;
    bool clicked = false;
    WindowOptions options;
    options.frames = 6000;
    options.targetFrameRate = 120;
    options.beforeFrame = [&](int) {
        auto* backend = dynamic_cast<SdlBackend*>(&engine().Get<eng::RenderSystem>().backend());
        ASSERT_NE(backend, nullptr);
        if (step >= clicks.size()) {
            eng::Application::Quit(0);
            return;
        }
        if (mouse.busy() || UIManager::Instance() == nullptr) return;
        const Click& c = clicks[step];
        if (clicked) {
            if (c.done()) {
                ++step;
                clicked = false;
            }
            return;
        }
        GameObject* control = c.control();
        if (control == nullptr || !content::drive::Reachable(*control)) return;
        eng::Canvas::ForceUpdateCanvases();
        mouse.Click(backend->window(), eng::test::Rt(control).screenCenter());
        clicked = true;
    };
    // As `gorran play --window` does: the display found by the probe is held for the window.
    const DisplayHold held;
    ASSERT_TRUE(held.ok());
    EXPECT_EQ(RunWindow(engine(), options), 0);
    ASSERT_EQ(step, clicks.size()) << "stuck at " << clicks[std::min(step, clicks.size() - 1)].what;
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Number Play", 0), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetString("Coin", ""), "92");
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("Food Production", 0.f), 0.2f);
}

}  // namespace
}  // namespace gorran::window
