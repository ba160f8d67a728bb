/*
 * Draws shapes, pictures and text through an SDL renderer. Text textures, open fonts and uploaded
 * pictures are cached, each entry stamped with the frame that last used it; NextFrame advances
 * that count and from time to time evicts stale entries, so it must be called once a frame.
 * DrawText asks TextureFor for a rendered string, which asks FontFor for a font, which has
 * HasFonts locate the files on first use. When no font can be had, text is skipped while shapes
 * and pictures still draw.
 */
#include "app/window/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace gorran::window {
namespace {

// Out-of-range channels are clamped before scaling, since the cast would wrap them; 0.5 becomes
// 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_Color ToSdl(const eng::Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

const char* FileName(FontFace face) {
    switch (face) {
        case FontFace::Bold: return "DejaVuSans-Bold.ttf";
        case FontFace::Italic: return "DejaVuSans-Oblique.ttf";
        case FontFace::BoldItalic: return "DejaVuSans-BoldOblique.ttf";
        case FontFace::Regular: break;
    }
    return "DejaVuSans.ttf";
}

}  // namespace

// The first directory holding the file wins, and the one from the environment is tried first. The
// fallback recurses at most once, because the regular face returns an empty string when it is not
// found.
std::string FontPath(FontFace face) {
    std::vector<std::string> dirs;
    if (const char* own = std::getenv("GORRAN_FONT_DIR"); own != nullptr && *own != '\0') dirs.emplace_back(own);
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    dirs.emplace_back("/usr/share/fonts/dejavu");
    dirs.emplace_back("/usr/share/fonts/TTF");
    std::error_code ec;
    for (const std::string& dir : dirs) {
        const std::filesystem::path p = std::filesystem::path(dir) / FileName(face);
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    // A missing styled face falls back to the regular one.
    return face == FontFace::Regular ? std::string() : FontPath(FontFace::Regular);
}

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) eng::Debug::LogError(std::string("Window: cannot start the font library: ") + TTF_GetError());
}

// Fonts are closed before TTF_Quit, which ends the library they belong to. The renderer is not
// owned here and must outlive the painter, as destroying it would free these textures first.
Painter::~Painter() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f.font);
    for (auto& [key, p] : pictures_) SDL_DestroyTexture(p.texture);
    if (ttfReady_) TTF_Quit();
}

void Painter::NextFrame() {
    ++frame_;
    // The caches are scanned every 60 frames rather than each frame, so an entry may outlive
    // kKeepFrames by up to 59 frames.
    if (frame_ % 60 == 0) Evict();
}

void Painter::Evict() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
    // A font is stamped only by FontFor, which drawing an already cached text does not reach. It
    // can therefore be closed while its texts live on; their textures do not need it, and FontFor
    // opens it again on demand.
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

void Painter::Clear(const eng::Color& c) {
    const SDL_Color s = ToSdl(c);
    // The alpha is forced to 255, so the background is opaque whatever the colour's own alpha.
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer_);
}

void Painter::SetClip(const SDL_Rect* rect) { SDL_RenderSetClipRect(renderer_, rect); }

void Painter::FillRect(const SDL_FRect& rect, const eng::Color& c) {
    if (c.a <= 0.f || rect.w <= 0.f || rect.h <= 0.f) return;
    const SDL_Color s = ToSdl(c);
    // Opaque fills skip blending: the software renderer fills them several times faster.
    SDL_SetRenderDrawBlendMode(renderer_, s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

void Painter::OutlineRect(const SDL_FRect& rect, const eng::Color& c) {
    if (c.a <= 0.f) return;
    const SDL_Color s = ToSdl(c);
    // The blend mode is set again here because an opaque fill leaves it at none.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderDrawRectF(renderer_, &rect);
}

// Splits the fan into separate triangles around the first point: four points give (0, 1, 2) and
// (0, 2, 3). The colour travels in the vertices, but without a texture the blend mode is still the
// renderer's draw mode. vertices_ is reused between calls to avoid allocating each time.
void Painter::FillFan(std::span<const SDL_FPoint> points, const eng::Color& c) {
    if (c.a <= 0.f || points.size() < 3) return;
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawBlendMode(renderer_, s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    vertices_.clear();
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        for (const SDL_FPoint& p : {points[0], points[i], points[i + 1]}) vertices_.push_back({p, s, {0.f, 0.f}});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void Painter::FillQuad(const SDL_FPoint (&q)[4], const eng::Color& c) {
    // An upright rectangle (the usual case) goes through the exact rectangle fill.
    const bool upright = (q[0].x == q[3].x && q[1].x == q[2].x && q[0].y == q[1].y && q[2].y == q[3].y) ||
                         (q[0].y == q[3].y && q[1].y == q[2].y && q[0].x == q[1].x && q[2].x == q[3].x);
    // The test covers quads whose first side is horizontal or vertical. It compares exactly, so a
    // slightly turned quad goes to FillFan. Corners 0 and 2 are opposite, so the first three hold
    // both extremes.
    if (upright) {
        const float x0 = std::min({q[0].x, q[1].x, q[2].x}), x1 = std::max({q[0].x, q[1].x, q[2].x});
        const float y0 = std::min({q[0].y, q[1].y, q[2].y}), y1 = std::max({q[0].y, q[1].y, q[2].y});
        FillRect({x0, y0, x1 - x0, y1 - y0}, c);
        return;
    }
    FillFan(q, c);
}

// Corner q[0] takes the top left of the `uv` region, and q[1] to q[3] follow clockwise round the
// picture.
void Painter::DrawPicture(const eng::Texture2D& texture, const eng::Rect& uv, const SDL_FPoint (&q)[4],
                          const eng::Color& tint) {
    const int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0 || tint.a <= 0.f) return;
    // Looking up an unknown id creates an empty entry, which the null check below fills. A changed
    // size needs a new texture, as an SDL texture cannot be resized.
    CachedPicture& p = pictures_[texture.InstanceId()];
    if (p.texture == nullptr || p.width != w || p.height != h) {
        if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
        p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        p.width = w;
        p.height = h;
        if (p.texture == nullptr) {
            // The entry is removed so that no null texture stays cached, and the next draw tries
            // again. `p` refers into the map and is invalid from here on.
            pictures_.erase(texture.InstanceId());
            return;
        }
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    }
    p.lastUsed = frame_;
    // The pixels may change under the same texture (a download landing): upload at each draw.
    SDL_UpdateTexture(p.texture, nullptr, texture.pixels().data(), w * 4);
    const SDL_Color s = ToSdl(tint);
    const float u0 = uv.x, u1 = uv.x + uv.width;
    // With uv.y = 0 and height 0.25, the bottom quarter, v runs from 0.75 to 1.
    const float v0 = 1.f - (uv.y + uv.height), v1 = 1.f - uv.y;  // texture rows run from the top
    const SDL_Vertex v[4] = {{q[0], s, {u0, v0}}, {q[1], s, {u1, v0}}, {q[2], s, {u1, v1}}, {q[3], s, {u0, v1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, p.texture, v, 4, indices, 6);
}

void Painter::FillDisc(SDL_FPoint centre, float radius, const eng::Color& c) {
    constexpr int kSides = 10;
    // The centre plus eleven rim points: the last repeats the first, at 360 degrees, to close the
    // disc.
    SDL_FPoint fan[kSides + 2] = {centre};
    for (int i = 0; i <= kSides; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / kSides;
        fan[i + 1] = {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
    }
    FillFan(fan, c);
}

// Looks for the files on the first call only. A filled fontPaths_[0] marks the search as done, and
// fontsMissing_ makes a failure final, so neither the search nor the log message is repeated every
// frame.
bool Painter::HasFonts() {
    if (!ttfReady_ || fontsMissing_) return false;
    if (fontPaths_[0].empty()) {
        for (int f = 0; f < 4; ++f) fontPaths_[f] = FontPath(static_cast<FontFace>(f));
        if (fontPaths_[0].empty()) {
            fontsMissing_ = true;
            eng::Debug::LogError("Window: no DejaVu Sans font found (install fonts-dejavu-core): texts are not drawn");
            return false;
        }
    }
    return true;
}

TTF_Font* Painter::FontFor(int pixelSize, FontFace face) {
    if (!HasFonts()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // Four keys per size, one for each face: size 16 uses 64 to 67.
    const int key = pixelSize * 4 + static_cast<int>(face);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        TTF_Font* font = TTF_OpenFont(fontPaths_[static_cast<int>(face)].c_str(), pixelSize);
        if (font == nullptr) {
            // One font that fails to open stops all later font lookups, for every size and face.
            // Texts already in the cache can still be drawn until they are evicted.
            fontsMissing_ = true;
            eng::Debug::LogError(std::string("Window: cannot open the font: ") + TTF_GetError() +
                                 ": texts are not drawn");
            return nullptr;
        }
        it = fonts_.emplace(key, CachedFont{font, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.font;
}

// Returns the cached texture for this text, size and face, rendering it on first use, or null when
// the text is empty or rendering fails. The result belongs to the cache and must not be kept past
// the eviction of its entry. The size should arrive already clamped, or one font size would be
// cached under several keys.
const Painter::CachedText* Painter::TextureFor(std::string_view text, int pixelSize, FontFace face) {
    if (text.empty()) return nullptr;
    key_.assign(text);
    // The separator keeps the text apart from the number: without it "a1" with 64 and "a" with 164
    // would share a key.
    key_ += '\x1f';
    key_ += std::to_string(pixelSize * 4 + static_cast<int>(face));
    auto it = texts_.find(key_);
    if (it == texts_.end()) {
        TTF_Font* font = FontFor(pixelSize, face);
        if (font == nullptr) return nullptr;
        // Drawn white once; the colour is applied at each draw.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
        if (surface == nullptr) return nullptr;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        // The size is read before the surface holding it is freed.
        const int w = surface->w, h = surface->h;
        SDL_FreeSurface(surface);
        if (texture == nullptr) return nullptr;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        it = texts_.emplace(key_, CachedText{texture, w, h, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

// Measures without rendering or caching a texture. FontFor clamps the size just as DrawText does,
// so the result matches what is drawn; an empty text or a missing font measures zero.
eng::Vector2 Painter::MeasureText(std::string_view text, int pixelSize, FontFace face) {
    TTF_Font* font = FontFor(pixelSize, face);
    if (font == nullptr || text.empty()) return {};
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

int Painter::LineHeight(int pixelSize, FontFace face) {
    TTF_Font* font = FontFor(pixelSize, face);
    return font != nullptr ? TTF_FontLineSkip(font) : 0;
}

void Painter::DrawText(std::string_view text, float x, float y, int pixelSize, const eng::Color& c, FontFace face) {
    if (c.a <= 0.f) return;
    const CachedText* t = TextureFor(text, std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize), face);
    if (t == nullptr) return;
    const SDL_Color s = ToSdl(c);
    // Multiplying the white glyphs by the colour gives the colour itself. It is set at every draw
    // because texts that differ only in colour share one texture.
    SDL_SetTextureColorMod(t->texture, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(t->texture, s.a);
    // Rounding to whole pixels and keeping the texture's own size copies the glyphs one to one, so
    // they are not blurred by resampling.
    const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(t->width), static_cast<float>(t->height)};
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

}  // namespace gorran::window
