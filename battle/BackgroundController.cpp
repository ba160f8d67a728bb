/*
 * Fits the background to the main camera's view and chooses which picture is shown. Start
 * schedules one delayed fit, which scales the controller's own transform. SetNormalBG swaps the
 * sprite and SetModeBG switches the two renderers' objects; neither of them scales again.
 */
#include "battle/BackgroundController.h"

#include <charconv>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/VosselCore/RoutineUtility.h"

namespace {
// Shortest text that reads back as the same float ("8.888889"), as the engine log shows floats.
std::string FloatText(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}
}  // namespace

void BackgroundController::Start() {
    StartRoutine(VosselCore::RoutineUtility::DelayAction(
        *this,
        [this] {
            // Both calls set the same transform, so their order matters: the second fit stands
            // whenever zombieBg has a usable sprite.
            ResizeBackground(normalBg.Get());
            ResizeBackground(zombieBg.Get());
        },
        0.1f));
}

void BackgroundController::ResizeBackground(eng::SpriteRenderer* bg) {
    eng::Camera* cam = eng::Camera::main();
    if (cam == nullptr) {
        eng::Debug::LogError("BackgroundController: no main camera to fit the background to");
        return;
    }
    const float size = cam->orthographicSize;
    eng::Debug::Log(FloatText(size));
    // The size is a divisor below, so a zero width or height is turned away along with a missing
    // sprite.
    if (bg == nullptr || !bg->sprite || bg->sprite->size.x == 0.f || bg->sprite->size.y == 0.f) {
        eng::Debug::LogError("BackgroundController: a background without a sprite cannot be fitted");
        return;
    }
    // orthographicSize is half the view's height. With size 5, aspect 0.5 and a sprite of 10 x 20,
    // x becomes 2 x 5 x 0.5 / 10 = 0.5 and y becomes 10 / 20 = 0.5. The axes are fitted
    // separately, and z is kept.
    const eng::Vector3 scale = transform().localScale();
    transform().SetLocalScale({2.f * size * cam->aspect() / bg->sprite->size.x, 2.f * size / bg->sprite->size.y, scale.z});
}

void BackgroundController::SetNormalBG(int timeline, int battle) {
    // Ranges first: a hostile stored battle or timeline must not overflow the index.
    const bool inRange = timeline >= 1 && battle >= 1 && battle <= 6 &&
                         (int64_t{timeline} - 1) * 6 + (battle - 1) < static_cast<int64_t>(backgrounds.size());
    if (!inRange) {
        eng::Debug::LogError("BackgroundController: no background for timeline " + std::to_string(timeline) +
                             " battle " + std::to_string(battle));
        return;
    }
    // Timeline 2, battle 3 gives index 6 + 2 = 8. Plain int arithmetic is enough here because the
    // check above has bounded the result by the list's size.
    if (normalBg) normalBg->sprite = backgrounds[static_cast<size_t>((timeline - 1) * 6 + (battle - 1))];
}

void BackgroundController::SetModeBG(GameMode mode) {
    const bool zombie = mode == GameMode::ZombieRush;
    if (normalBg) normalBg->gameObject().SetActive(!zombie);
    if (zombieBg) zombieBg->gameObject().SetActive(zombie);
}
