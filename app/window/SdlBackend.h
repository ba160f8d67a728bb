#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/window/Figure.h"
#include "app/window/Palette.h"
#include "app/window/Picture.h"
#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderBackend.h"

namespace eng {
class Canvas;
class RectTransform;
struct Sprite;
}  // namespace eng

struct SDL_FPoint;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace gorran::window {

class Painter;

// Draws the engine's frames with SDL2, as a person needs to see them to play: the world
// through each camera (each sprite as the shape its asset names, in its box, mirrored with its
// object or its flip; a sprite of shape "figure" on an object with a skeleton as the figure of
// that skeleton's bones, in the colours of its layer's side from the palette, its clips shown
// as motion; what stands on a side's layer outlined in the side's colour; an effect's shape
// run through its clip; particle systems as a few dots), then the UI tree (images with colour,
// alpha and fill, their sprite's shape kept in proportion inside the rectangle; texts in
// DejaVu Sans, masks clipping, canvas groups fading, world-space canvases only where they
// stand in front of their camera, moved in whole where one hangs over the screen's side),
// then the immediate-mode GUI. No name of a sprite or an animation is ever written.
//
// Models are solids, through the camera's WorldToScreenPoint: a box is drawn from its eight
// oriented corners, each face that turns towards the camera flat-shaded by one fixed light; a
// sphere is a disc. A camera's models (and, through a perspective camera, its particles) are
// painted back to front by their distance along the view, after their sorting layer and order
// (so a ground laid out on a lower order stays under what stands on it), and each face is
// clipped at the near plane, so a track that runs past the camera is cut, not flipped.
//
// Engine screen points (pixels from the bottom-left) map onto the renderer's whole output;
// the window keeps the screen at its own size (Screen::SetResolution), so the map is 1:1
// except for the frame in which a resize arrives.
class SdlBackend final : public eng::RenderBackend {
public:
    // Draws into a width x height picture in memory with SDL's software renderer: needs no
    // display at all. Null with `error` set on failure.
    static std::unique_ptr<SdlBackend> CreateOffscreen(int width, int height, std::string& error);
    // Draws into the window (which it takes over and destroys with itself), with the best
    // renderer SDL has for it. Null with `error` set on failure (the window is destroyed).
    static std::unique_ptr<SdlBackend> CreateForWindow(SDL_Window* window, std::string& error);
    ~SdlBackend() override;

    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
    [[nodiscard]] const std::string& rendererName() const { return rendererName_; }
    [[nodiscard]] int framesDrawn() const { return frames_; }
    // The renderer's output size in pixels.
    [[nodiscard]] int outputWidth() const;
    [[nodiscard]] int outputHeight() const;

    // What is on the renderer's target now: an offscreen backend's last frame. A window's
    // buffer is undefined after it is shown, so read a window's frame with CaptureNextFrame.
    [[nodiscard]] Picture ReadPixels() const;
    // The next frame drawn is copied into captured() before it is shown.
    void CaptureNextFrame() { capture_ = true; }
    [[nodiscard]] const Picture& captured() const { return captured_; }

protected:
    void BeginFrame() override;
    void BeginCamera(const eng::Camera& camera) override;
    void DrawSprite(const eng::Camera& camera, const eng::SpriteRenderer& sprite) override;
    void DrawMesh(const eng::Camera& camera, const eng::Renderer& renderer) override;
    void DrawParticles(const eng::Camera& camera, const eng::ParticleSystem& system) override;
    void EndCamera(const eng::Camera& camera) override;
    void DrawUI() override;
    void DrawGUI(const std::vector<eng::GUICall>& calls) override;
    void EndFrame() override;

private:
    SdlBackend(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);

    struct Point {
        float x, y;
    };
    // An engine screen point in renderer pixels.
    [[nodiscard]] Point ToOutput(eng::Vector2 screen) const;
    // The screen rectangle in renderer pixels, rounded out to whole pixels.
    void ClipTo(const eng::Rect& screenRect, bool& empty);
    // The content's palette, read at the first use (its defaults when it cannot be read).
    [[nodiscard]] const Palette& palette();
    // A figure's colours: its side's where its layer has one, else its sprite's fill.
    [[nodiscard]] FigureInks InksFor(const eng::Color& fill, int layer);
    // parts_ from the skeleton the sprite names; a plain body and head when it names none.
    void FigurePartsFromData(const eng::Sprite& sprite);
    // A menu image's sprite drawn as its shape inside the rectangle `r` (local units, placed
    // on the output by `place`).
    template <class Place>
    void PaintImageShape(const eng::Sprite& sprite, const eng::Rect& r, const Place& place, const eng::Color& color);

    // One model or particle system of the camera being drawn, waiting for its turn.
    struct WorldItem {
        const eng::Renderer* renderer = nullptr;
        const eng::ParticleSystem* particles = nullptr;
        int layer = 0;
        int order = 0;
        float depth = 0.f;  // of the centre, along the view
        size_t seq = 0;     // the walk's order, for ties
    };
    void PaintWorld(const eng::Camera& camera);
    void PaintBox(const eng::Camera& camera, const eng::Renderer& renderer, const eng::Bounds& local, const eng::Color& fill);
    void PaintSphere(const eng::Camera& camera, const eng::Vector3& centre, float radius, const eng::Color& fill);
    void PaintParticles(const eng::Camera& camera, const eng::ParticleSystem& system);
    // How far a world-space canvas is moved sideways so that it lies wholly on the screen (a
    // base's health at the screen's edge): 0 for one that does.
    [[nodiscard]] float ShiftInside(const eng::Canvas& root);
    // Whether a world-space canvas's graphic stands in front of the camera it is seen through.
    [[nodiscard]] bool InFrontOfCamera(const eng::Canvas& root, const eng::RectTransform& rect) const;

    SDL_Window* window_ = nullptr;    // owned
    SDL_Surface* surface_ = nullptr;  // owned (offscreen)
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    std::string rendererName_;
    int frames_ = 0;
    bool capture_ = false;
    Picture captured_;

    // This frame's mapping from screen points to output pixels.
    float screenHeight_ = 1.f;
    float scaleX_ = 1.f, scaleY_ = 1.f;
    int outW_ = 1, outH_ = 1;
    int camerasThisFrame_ = 0;
    bool cameraHidden_ = false;  // the current camera's rectangle is empty
    std::vector<eng::Vector2> unitFan_;  // scratch
    std::vector<SDL_FPoint> fan_;        // scratch
    std::vector<WorldItem> world_;       // the camera's models, collected until EndCamera
    std::vector<FigurePart> parts_;      // scratch
    const eng::Canvas* shiftCanvas_ = nullptr;  // the world-space canvas shift_ was worked out for
    float shift_ = 0.f;
    eng::Ref<Palette> palette_;
    bool paletteTried_ = false;
};

}  // namespace gorran::window
