/*
 * Works out a root canvas's scale factor and places its RectTransform over the screen or in front
 * of a camera. UpdateRoot stores the factor in appliedScale_, and scaleFactor and the screen/world
 * conversions read it back through rootCanvas, so a nested canvas works with its root's value. The
 * stored factor dates from the last UpdateRoot, while the conversions read the screen size afresh.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

CanvasScaler* EnabledScaler(const GameObject& go) {
    for (CanvasScaler* s : go.GetComponents<CanvasScaler>()) {
        if (s->isActiveAndEnabled()) return s;
    }
    return nullptr;
}

// A transform without a parent has the world as its local space, so the point passes through
// unchanged.
Vector3 ToLocal(const Transform& t, const Vector3& world) {
    return t.parent() != nullptr ? t.parent()->InverseTransformPoint(world) : world;
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRoot();
}

float Canvas::scaleFactor() const { return rootCanvas()->appliedScale_; }

void Canvas::SetScaleFactor(float factor) {
    manualScale_ = factor;
    UpdateRoot();
}

float Canvas::referencePixelsPerUnit() const {
    const CanvasScaler* s = EnabledScaler(rootCanvas()->gameObject());
    return s != nullptr ? s->ComputeReferencePixelsPerUnit() : 100.f;
}

// The search starts at the parent so that this canvas does not find itself.
bool Canvas::isRootCanvas() const {
    const Transform* p = transform().parent();
    return p == nullptr || p->gameObject().GetComponentInParent<Canvas>() == nullptr;
}

// Keeps overwriting root on the way up, so the topmost canvas wins. Whether a canvas is enabled
// plays no part.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    }
    return root;
}

RectTransform* Canvas::rectTransform() const {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (rt == nullptr && !reportedNoRect_) {
        // The flag limits the error to one per canvas; the cast lets this const query set it.
        const_cast<Canvas*>(this)->reportedNoRect_ = true;
        Debug::LogError("Canvas on '" + gameObject().name + "' needs an object made with a RectTransform");
    }
    return rt;
}

void Canvas::UpdateRoot() {
    // Setters and OnEnable call this on nested canvases too, where it does nothing.
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const CanvasScaler* scaler = EnabledScaler(gameObject());
    float scale = scaler != nullptr ? scaler->ComputeScaleFactor({w, h}, Screen::dpi()) : manualScale_;
    // The negated comparison also catches NaN. Falling back to 1 keeps the divisions by the scale,
    // here and in ScreenToWorld, well defined.
    if (!(scale > 0.f) || !std::isfinite(scale)) scale = 1.f;
    appliedScale_ = scale;
    if (renderMode_ == RenderMode::WorldSpace) return;

    // At 1920x1080 with scale 2 the canvas measures 960x540 layout units, and the overlay's scale
    // of 2 stretches it back over the whole screen.
    const Vector2 size{w / scale, h / scale};
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    if (cam == nullptr) {
        // Overlay (and a camera canvas without its camera): world space is screen pixels.
        if (rt->rotation() != Quaternion{}) rt->SetRotation(Quaternion{});
        rt->DriveAsCanvasRoot(size, ToLocal(*rt, {w * 0.5f, h * 0.5f, 0.f}), {scale, scale, scale});
        return;
    }
    // Fill the camera's view at planeDistance, facing it.
    const float viewHeight = cam->orthographic
                                 ? 2.f * cam->orthographicSize
                                 : 2.f * planeDistance * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Fits the layout height to the view height: an orthographicSize of 5 gives a view 10 units
    // high, so 1080 layout units get a scale of about 0.00926.
    const float s = viewHeight / size.y;
    const Vector3 center = cam->ScreenToWorldPoint({w * 0.5f, h * 0.5f, planeDistance});
    const Quaternion rot = cam->transform().rotation();
    if (rt->rotation() != rot) rt->SetRotation(rot);
    rt->DriveAsCanvasRoot(size, ToLocal(*rt, center), {s, s, s});
}

bool Canvas::ScreenToWorld(Vector2 screen, Vector3& world) const {
    const Canvas* root = rootCanvas();
    const RectTransform* rt = root->rectTransform();
    if (rt == nullptr) return false;
    if (root->renderMode_ == RenderMode::WorldSpace) {
        const Camera* cam = root->worldCamera ? root->worldCamera.Get() : Camera::main();
        if (cam == nullptr) return false;
        const Ray ray = cam->ScreenPointToRay(Vector3(screen));
        const Vector3 normal = rt->forward();
        const float denom = Vector3::Dot(ray.direction, normal);
        // A ray almost parallel to the canvas plane has no usable intersection, and dividing by
        // denom would blow up.
        if (std::abs(denom) < 1e-6f) return false;
        const float d = Vector3::Dot(rt->position() - ray.origin, normal) / denom;
        world = ray.GetPoint(d);
        return true;
    }
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float s = root->appliedScale_;
    // Undoes the centring and the scale: on a 1920 pixel wide screen at scale 2, x = 1440 becomes
    // (1440 - 960) / 2 = 240 layout units.
    world = rt->TransformPoint({(screen.x - w * 0.5f) / s, (screen.y - h * 0.5f) / s, 0.f});
    return true;
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
    const Canvas* root = rootCanvas();
    const RectTransform* rt = root->rectTransform();
    // With no rectangle, or no camera in world space below, the world x and y are returned as they
    // are.
    if (rt == nullptr) return Vector2(world);
    if (root->renderMode_ == RenderMode::WorldSpace) {
        const Camera* cam = root->worldCamera ? root->worldCamera.Get() : Camera::main();
        return cam != nullptr ? Vector2(cam->WorldToScreenPoint(world)) : Vector2(world);
    }
    const Vector3 local = rt->InverseTransformPoint(world);
    const float s = root->appliedScale_;
    // The inverse of ScreenToWorld: local x = 240 at scale 2 on a 1920 pixel wide screen gives
    // 1440.
    return {local.x * s + static_cast<float>(Screen::width()) * 0.5f, local.y * s + static_cast<float>(Screen::height()) * 0.5f};
}

void Canvas::ForceUpdateCanvases() { CanvasSystem::Get().UpdateCanvases(); }

void Canvas::OnEnable() {
    CanvasSystem::Get().Register(this);
    // Pointer events reach a UI as soon as it exists.
    (void)EventSystem::Get();
    UpdateRoot();
}

void Canvas::OnDisable() { CanvasSystem::Get().Unregister(this); }

}  // namespace eng
