/*
 * Places the camera relative to the player's top and turns it to a look-at point, each from a
 * preset offset plus a scene offset. LateUpdate does this each frame with the chosen smoothing,
 * while ResetCamera and the level reset snap it into place. Nothing moves until Register has
 * stored the transform.
 */
#include "runner/runner/CameraManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "runner/runner/PlayerController.h"

namespace Lanekit::Runner {

using eng::Vector3;

eng::Vector3 CameraManager::PresetOffset(CameraAnglePreset preset) {
    const int i = static_cast<int>(preset);
    // A value outside the presets gives a zero offset instead of reading past the array.
    return i >= 0 && i < 5 ? m_PresetOffsets[static_cast<size_t>(i)] : Vector3{};
}

eng::Vector3 CameraManager::PresetLookAtOffset(CameraAnglePreset preset) {
    const int i = static_cast<int>(preset);
    return i >= 0 && i < 5 ? m_PresetLookAtOffsets[static_cast<size_t>(i)] : Vector3{};
}

void CameraManager::Register() {
    if (!eng::Registry::Current().Register<CameraManager>(this, eng::Duplicate::Drop)) return;
    m_Transform = &transform();
}

void CameraManager::LateUpdate() {
    if (m_Transform != nullptr) SetCameraPositionAndOrientation(m_SmoothCameraFollow);
}

void CameraManager::SetCameraPositionAndOrientation(bool smooth) {
    if (m_Transform == nullptr) return;
    const PlayerController* player = PlayerController::Instance();
    const Vector3 p = player != nullptr ? player->GetPlayerTop() : Vector3{0.f, 1.f, 0.f};
    const Vector3 o = PresetOffset(m_CameraAnglePreset) + m_Offset;
    const Vector3 l = PresetLookAtOffset(m_CameraAnglePreset) + m_LookAtOffset;
    if (!smooth) {
        m_Transform->SetPosition(p + o);
        m_Transform->LookAt(p + l);
        return;
    }
    // At strength 10 a frame of 0.02 s closes 0.2 of the gap; from 0.1 s on the clamp closes it
    // all without overshooting.
    const float t = eng::Mathf::Clamp01(eng::Time::deltaTime() * m_SmoothCameraFollowStrength);
    const Vector3 position = Vector3::Lerp(m_Transform->position(), p + o, t);
    m_Transform->SetPosition(position);
    // The present view direction becomes a point one unit ahead, so that it can be blended with
    // the wanted look-at point.
    m_Transform->LookAt(Vector3::Lerp(position + m_Transform->forward(), p + l, t));
    // Never behind along the track: only the sideways and upward follow is smoothed.
    Vector3 pinned = m_Transform->position();
    pinned.z = p.z + o.z;
    m_Transform->SetPosition(pinned);
}

}  // namespace Lanekit::Runner
