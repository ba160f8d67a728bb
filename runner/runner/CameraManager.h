#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/math/Vector3.h"

namespace Lanekit::Runner {

// Follows the player from one of five presets: the camera stands at the player's top plus the
// preset's offset and looks at the top plus the preset's look-at offset (each plus the
// scene's own offsets). With smoothing it closes on that pose over time sideways and in
// height, never along the track.
class CameraManager : public eng::Behaviour {
public:
    enum class CameraAnglePreset : int { Behind = 0, Overhead = 1, Side = 2, FirstPerson = 3, Custom = 4 };

    CameraAnglePreset m_CameraAnglePreset = CameraAnglePreset::Behind;
    eng::Vector3 m_Offset;
    eng::Vector3 m_LookAtOffset;
    bool m_SmoothCameraFollow = false;
    float m_SmoothCameraFollowStrength = 10.f;

    [[nodiscard]] static CameraManager* Instance() { return eng::Registry::Current().Find<CameraManager>(eng::Absent::ReadNull); }

    void SetCameraPositionAndOrientation(bool smoothCameraFollow);
    void ResetCamera() { SetCameraPositionAndOrientation(false); }

    [[nodiscard]] static eng::Vector3 PresetOffset(CameraAnglePreset preset);
    [[nodiscard]] static eng::Vector3 PresetLookAtOffset(CameraAnglePreset preset);

protected:
    void Awake() override { Register(); }
    void OnEnable() override { Register(); }
    // After every per-frame update: the player has moved.
    void LateUpdate() override;

private:
    void Register();

    static constexpr std::array<eng::Vector3, 5> m_PresetOffsets{
        eng::Vector3{0.f, 5.f, -9.f}, eng::Vector3{0.f, 9.f, -5.f}, eng::Vector3{5.f, 5.f, -8.f}, eng::Vector3{0.f, 1.f, 0.f},
        eng::Vector3{0.f, 0.f, 0.f}};
    static constexpr std::array<eng::Vector3, 5> m_PresetLookAtOffsets{
        eng::Vector3{0.f, 2.f, 6.f}, eng::Vector3{0.f, 0.f, 4.f}, eng::Vector3{-0.5f, 1.f, 2.f}, eng::Vector3{0.f, 1.f, 2.f},
        eng::Vector3{0.f, 0.f, 0.f}};
    eng::Transform* m_Transform = nullptr;
};

}  // namespace Lanekit::Runner
