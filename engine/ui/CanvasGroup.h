#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

class GameObject;

// Settings for a whole subtree: its alpha multiplies into every graphic below; with
// interactable off no selectable below acts; with blocksRaycasts off nothing below takes
// pointer hits (they go to what lies underneath). A group with ignoreParentGroups stops the
// groups above from applying. A disabled group applies nothing.
class CanvasGroup : public Behaviour {
public:
    [[nodiscard]] float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    [[nodiscard]] bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    [[nodiscard]] bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // The groups on the object and above it allow interaction.
    [[nodiscard]] static bool AllowsInteraction(const GameObject& go);

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace eng
