/*
 * Shows short floating messages using recycled text objects. Notice takes a text from the front of
 * the pool, or makes one when the pool has none, and starts a rise followed by a shrink. The last
 * callback puts the text at the back of the pool, so a text in flight is never in the pool.
 */
#include "framework/ui/NoticeController.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace VosselCore::CasualGame::UI {

void NoticeController::Awake() {
    for (int i = 0; i < poolSize; ++i) {
        // A template without a Text yields null, which leaves the pool empty rather than holding
        // null entries.
        if (eng::Text* notice = MakeNotice()) {
            notice->gameObject().SetActive(false);
            simplePool.emplace_back(notice);
        }
    }
}

eng::Text* NoticeController::MakeNotice() {
    if (noticeTemplate) {
        eng::GameObject* copy = eng::Instantiate(noticeTemplate, &transform());
        if (copy == nullptr) return nullptr;
        if (auto* text = copy->GetComponentInChildren<eng::Text>(true)) return text;
        // The copy has no Text to show, so it is removed instead of staying in the scene.
        eng::Destroy(copy);
        return nullptr;
    }
    // No template (a controller made on demand): a plain text does the job.
    eng::GameObject* obj = eng::GameObject::Create<eng::RectTransform>("Notice", &transform());
    static_cast<eng::RectTransform&>(obj->transform()).SetSizeDelta({900.f, 90.f});
    auto* text = obj->AddComponent<eng::Text>();
    text->SetFontSize(48);
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    text->SetColor(eng::Color::white());
    text->SetRaycastTarget(false);
    return text;
}

void NoticeController::Notice(const std::string& message) {
    const float now = eng::Time::time();
    // A dropped call leaves lastTime alone: after a notice at 10.0, one at 10.15 is dropped and
    // one at 10.25 is shown.
    if (now - lastTime < 0.2f) return;
    lastTime = now;

    eng::Text* notice = nullptr;
    while (!simplePool.empty() && notice == nullptr) {
        notice = simplePool.front().Get();  // a notice destroyed meanwhile is skipped
        simplePool.pop_front();
    }
    // The extra text joins the pool when it finishes, so the pool can grow beyond poolSize.
    if (notice == nullptr) notice = MakeNotice();
    if (notice == nullptr) return;

    notice->SetText(message);
    eng::Transform& t = notice->transform();
    // Must come before the tween, whose target is computed from this position: a local y of 100
    // gives 350. A recycled text still stands where its last rise ended.
    t.SetPosition(startPoint ? startPoint->position() : transform().position());
    t.SetLocalScale({1.f, 1.f, 1.f});
    notice->gameObject().SetActive(true);

    // The text or the controller may be destroyed during the animation, so the callbacks test
    // these references before use.
    eng::Ref<eng::Text> ref = notice;
    eng::Ref<NoticeController> self = this;
    eng::DOLocalMoveY(t, t.localPosition().y + 250.f, 1.f)
        .SetEase(eng::EaseType::OutSine)
        .SetUpdate(true)
        .OnComplete([ref, self] {
            if (!ref) return;
            eng::DOScale(ref->transform(), eng::Vector3{0.f, 0.f, 0.f}, 0.5f).SetUpdate(true).OnComplete([ref, self] {
                if (!ref) return;
                // Hidden before the scale is restored, so the text does not flash at full size.
                ref->gameObject().SetActive(false);
                ref->transform().SetLocalScale({1.f, 1.f, 1.f});
                if (self) self->simplePool.push_back(ref);
            });
        });
}

}  // namespace VosselCore::CasualGame::UI
