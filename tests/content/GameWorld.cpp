#include "tests/content/GameWorld.h"

#include "content/Content.h"
#include "content/drive/ScreenRoutes.h"
#include "content/drive/Taps.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace content_test {

GameWorld::GameWorld() { content::RegisterContent(); }

void GameWorld::Boot() {
    eng::SceneManager::LoadScene(content::kFirstScene);
    RunFrames(1);  // the load of the first scene lands
    RunFor(1.1f);  // the splash loads "Main" at its first frame and fills its bar for 1 s
}

void GameWorld::SettleAfterLoad() {
    // The load lands at the end of this frame; the new scene's first frames run in the next,
    // and the objects those make start one frame later.
    RunFrames(3);
}

std::string GameWorld::Walk(std::string_view route) {
    const content::drive::ScreenRoute* found = content::drive::FindRoute(route);
    if (found == nullptr) return "no route " + std::string(route);
    content::drive::RouteWalker walker(*found);
    for (int frame = 0; frame < 3600 && !walker.done(); ++frame) {
        walker.BeforeFrame();
        RunFrames(1);
    }
    return walker.arrived() ? std::string() : walker.failed() ? walker.problem() : std::string("still walking");
}

UIManager& GameWorld::ui() const { return *UIManager::Instance(); }

BattlePane& GameWorld::battlePane() const {
    return *ui().screen(Screens::Battle)->GetComponent<BattlePane>();
}

eng::GameObject* GameWorld::Find(eng::GameObject& root, std::string_view name) {
    return content::drive::FindChild(root, name, true);
}

std::string GameWorld::Blocker(eng::GameObject& obj) {
    if (!obj.activeInHierarchy()) return "nothing (it is hidden)";
    const eng::GameObject* top = content::drive::TopAt(obj);
    if (top == nullptr) return "nothing";
    return top->transform().IsChildOf(obj.transform()) ? "" : top->name;
}

void GameWorld::TapOn(eng::GameObject& obj, int frames) {
    ASSERT_TRUE(content::drive::Tap(obj)) << obj.name << " is covered by " << Blocker(obj);
    RunFrames(frames);
}

void GameWorld::TapOn(eng::GameObject& root, std::string_view name, int frames) {
    eng::GameObject* obj = Find(root, name);
    ASSERT_NE(obj, nullptr) << "no " << name << " below " << root.name;
    TapOn(*obj, frames);
}

std::vector<eng::GameObject*> GameWorld::ShownButtons(eng::GameObject& root) {
    std::vector<eng::GameObject*> out;
    for (eng::Button* b : root.GetComponentsInChildren<eng::Button>()) {
        const eng::Graphic* picture = b->targetGraphic.Get();
        if (picture != nullptr && picture->isActiveAndEnabled()) out.push_back(&b->gameObject());
    }
    return out;
}

}  // namespace content_test
