#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/window/Picture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderBackend.h"

struct SDL_FPoint;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace gorran::window {

class Painter;

// Draws the engine's frames with SDL2, as a person needs to see them to play: the world
// through each camera (sprites as filled boxes in their colour and size, a notch in the
// top-front corner showing the flip, their name in small text when it fits; skeletons with the
// name of their current animation; meshes as boxes; particle systems as a few dots), then the
// UI tree (images with colour, alpha and fill, texts in DejaVu Sans, masks clipping, canvas
// groups fading), then the immediate-mode GUI.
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
    void DrawLabel(const std::string& text, float centreX, float top, float maxWidth, float maxHeight,
                   const eng::Color& fill);
    [[nodiscard]] int LabelSize() const;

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
};

}  // namespace gorran::window
