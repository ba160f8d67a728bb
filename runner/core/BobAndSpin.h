#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Lanekit::Core {

// A decoration that bobs up and down and turns about the vertical, in game time. With the
// position-based offset, objects at different depths move out of phase with each other.
class BobAndSpin : public eng::Behaviour {
public:
    bool UsePositionBasedOffset = true;
    float PositionBasedScale = 2.f;  // phase per unit of depth (z)
    bool Bob = true;
    float BobSpeed = 5.f;   // radians per second
    float BobHeight = 0.2f;
    bool Spin = true;
    float SpinSpeed = 180.f;  // degrees per second

protected:
    // The start pose is the one the object was created with.
    void Awake() override;
    void Update() override;

private:
    eng::Transform* m_Transform = nullptr;
    eng::Vector3 m_StartPosition;
    eng::Quaternion m_StartRotation;
};

}  // namespace Lanekit::Core
