#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/math/Vector2.h"

namespace gorran::window {

enum class FontFace { Regular, Bold, Italic, BoldItalic };

// Drawing primitives over one SDL renderer, in the renderer's pixels (origin top-left, y
// down): filled shapes with alpha blending, and text in DejaVu Sans at any pixel size. Rendered
// texts and opened font sizes are cached and dropped once unused for a few seconds, so a
// counter that changes every frame costs one small texture per value shown, not a leak.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
    // Counts frames for the caches; call once per frame.
    void NextFrame();

    void Clear(const eng::Color& c);
    // Null: no clipping.
    void SetClip(const SDL_Rect* rect);
    void FillRect(const SDL_FRect& rect, const eng::Color& c);
    // A triangle fan: points[0] is the centre.
    void FillFan(std::span<const SDL_FPoint> points, const eng::Color& c);
    void FillQuad(const SDL_FPoint (&corners)[4], const eng::Color& c);
    void FillDisc(SDL_FPoint centre, float radius, const eng::Color& c);
    void OutlineRect(const SDL_FRect& rect, const eng::Color& c);
    // The `uv` part of a texture (fractions from its bottom-left) stretched over the quad
    // (top-left, top-right, bottom-right, bottom-left), tinted.
    void DrawPicture(const eng::Texture2D& texture, const eng::Rect& uv, const SDL_FPoint (&quad)[4],
                     const eng::Color& tint);

    // False (once, with an error in the log) when the font files cannot be opened: texts are
    // then left out and everything else still draws.
    [[nodiscard]] bool HasFonts();
    // Pixel size of the text on one line; (0, 0) without fonts.
    [[nodiscard]] eng::Vector2 MeasureText(std::string_view text, int pixelSize, FontFace face = FontFace::Regular);
    // The height of one line at the size (the font's own line height).
    [[nodiscard]] int LineHeight(int pixelSize, FontFace face = FontFace::Regular);
    // One line with its top-left at (x, y).
    void DrawText(std::string_view text, float x, float y, int pixelSize, const eng::Color& c,
                  FontFace face = FontFace::Regular);

    // A buffer for callers that build a fan before filling it (FillFan copies what it is given).
    [[nodiscard]] std::vector<SDL_FPoint>& PointScratch() { return points_; }

    // Cached entries, for tests of the cache's bound.
    [[nodiscard]] size_t cachedTexts() const { return texts_.size(); }

    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 400;
    // Entries unused for this many frames are dropped.
    static constexpr uint64_t kKeepFrames = 180;

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    struct CachedPicture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    struct CachedFont {
        TTF_Font* font = nullptr;
        uint64_t lastUsed = 0;
    };
    TTF_Font* FontFor(int pixelSize, FontFace face);
    const CachedText* TextureFor(std::string_view text, int pixelSize, FontFace face);
    void Evict();

    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    bool fontsMissing_ = false;
    std::string fontPaths_[4];  // by face, found at the first text
    uint64_t frame_ = 0;
    std::unordered_map<int, CachedFont> fonts_;  // key: pixel size * 4 + face
    std::unordered_map<std::string, CachedText> texts_;
    std::unordered_map<uint32_t, CachedPicture> pictures_;  // key: the texture's instance id
    std::vector<SDL_Vertex> vertices_;  // scratch
    std::vector<SDL_FPoint> points_;    // the callers' scratch
    std::string key_;                   // scratch
};

// The DejaVu Sans file for a face, from the system's font folders (fonts-dejavu-core); "" when
// none is found. GORRAN_FONT_DIR names another folder to look in first.
[[nodiscard]] std::string FontPath(FontFace face);

}  // namespace gorran::window
