/*
 * The pose is worked out afresh each frame from the start pose taken in Awake and the game time,
 * so no error builds up from frame to frame.
 */
#include "runner/core/BobAndSpin.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace Lanekit::Core {

void BobAndSpin::Awake() {
    m_Transform = &transform();
    m_StartPosition = m_Transform->position();
    m_StartRotation = m_Transform->rotation();
}

void BobAndSpin::Update() {
    float t = eng::Time::time();
    // At z = 10 with a scale of 2, the object runs 20 seconds ahead of one at z = 0.
    if (UsePositionBasedOffset) t += m_StartPosition.z * PositionBasedScale;
    if (Bob) m_Transform->SetPosition(m_StartPosition + eng::Vector3::up() * (std::sin(t * BobSpeed) * BobHeight));
    if (Spin) m_Transform->SetRotation(m_StartRotation * eng::Quaternion::AngleAxis(t * SpinSpeed, eng::Vector3::up()));
}

}  // namespace Lanekit::Core
