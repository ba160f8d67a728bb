#include "framework/effect/EffectUI_Fade.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/UiTweens.h"
#include "game/SoundManager.h"
#include "game/VosselCore/SceneObjectUtility.h"

namespace VosselCore::CasualGame::UI::Effect {

void EffectUI_Fade::PreFade(float start) {
    if (targets.empty()) return;
    if (!canvasGroups.empty()) return;
    for (const auto& target : targets) {
        if (!target) continue;
        auto* group = SceneObjectUtility::GetOrAddComponent<eng::CanvasGroup>(target->gameObject());
        group->SetAlpha(start);
        canvasGroups.emplace_back(group);
    }
}

void EffectUI_Fade::Fade(float end) {
    Prepare();
    if (targets.empty()) return;
    for (size_t i = 0; i < canvasGroups.size(); ++i) {
        eng::CanvasGroup* group = canvasGroups[i].Get();
        if (group == nullptr) continue;
        // A group standing twice (two targets on one object) keeps the delay of its first place.
        const size_t first = static_cast<size_t>(
            std::find_if(canvasGroups.begin(), canvasGroups.end(), [&](const auto& g) { return g.Get() == group; }) -
            canvasGroups.begin());
        eng::DOFade(*group, end, duration).SetEase(ease).SetDelay(DelayAt(first)).SetId(kFadeTweenId);
        // Looked up without the singleton's "Turn on" line: a scene without the sound desk is
        // normal here (the casual menus have none).
        if (auto* sound = eng::FindObjectOfType<SoundManager>()) sound->PlaySound(SoundName::UI_PullCard);
    }
}

}  // namespace VosselCore::CasualGame::UI::Effect
