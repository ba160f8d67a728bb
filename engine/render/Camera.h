#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace eng {

// A view into the world: orthographic (half the visible height is `orthographicSize`) or
// perspective (vertical `fieldOfView` in degrees). It looks along its transform's forward axis
// with its up axis up; the transform's scale is ignored.
//
// Coordinates: viewport (0, 0) is the bottom-left and (1, 1) the top-right of the camera's
// `rect`; screen points are pixels from the bottom-left of the screen. The z of a viewport or
// screen point is the distance in front of the camera, along its forward axis.
class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    bool orthographic = false;
    float orthographicSize = 5.f;
    float fieldOfView = 60.f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    Color backgroundColor{0.192156866f, 0.301960796f, 0.474509805f, 0.f};
    // Cameras draw in increasing depth; equal depths in creation order.
    float depth = 0.f;
    // The part of the screen drawn into, in viewport units.
    Rect rect{0.f, 0.f, 1.f, 1.f};
    // Layers drawn, one bit per layer.
    uint32_t cullingMask = 0xFFFFFFFFu;

    // Width over height of the camera's pixel rectangle, from the screen's current size,
    // unless SetAspect fixed it.
    [[nodiscard]] float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0.f; }

    [[nodiscard]] Rect pixelRect() const;
    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;

    [[nodiscard]] Vector3 WorldToViewportPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point: along the view direction for an orthographic
    // camera, away from the camera's position for a perspective one.
    [[nodiscard]] Ray ViewportPointToRay(const Vector3& viewport) const;
    [[nodiscard]] Ray ScreenPointToRay(const Vector3& screen) const;

    // The first enabled camera on an active object tagged "MainCamera", in creation order; null
    // when there is none.
    [[nodiscard]] static Camera* main();
    // Every enabled camera on an active object, in drawing order.
    [[nodiscard]] static std::vector<Camera*> allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The point in the camera's own frame (x right, y up, z forward).
    [[nodiscard]] Vector3 ToCamera(const Vector3& world) const;
    [[nodiscard]] Vector3 FromCamera(const Vector3& local) const;
    [[nodiscard]] float TanHalfFov() const;

    float aspectOverride_ = 0.f;
};

}  // namespace eng
