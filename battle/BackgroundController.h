#pragma once
#include <vector>

#include "battle/GameMode.h"
#include "game/Singleton.h"
#include "engine/assets/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// The picture behind the battle field: one per visual timeline and enemy battle, or the Zombie
// Rush one during a run, scaled to fill the camera's view.
class BackgroundController : public Singleton<BackgroundController> {
public:
    // 6 per timeline: timeline 1 battles 1 to 6, timeline 2 battles 1 to 6, ...
    std::vector<eng::Ref<eng::Sprite>> backgrounds;
    eng::Ref<eng::SpriteRenderer> normalBg;
    eng::Ref<eng::SpriteRenderer> zombieBg;

    // A timeline or battle without a picture leaves the background as it is.
    void SetNormalBG(int timeline, int battle);
    void SetModeBG(GameMode mode);
    // Scales the controller's own object so that `bg`'s sprite covers the main camera's view.
    void ResizeBackground(eng::SpriteRenderer* bg);

protected:
    // Resizes 0.1 s later (game time), once the camera has its size.
    void Start() override;
};
