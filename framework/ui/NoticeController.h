#pragma once
#include <deque>
#include <string>

#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "game/VosselCore/SceneSingleton.h"

namespace VosselCore::CasualGame::UI {

// Floating text notices ("Not enough coin"): each rises 250 units over 1 s, shrinks away over
// 0.5 s (real time) and returns to a pool. A notice within 0.2 s of game time of the one before
// is dropped. Made on demand (no template, no start point), it makes plain texts where it stands.
class NoticeController : public SceneSingleton<NoticeController> {
public:
    eng::TemplateRef noticeTemplate;  // its root carries a Text
    eng::Ref<eng::Transform> startPoint;
    int poolSize = 5;
    std::deque<eng::Ref<eng::Text>> simplePool;
    float lastTime = 0.f;  // game time of the last notice shown

    void Notice(const std::string& message);

protected:
    // Fills the pool with inactive copies of the template.
    void Awake() override;

private:
    eng::Text* MakeNotice();
};

}  // namespace VosselCore::CasualGame::UI
