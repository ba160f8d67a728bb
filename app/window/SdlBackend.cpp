/*
 * Draws the engine's frames through one SDL renderer, into a window or a picture in memory.
 * BeginFrame measures the output and sets the scale by which ToOutput turns screen points into
 * pixels, so it must run before drawing. Between BeginCamera and EndCamera sprites are painted at
 * once, while meshes, and particles seen in perspective, wait in world_ until EndCamera sorts and
 * paints them. DrawUI walks the canvas draw list with the same scale, and EndFrame takes a
 * requested capture and presents the window.
 */
#include "app/window/SdlBackend.h"

#include <algorithm>
#include <cmath>

#include "app/window/Figure.h"
#include "app/window/Fill.h"
#include "app/window/Painter.h"
#include "app/window/Palette.h"
#include "app/window/Shapes.h"
#include "engine/app/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gorran::window {
namespace {

using eng::Color;
using eng::Vector2;
using eng::Vector3;

FontFace FaceOf(eng::FontStyle s) {
    switch (s) {
        case eng::FontStyle::Bold: return FontFace::Bold;
        case eng::FontStyle::Italic: return FontFace::Italic;
        case eng::FontStyle::BoldAndItalic: return FontFace::BoldItalic;
        case eng::FontStyle::Normal: break;
    }
    return FontFace::Regular;
}

// The skeleton playing on the object, null when none plays (one without data is left alone:
// asking its state would report it).
eng::SkeletonAnimation* PlayingSkeleton(const eng::GameObject& go) {
    auto* skeleton = go.GetComponent<eng::SkeletonAnimation>();
    if (skeleton == nullptr || !skeleton->isActiveAndEnabled() || !skeleton->skeletonData) return nullptr;
    return skeleton;
}

// How far through its first playing clip an effect is.
float ClipPhase(const eng::AnimationState& state) {
    // The lowest track with an entry decides. A clip 0.5 long at time 0.2 gives 0.4; one without
    // length counts as finished (1), and no entry at all gives 0.
    for (int track = 0; track < state.trackCount(); ++track) {
        if (const eng::TrackEntry* e = state.GetCurrent(track)) {
            const float d = e->Animation().duration;
            return d > 0.f ? std::clamp(e->AnimationTime() / d, 0.f, 1.f) : 1.f;
        }
    }
    return 0.f;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::CreateOffscreen(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error = "bad picture size " + std::to_string(width) + " x " + std::to_string(height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = std::string("cannot make a picture: ") + SDL_GetError();
        return nullptr;
    }
    // The software renderer draws into the surface but does not own it, so the surface is freed
    // here on failure and after the renderer in the destructor.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        error = std::string("cannot start the software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlBackend>(new SdlBackend(nullptr, surface, renderer));
}

// Takes over the window, even on failure: it is then destroyed here, and the caller must not use
// it again.
std::unique_ptr<SdlBackend> SdlBackend::CreateForWindow(SDL_Window* window, std::string& error) {
    // The first renderer that works: hardware where there is one, else software.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<SdlBackend>(new SdlBackend(window, nullptr, renderer));
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : window_(window), surface_(surface), renderer_(renderer), painter_(std::make_unique<Painter>(renderer)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr) rendererName_ = info.name;
}

SdlBackend::~SdlBackend() {
    // Textures belong to the renderer: they go first.
    painter_.reset();
    // The renderer goes before what it draws on. The two factory methods set either surface_ or
    // window_, not both.
    SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

int SdlBackend::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlBackend::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

Picture SdlBackend::ReadPixels() const {
    Picture p;
    // A failure shows as a picture without pixels, for which empty() is true and which WritePng
    // refuses.
    if (SDL_GetRendererOutputSize(renderer_, &p.width, &p.height) != 0 || p.width <= 0 || p.height <= 0) return {};
    p.rgba.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, and a pitch of width * 4
    // leaves no gap between rows, as Picture::At expects.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), p.width * 4) != 0) return {};
    return p;
}

// Screen points count y upwards and the output downwards, hence the flip. With an 800 x 600 screen
// on a 1600 x 1200 output both scales are 2, and (100, 500) becomes (200, 200).
SdlBackend::Point SdlBackend::ToOutput(Vector2 s) const { return {s.x * scaleX_, (screenHeight_ - s.y) * scaleY_}; }

// Rounds outwards, so pixels covered in part stay in. The 0.001 takes up float noise: a right edge
// at 10.0002 ends at 10, where a plain ceil would give 11.
void SdlBackend::ClipTo(const eng::Rect& r, bool& empty) {
    const Point a = ToOutput({r.xMin(), r.yMax()});
    const Point b = ToOutput({r.xMax(), r.yMin()});
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) + 0.001f));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) + 0.001f));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) - 0.001f));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) - 0.001f));
    empty = x1 <= x0 || y1 <= y0;
    const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    // An empty area takes the clip off, since a null rectangle means no clipping. The caller must
    // therefore look at `empty` and draw nothing.
    painter_->SetClip(empty ? nullptr : &clip);
}

// ---- the world ------------------------------------------------------------------------------

void SdlBackend::BeginFrame() {
    painter_->NextFrame();
    SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
    // Sizes are held to at least 1: a screen of zero would divide by zero below, and an output of
    // zero would scale everything to a point.
    outW_ = std::max(outW_, 1);
    outH_ = std::max(outH_, 1);
    const float sw = static_cast<float>(std::max(eng::Screen::width(), 1));
    const float sh = static_cast<float>(std::max(eng::Screen::height(), 1));
    screenHeight_ = sh;
    scaleX_ = static_cast<float>(outW_) / sw;
    scaleY_ = static_cast<float>(outH_) / sh;
    camerasThisFrame_ = 0;
    painter_->SetClip(nullptr);
    // Black stays wherever no camera's rectangle reaches.
    painter_->Clear(Color::black());
}

void SdlBackend::BeginCamera(const eng::Camera& camera) {
    bool empty = false;
    const eng::Rect px = camera.pixelRect();
    ClipTo(px, empty);
    // While this is set, the Draw calls of this camera return at once and EndCamera skips
    // PaintWorld. A hidden camera still counts as one of the frame's cameras.
    cameraHidden_ = empty;
    // Only the deepest camera clears: the ones drawn after it overlay it.
    if (camerasThisFrame_++ == 0 && !empty) {
        // A filled rectangle instead of Clear keeps the background inside this camera's part of
        // the output. Its alpha is forced to 1, so nothing of the frame's black shows through.
        const Point a = ToOutput({px.xMin(), px.yMax()});
        const Point b = ToOutput({px.xMax(), px.yMin()});
        painter_->FillRect({a.x, a.y, b.x - a.x, b.y - a.y}, camera.backgroundColor.WithAlpha(1.f));
    }
}

// Paints what the camera's Draw calls queued. The list, the hidden flag and the clip are reset
// here, so nothing carries over to the next camera.
void SdlBackend::EndCamera(const eng::Camera& camera) {
    if (!cameraHidden_) PaintWorld(camera);
    world_.clear();
    cameraHidden_ = false;
    painter_->SetClip(nullptr);
}

const Palette& SdlBackend::palette() {
    // The flag is set before the load, so a palette that fails is not looked for again at each
    // sprite.
    if (!paletteTried_) {
        paletteTried_ = true;
        palette_ = eng::Resources::LoadRequired<Palette>(kPalettePath);
    }
    static const Palette kDefaults;  // constant: the colours of a palette that failed to load
    return palette_ ? *palette_.Get() : kDefaults;
}

// Without a matching side the body takes the sprite's colour and the trim a shade of it. With one,
// the side's colours replace both and only the alpha of `fill` counts: a side colour of alpha 1 on
// a sprite at 0.4 is painted at 0.4, so units still fade.
FigureInks SdlBackend::InksFor(const Color& fill, int layer) {
    const Palette& p = palette();
    FigureInks inks{fill, Shade(fill, 0.5f), p.skin, p.metal, p.wood, p.dark, p.flash};
    if (const Palette::Side* side = p.SideOfLayer(layer)) {
        inks.body = side->body.WithAlpha(side->body.a * fill.a);
        inks.trim = side->trim.WithAlpha(side->trim.a * fill.a);
    }
    return inks;
}

// Sprites are painted in the order of the calls and do not pass through world_, so they lie under
// the meshes that the same camera queues.
void SdlBackend::DrawSprite(const eng::Camera& camera, const eng::SpriteRenderer& r) {
    const eng::Sprite* sprite = r.sprite.Get();
    if (sprite == nullptr || cameraHidden_) return;
    const Color fill = r.drawColor();
    if (fill.a <= 0.f) return;
    const eng::Transform& t = r.transform();
    // Gathered over the three calls of `place` below: through a perspective camera, one point at
    // or behind the eye drops the whole sprite, because its projection would be meaningless.
    bool visible = true;
    auto place = [&](float x, float y) {
        const Vector3 s = camera.WorldToScreenPoint(t.TransformPoint({x, y, 0.f}));
        visible = visible && (camera.orthographic || s.z > 0.f);
        const Point p = ToOutput({s.x, s.y});
        return SDL_FPoint{p.x, p.y};
    };
    // The object's own plane on the output: exact for an orthographic camera, and near enough
    // through a perspective one for the few sprites it sees.
    ShapeFrame local{place(0.f, 0.f), {}, {}};
    const SDL_FPoint ex = place(1.f, 0.f), ey = place(0.f, 1.f);
    if (!visible) return;
    // The projected points become axes, the pixels covered by one local unit. With the origin at
    // (100, 100) and ex at (150, 100), ux is (50, 0). Rotation and scale of the object are thereby
    // included.
    local.ux = {ex.x - local.origin.x, ex.y - local.origin.y};
    local.uy = {ey.x - local.origin.x, ey.y - local.origin.y};
    // Turning an axis round mirrors the drawing about the object's origin, not about the middle of
    // the sprite.
    if (r.flipX) local.ux = {-local.ux.x, -local.ux.y};
    if (r.flipY) local.uy = {-local.uy.x, -local.uy.y};

    const eng::GameObject& go = r.gameObject();
    eng::SkeletonAnimation* skeleton = PlayingSkeleton(go);
    FigureMotion motion;
    if (skeleton != nullptr) motion = FigureMotionOf(skeleton->state());

    if (sprite->shape == eng::SpriteShape::Figure) {
        // A playing skeleton gives the parts in their present pose; otherwise they come from the
        // sprite's skeleton data.
        if (skeleton != nullptr && skeleton->skeleton() != nullptr) FigurePartsOf(*skeleton->skeleton(), parts_);
        else FigurePartsFromData(*sprite);
        // A little taller than the unit's box, so that a crowd on the lane reads as people.
        PaintFigure(*painter_, local, parts_, InksFor(fill, go.layer), motion, 1.5f);
        return;
    }
    // Other shapes show a hit as a flash and a death as a fade; effects run through their clip.
    Color tinted = fill;
    if (motion.flash > 0.f) {
        // Moves the colour towards white by at most 70% at a flash of 1, so the sprite's own hue
        // still shows: a red of 0.2 becomes 0.2 + 0.8 * 0.7 = 0.76. Alpha is left alone.
        const float k = 0.7f * motion.flash;
        tinted = {fill.r + (1.f - fill.r) * k, fill.g + (1.f - fill.g) * k, fill.b + (1.f - fill.b) * k, fill.a};
    }
    tinted.a *= motion.alpha;
    ShapeMotion sm{skeleton != nullptr ? ClipPhase(skeleton->state()) : 0.f, eng::Time::time()};
    // What stands on a side's layer (a base, a projectile) is outlined in the side's colour.
    if (const Palette::Side* side = palette().SideOfLayer(go.layer)) sm.outline = side->body;
    PaintShape(*painter_, *sprite, local.Sub(0.f, 0.f, sprite->size.x, sprite->size.y), tinted, sm);
}

// Fills parts_, which DrawSprite and PaintImageShape share, so a figure must be painted before the
// next one is worked out. A sprite that names no skeleton, or one that yields no data, falls back
// to kNoBones.
void SdlBackend::FigurePartsFromData(const eng::Sprite& sprite) {
    const eng::SkeletonData* data = nullptr;
    if (!sprite.skeleton.empty()) data = eng::Resources::Load<eng::SkeletonData>(sprite.skeleton).Get();
    static const eng::SkeletonData kNoBones;  // constant: a plain body and head
    FigurePartsOf(data != nullptr ? *data : kNoBones, parts_);
}

void SdlBackend::DrawMesh(const eng::Camera& camera, const eng::Renderer& r) {
    if (cameraHidden_) return;
    const eng::Transform& cam = camera.transform();
    // Depth is measured along the view direction, not as the distance to the eye, and from the
    // middle of the bounds: one value stands for the whole mesh when PaintWorld sorts.
    const float depth = Vector3::Dot(r.bounds().center - cam.position(), cam.forward());
    const eng::RenderSystem& rs = eng::Engine::Current().Get<eng::RenderSystem>();
    // Only a pointer is queued, so the renderer must live until EndCamera. The length of the list
    // serves as the running number that settles ties.
    world_.push_back({&r, nullptr, rs.SortingLayerValue(r.sortingLayerName), r.sortingOrder, depth, world_.size()});
}

void SdlBackend::DrawParticles(const eng::Camera& camera, const eng::ParticleSystem& ps) {
    if (cameraHidden_) return;
    if (camera.orthographic) {
        PaintParticles(camera, ps);
        return;
    }
    // Through a perspective camera particles take their place among the models by depth.
    const eng::Transform& cam = camera.transform();
    const float depth = Vector3::Dot(ps.transform().position() - cam.position(), cam.forward());
    // Layer value 0 and order 0 place the system by depth among models with the same two values;
    // models with other values come wholly before or after it.
    world_.push_back({nullptr, &ps, 0, 0, depth, world_.size()});
}

void SdlBackend::PaintParticles(const eng::Camera& camera, const eng::ParticleSystem& ps) {
    const Vector3 at = ps.transform().position();
    const Vector3 s0 = camera.WorldToScreenPoint(at);
    if (!camera.orthographic && s0.z <= camera.nearClipPlane) return;
    // A point one particle size to the camera's right shows how many pixels that size covers at
    // this depth.
    const Vector3 s1 = camera.WorldToScreenPoint(at + camera.transform().right() * ps.main.startSize);
    const Point c = ToOutput({s0.x, s0.y});
    const Point e = ToOutput({s1.x, s1.y});
    // The limits keep a distant effect visible and a close one from filling the view. A size of 50
    // pixels gives dots of radius 6; at 10 pixels the radius would be 1.2 and is raised to 2.
    const float spread = std::clamp(std::hypot(e.x - c.x, e.y - c.y), 6.f, 80.f);
    // With no particles the loop does not run, so the division by `dots` inside it is not reached.
    const int dots = std::min(ps.particleCount(), 7);
    const float radius = std::clamp(spread * 0.12f, 2.f, 8.f);
    // A golden-angle spiral turning with the system's clock: a few dots that shimmer.
    const float spin = ps.time() * 2.f;
    for (int i = 0; i < dots; ++i) {
        const float a = static_cast<float>(i) * 2.39996323f + spin;
        // The square root spreads the dots evenly over the area instead of crowding the centre. Of
        // 7 dots the first lies at 0.27 of the half spread and the last at 0.96.
        const float d = spread * 0.5f * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(dots));
        painter_->FillDisc({c.x + d * std::cos(a), c.y + d * std::sin(a)}, radius, ps.main.startColor);
    }
}

// There is no depth buffer: what is nearer covers what is farther only because it is painted
// later. Whole objects are sorted by one depth, so two that run through each other are not cut
// where they meet.
void SdlBackend::PaintWorld(const eng::Camera& camera) {
    // Layer and order first, then the farthest first; the walk's order settles ties.
    std::sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        // std::sort may reorder equal items, so without this last comparison objects at the same
        // depth could swap from frame to frame and flicker.
        return a.seq < b.seq;
    });
    const float far = camera.farClipPlane;
    for (const WorldItem& item : world_) {
        // An item is judged by its single depth: it is drawn whole or left out whole at the far
        // plane.
        if (!camera.orthographic && item.depth > far) continue;
        if (item.particles != nullptr) {
            if (item.particles->IsAlive()) PaintParticles(camera, *item.particles);
            continue;
        }
        const eng::Renderer& r = *item.renderer;
        const eng::Material* material = r.sharedMaterial();
        const Color fill = material != nullptr ? material->color : Color::white();
        if (fill.a <= 0.f) continue;
        // Models are painted as plain solids: a sphere as shaded discs, the rest as the box of
        // their local bounds. A renderer of neither kind draws nothing.
        if (const auto* mesh = dynamic_cast<const eng::MeshRenderer*>(&r)) {
            if (mesh->shape == eng::MeshShape::Sphere) PaintSphere(camera, mesh->sphereCenter(), mesh->sphereRadius(), fill);
            else PaintBox(camera, r, mesh->localBounds, fill);
        } else if (const auto* skinned = dynamic_cast<const eng::SkinnedMeshRenderer*>(&r)) {
            PaintBox(camera, r, skinned->localBounds, fill);
        }
    }
    world_.clear();
}

namespace {

// The one light of the world: from above, a little from the left and from the viewer's side.
const Vector3 kLight = Vector3{-0.35f, 0.85f, -0.4f}.normalized();
constexpr float kAmbient = 0.5f;

// Surfaces turned away from the light keep half their colour. A light of 0.35 gives a factor of
// 0.5 + 0.5 * 0.35 = 0.675, and 1 gives the full colour.
Color Shaded(const Color& c, float light) {
    const float k = kAmbient + (1.f - kAmbient) * std::max(light, 0.f);
    return {std::min(c.r * k, 1.f), std::min(c.g * k, 1.f), std::min(c.b * k, 1.f), c.a};
}

// The corners of each face (corner i has bit 0 for x, 1 for y, 2 for z at the box's high side),
// in order round the face.
constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};

}  // namespace

// Paints the faces of a transformed box that look towards the viewer. The box is convex, so these
// faces do not cover each other and need no sorting. An eye inside the box sees only the backs of
// faces, and nothing is drawn.
void SdlBackend::PaintBox(const eng::Camera& camera, const eng::Renderer& r, const eng::Bounds& local, const Color& fill) {
    const eng::Transform& t = r.transform();
    const eng::Transform& cam = camera.transform();
    const Vector3 eye = cam.position();
    const Vector3 forward = cam.forward();
    const float near = camera.nearClipPlane;
    const Vector3 lo = local.min(), hi = local.max();
    Vector3 world[8];
    float z[8];
    bool anyInFront = false;
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` pick the side on each axis, as kFaces expects: corner 5 (binary 101) is
        // high x, low y, high z.
        world[i] = t.TransformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
        z[i] = Vector3::Dot(world[i] - eye, forward);
        anyInFront = anyInFront || camera.orthographic || z[i] > near;
    }
    if (!anyInFront) return;
    const Vector3 middle = t.TransformPoint(local.center);
    for (const auto& face : kFaces) {
        const Vector3 centre = (world[face[0]] + world[face[1]] + world[face[2]] + world[face[3]]) * 0.25f;
        Vector3 normal = Vector3::Cross(world[face[1]] - world[face[0]], world[face[3]] - world[face[0]]);
        if (Vector3::Dot(normal, centre - middle) < 0.f) normal = -normal;  // outwards, whatever the scale's signs
        // Orthographic rays all run along `forward`; perspective ones fan out from the eye, so the
        // direction is taken anew for each face.
        const Vector3 toFace = camera.orthographic ? forward : centre - eye;
        if (Vector3::Dot(normal, toFace) >= 0.f) continue;  // it turns away
        // Clipped at the near plane: the part behind it would project through the eye, mirrored.
        Vector3 poly[8];
        // One plane cuts a four-sided face into at most five corners, so `poly` has room to spare.
        int n = 0;
        for (int k = 0; k < 4; ++k) {
            const int a = face[k], b = face[(k + 1) % 4];
            const bool ina = camera.orthographic || z[a] > near;
            const bool inb = camera.orthographic || z[b] > near;
            if (ina) poly[n++] = world[a];
            // The edge crosses the plane here. With z 0.5 at a, 2.5 at b and a near plane of 1,
            // the fraction is 0.5 / 2 = 0.25 of the way to b. The ends lie on different sides of
            // the plane, so the divisor is not zero.
            if (ina != inb) poly[n++] = world[a] + (world[b] - world[a]) * ((near - z[a]) / (z[b] - z[a]));
        }
        // The face lies wholly behind the near plane.
        if (n < 3) continue;
        fan_.clear();
        for (int k = 0; k < n; ++k) {
            const Vector3 s = camera.WorldToScreenPoint(poly[k]);
            const Point p = ToOutput({s.x, s.y});
            fan_.push_back({p.x, p.y});
        }
        // The clipped face is still convex, so a fan from its first corner fills it. The cross
        // product's length grows with the face, so it is normalized for the light; a face without
        // area has a zero normal and was dropped by the test above.
        painter_->FillFan(fan_, Shaded(fill, Vector3::Dot(normal.normalized(), kLight)));
    }
}

void SdlBackend::PaintSphere(const eng::Camera& camera, const Vector3& centre, float radius, const Color& fill) {
    const eng::Transform& cam = camera.transform();
    const float depth = Vector3::Dot(centre - cam.position(), cam.forward());
    // A sphere that reaches the near plane is left out whole: unlike a box face, a disc cannot be
    // clipped there.
    if (!camera.orthographic && depth - radius <= camera.nearClipPlane) return;
    const Vector3 s0 = camera.WorldToScreenPoint(centre);
    // The projected distance to a point one radius to the camera's right serves as the disc's
    // radius in pixels.
    const Vector3 s1 = camera.WorldToScreenPoint(centre + cam.right() * radius);
    const Point c = ToOutput({s0.x, s0.y});
    const Point e = ToOutput({s1.x, s1.y});
    const float r = std::hypot(e.x - c.x, e.y - c.y);
    if (r < 0.3f) return;
    painter_->FillDisc({c.x, c.y}, r, Shaded(fill, 0.35f));
    // The side the light falls on.
    painter_->FillDisc({c.x - r * 0.25f, c.y - r * 0.3f}, r * 0.55f, Shaded(fill, 1.f));
}

// Judged by the middle of the rectangle, so a graphic is shown or hidden whole. With no camera at
// all, or an orthographic one, it counts as in front.
bool SdlBackend::InFrontOfCamera(const eng::Canvas& root, const eng::RectTransform& rect) const {
    const eng::Camera* camera = root.worldCamera ? root.worldCamera.Get() : eng::Camera::main();
    if (camera == nullptr || camera->orthographic) return true;
    const eng::Transform& cam = camera->transform();
    const eng::Rect r = rect.rect();
    const Vector3 centre = rect.TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.f});
    const float z = Vector3::Dot(centre - cam.position(), cam.forward());
    return z > camera->nearClipPlane && z < camera->farClipPlane;
}

// ---- the UI tree ----------------------------------------------------------------------------

float SdlBackend::ShiftInside(const eng::Canvas& root) {
    // A canvas's graphics come one after another in the draw list: worked out once for them.
    if (shiftCanvas_ == &root) return shift_;
    float dx = 0.f;
    if (const auto* rt = dynamic_cast<const eng::RectTransform*>(&root.transform())) {
        const eng::Rect r = rt->rect();
        // The bounds start inside out, so the first corner sets both; the two opposite corners may
        // then come in either order.
        float x0 = 1e30f, x1 = -1e30f;
        for (const Vector2 corner : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMax(), r.yMax()}}) {
            const float x = ToOutput(root.WorldToScreen(rt->TransformPoint({corner.x, corner.y, 0.f}))).x;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
        }
        // On 800 pixels, a canvas from -30 to 170 moves by 30 and one from 700 to 820 by -20. One
        // from 0 to 1000 does not fit and moves by -100, hanging over by 100 on both sides.
        const float width = static_cast<float>(outW_);
        // Wider than the screen: centred; else moved in by what hangs over an edge.
        if (x1 - x0 >= width) dx = (width - x0 - x1) * 0.5f;
        else if (x0 < 0.f) dx = -x0;
        else if (x1 > width) dx = width - x1;
    }
    shiftCanvas_ = &root;
    shift_ = dx;
    return dx;
}

void SdlBackend::DrawUI() {
    eng::Canvas::ForceUpdateCanvases();
    // The shift is remembered by the canvas's address, so it must be forgotten here: the canvas or
    // the camera may have moved since the last frame.
    shiftCanvas_ = nullptr;
    for (const eng::UiDrawItem& item : eng::CanvasSystem::Get().DrawList()) {
        if (!item.visible) continue;
        eng::Graphic* g = item.graphic;
        const eng::RectTransform* rt = g->rectTransform();
        const eng::Canvas* root = item.canvas != nullptr ? item.canvas->rootCanvas() : nullptr;
        if (rt == nullptr || root == nullptr) continue;
        Color color = g->color() * g->tint();
        color.a *= item.alpha;
        if (root->renderMode() == eng::RenderMode::WorldSpace && !InFrontOfCamera(*root, *rt)) continue;

        bool empty = false;
        // Set anew for each item, because the clip of the item before it would otherwise still
        // hold.
        if (item.clipped) ClipTo(item.clip, empty);
        else painter_->SetClip(nullptr);
        if (empty) continue;

        const float shift = root->renderMode() == eng::RenderMode::WorldSpace ? ShiftInside(*root) : 0.f;
        // Local points of the rectangle (relative to its pivot) in output pixels.
        auto place = [&](float x, float y) {
            const Point p = ToOutput(root->WorldToScreen(rt->TransformPoint({x, y, 0.f})));
            return SDL_FPoint{p.x + shift, p.y};
        };

        if (auto* text = dynamic_cast<const eng::Text*>(g)) {
            const eng::Rect r = rt->rect();
            // Opposite corners are sorted by min and abs, so a rectangle mirrored by its scale
            // still gives a proper box. The text itself is laid out upright in that box.
            const SDL_FPoint tl = place(r.xMin(), r.yMax()), br = place(r.xMax(), r.yMin());
            const float w = std::abs(br.x - tl.x), h = std::abs(br.y - tl.y);
            const float left = std::min(tl.x, br.x), top = std::min(tl.y, br.y);
            // Layout units to pixels, read off the rectangle itself so that any canvas works.
            const float unit = r.height != 0.f ? h / std::abs(r.height) : root->scaleFactor();
            const int size = text->appliedFontSize();
            if (size <= 0 || text->text().empty() || color.a <= 0.f) continue;
            const FontFace face = FaceOf(text->fontStyle());
            std::vector<std::string> lines = text->lines();
            // A rectangle 40 units high that covers 80 pixels has a unit of 2, so a font size of
            // 14 becomes 28 pixels.
            float px = static_cast<float>(size) * unit;
            // The engine lays out with fixed metrics; a real glyph run may be wider: shrink
            // rather than spill out of a button.
            if (text->horizontalOverflow() == eng::HorizontalWrapMode::Wrap && w > 0.f) {
                float widest = 0.f;
                const int trial = static_cast<int>(std::lround(px));
                for (const std::string& l : lines) widest = std::max(widest, painter_->MeasureText(l, trial, face).x);
                if (widest > w) px *= std::max(0.6f, w / widest);
            }
            const int pixelSize = std::max(1, static_cast<int>(std::lround(px)));
            // Taken from the font size before shrinking, so the lines keep the spacing of the
            // layout when the glyphs get smaller.
            const float lineHeight = eng::Text::kLineHeight * static_cast<float>(size) * text->lineSpacing() * unit;
            if (text->verticalOverflow() == eng::VerticalWrapMode::Truncate && lineHeight > 0.f) {
                // The 0.01 saves a line that rounding would lose: 2.995 line heights count as
                // three. One line stays even in a box too low for it.
                const size_t fit = std::max<size_t>(1, static_cast<size_t>(h / lineHeight + 0.01f));
                if (lines.size() > fit) lines.resize(fit);
            }
            // The alignment counts three columns within three rows: 5 gives column 2 and row 1,
            // the right edge at middle height.
            const int anchor = static_cast<int>(text->alignment());
            const int column = anchor % 3, row = anchor / 3;
            const float block = lineHeight * static_cast<float>(lines.size());
            // A block taller than the box makes the difference negative, so middle and bottom rows
            // then start above the box.
            float y = top + (row == 0 ? 0.f : row == 1 ? (h - block) * 0.5f : h - block);
            const float glyphHeight = static_cast<float>(painter_->LineHeight(pixelSize, face));
            for (const std::string& line : lines) {
                const float lw = painter_->MeasureText(line, pixelSize, face).x;
                const float x = left + (column == 0 ? 0.f : column == 1 ? (w - lw) * 0.5f : w - lw);
                // The font's own line height may differ from the layout's; half the difference
                // centres the glyphs. With 24 against 20 the text moves down by 2.
                painter_->DrawText(line, x, y + (lineHeight - glyphHeight) * 0.5f, pixelSize, color, face);
                y += lineHeight;
            }
            continue;
        }

        if (auto* image = dynamic_cast<const eng::Image*>(g)) {
            if (const eng::Sprite* s = image->overrideSprite().Get()) color = color * s->color;
            if (color.a <= 0.f) continue;
            const eng::Rect r = image->drawRect();
            if (image->type() == eng::Image::Type::Filled) {
                // The fan comes back in fractions of the image's rectangle and is stretched over
                // it below. This case is tested before the sprite's shape, so a filled image is
                // painted as a plain coloured area.
                FillFan(image->fillMethod(), image->fillOrigin(), image->fillClockwise(), image->fillAmount(),
                        unitFan_);
                fan_.clear();
                for (Vector2 u : unitFan_) fan_.push_back(place(r.x + u.x * r.width, r.y + u.y * r.height));
                painter_->FillFan(fan_, color);
            } else if (const eng::Sprite* s = image->overrideSprite().Get(); s != nullptr && s->shape != eng::SpriteShape::Rect) {
                PaintImageShape(*s, r, place, color);
            } else {
                SDL_FPoint q[4] = {place(r.xMin(), r.yMax()), place(r.xMax(), r.yMax()), place(r.xMax(), r.yMin()),
                                   place(r.xMin(), r.yMin())};
                painter_->FillQuad(q, color);
            }
            continue;
        }

        const eng::Rect r = rt->rect();
        SDL_FPoint q[4] = {place(r.xMin(), r.yMax()), place(r.xMax(), r.yMax()), place(r.xMax(), r.yMin()),
                           place(r.xMin(), r.yMin())};
        if (auto* raw = dynamic_cast<const eng::RawImage*>(g); raw != nullptr && raw->texture()) {
            painter_->DrawPicture(*raw->texture().Get(), raw->uvRect(), q, color);
            continue;
        }
        // Reached by a raw image without a texture and by other kinds of graphic: both show as a
        // plain rectangle in their colour.
        painter_->FillQuad(q, color);
    }
    painter_->SetClip(nullptr);
}

template <class Place>
void SdlBackend::PaintImageShape(const eng::Sprite& sprite, const eng::Rect& r, const Place& place, const Color& color) {
    const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
    float w = r.width, h = r.height;
    // Panels stretch to their rectangle; a picture of a thing keeps its sprite's proportions.
    const bool stretches = sprite.shape == eng::SpriteShape::Rounded || sprite.shape == eng::SpriteShape::Card ||
                           sprite.shape == eng::SpriteShape::Backdrop || sprite.shape == eng::SpriteShape::Graveyard;
    if (!stretches && sprite.size.x > 0.f && sprite.size.y > 0.f && w > 0.f && h > 0.f) {
        // A sprite of 2 x 1 in a rectangle of 100 x 100 has an aspect of 2: the width stays 100
        // and the height becomes 50, centred on (cx, cy).
        const float aspect = sprite.size.x / sprite.size.y;
        if (w / h > aspect) w = h * aspect;
        else h = w / aspect;
    }
    // The frame has its origin in the middle, and its axes span the full width and height of the
    // box, not half of them.
    const SDL_FPoint o = place(cx, cy), ex = place(cx + w, cy), ey = place(cx, cy + h);
    const ShapeFrame box{o, {ex.x - o.x, ex.y - o.y}, {ey.x - o.x, ey.y - o.y}};
    if (sprite.shape == eng::SpriteShape::Figure) {
        FigurePartsFromData(sprite);
        // PaintFigure takes axes of one local unit, as DrawSprite gives it, while `box` spans the
        // whole sprite. Dividing by the size converts them: in a sprite 2 units high, one unit is
        // half the box. A size of zero leaves the axis as it is.
        const float sx = sprite.size.x > 0.f ? 1.f / sprite.size.x : 1.f, sy = sprite.size.y > 0.f ? 1.f / sprite.size.y : 1.f;
        PaintFigure(*painter_, box.Sub(0.f, 0.f, sx, sy), parts_, InksFor(color, -1), {});
        return;
    }
    PaintShape(*painter_, sprite, box, color, {0.f, eng::Time::unscaledTime()});
}

void SdlBackend::EndFrame() {
    painter_->SetClip(nullptr);
    ++frames_;
    // The request holds for one frame and is met before presenting, because SDL does not promise
    // the back buffer's content afterwards. If reading fails, captured_ is left an empty picture.
    if (capture_) {
        capture_ = false;
        captured_ = ReadPixels();
    }
    if (window_ != nullptr) SDL_RenderPresent(renderer_);
}

}  // namespace gorran::window
