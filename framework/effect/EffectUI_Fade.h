#pragma once
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "framework/effect/TransitionEffect.h"

namespace VosselCore::CasualGame::UI::Effect {

// Fades the targets' opacity (a canvas group on each, added when missing) from startValue to
// endValue. The groups are gathered, and set to startValue, by the first Prepare only: until
// `canvasGroups` is emptied again, later plays fade from wherever the last one left them.
// The tweens carry the id kFadeTweenId, so a screen can wait for its fades to end.
class EffectUI_Fade : public TransitionEffect {
public:
    static constexpr const char* kFadeTweenId = "MyUIFadeOut";

    float startValue = 0.f;
    float endValue = 0.f;
    eng::Ref<eng::CanvasGroup> rootCanvasGroup;  // scene data; not read
    std::vector<eng::Ref<eng::CanvasGroup>> canvasGroups;

    void Prepare() override { PreFade(startValue); }
    void Play() override { Fade(endValue); }

protected:
    void PreFade(float start);
    // Also asks the battle game's sound desk, when the scene has one, for the card-pull sound.
    void Fade(float end);
};

}  // namespace VosselCore::CasualGame::UI::Effect
