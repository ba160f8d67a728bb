/*
 * Converts points between world, viewport and screen space, and looks up the live cameras. World
 * and screen points meet in viewport space: a world point is moved into the camera's frame,
 * divided by the half extents of the view, then scaled by the pixel rectangle, and the way back
 * undoes those steps in reverse. Nothing is cached, so a call reflects the transform, fields and
 * screen size of that moment. The enable hooks put cameras into the render system's list, which
 * the static lookups read.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace eng {

// An override of zero or less counts as none. A 1920 by 1080 screen with a `rect` 0.5 wide then
// gives 960 / 1080, about 0.89; a rectangle without height gives 1 instead of dividing by zero.
float Camera::aspect() const {
    if (aspectOverride_ > 0.f) return aspectOverride_;
    const Rect px = pixelRect();
    return px.height > 0.f ? px.width / px.height : 1.f;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

Vector3 Camera::ToCamera(const Vector3& world) const {
    const Transform& t = transform();
    // The offset is taken before the inverse rotation; FromCamera rotates first and then adds the
    // position, so each undoes the other.
    return Quaternion::Inverse(t.rotation()) * (world - t.position());
}

Vector3 Camera::FromCamera(const Vector3& local) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

float Camera::TanHalfFov() const { return std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 p = ToCamera(world);
    // Half the visible height at the point's depth. In perspective with a 90 degree field of view
    // the tangent is 1, so at z = 10 it is 10, and p.y = 5 maps to (0.5 + 1) * 0.5 = 0.75.
    float halfH = orthographicSize;
    if (!orthographic) halfH = p.z * TanHalfFov();  // a point in the camera's plane has no projection
    const float halfW = halfH * aspect();
    return {(p.x / halfW + 1.f) * 0.5f, (p.y / halfH + 1.f) * 0.5f, p.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    float halfH = orthographicSize;
    // The depth sets the size of the view, so in perspective a z of 0 gives the camera's position
    // whatever x and y are.
    if (!orthographic) halfH = v.z * TanHalfFov();
    const float halfW = halfH * aspect();
    return FromCamera({(v.x * 2.f - 1.f) * halfW, (v.y * 2.f - 1.f) * halfH, v.z});
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect px = pixelRect();
    // Both sizes divide here, so the pixel rectangle must have a width and a height.
    return {(s.x - px.x) / px.width, (s.y - px.y) / px.height, s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect px = pixelRect();
    return {px.x + v.x * px.width, px.y + v.y * px.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    // The z passed in is ignored: the ray starts on the near plane. In perspective `nearClipPlane`
    // must not be 0, or the start would equal the camera's position and leave no direction.
    const Vector3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray(onNear, transform().forward());
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Camera* Camera::main() {
    for (Camera* c : Engine::Current().Get<RenderSystem>().cameras()) {
        // A camera destroyed this frame reads as gone before its disable hook runs at the flush.
        if (c->IsAlive() && c->gameObject().CompareTag(kMainCameraTag)) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return Engine::Current().Get<RenderSystem>().CamerasByDepth(); }

void Camera::OnEnable() { Engine::Current().Get<RenderSystem>().Register(this); }
void Camera::OnDisable() { Engine::Current().Get<RenderSystem>().Unregister(this); }

}  // namespace eng
