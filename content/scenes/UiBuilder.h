#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Small builders for the scenes' UI trees. Sizes and positions are in the canvases' reference
// units (a 1080 x 1920 portrait screen). Only buttons and the shields that are meant to swallow a
// tap are pointer targets: panels, labels and icons let the pointer through, so that nothing
// decorative steals a tap from the button under it.
namespace content::ui {

inline constexpr eng::Vector2 kReference{1080.f, 1920.f};

// Where a rectangle sits in its parent: the anchors (fractions of the parent), the pivot, the
// anchored position and the size (sizeDelta: the size itself for point anchors, what is added
// to the anchored span for stretched ones).
struct Place {
    eng::Vector2 anchorMin{0.5f, 0.5f};
    eng::Vector2 anchorMax{0.5f, 0.5f};
    eng::Vector2 pivot{0.5f, 0.5f};
    eng::Vector2 position;
    eng::Vector2 size{100.f, 100.f};
};

// Centred on a point of the parent given as a fraction (0, 0 bottom-left), offset by `position`.
[[nodiscard]] constexpr Place At(eng::Vector2 anchor, eng::Vector2 position, eng::Vector2 size) {
    return Place{anchor, anchor, {0.5f, 0.5f}, position, size};
}
// Centred on the parent's centre.
[[nodiscard]] constexpr Place Centre(eng::Vector2 position, eng::Vector2 size) { return At({0.5f, 0.5f}, position, size); }
// The whole parent, less `inset` on every side.
[[nodiscard]] constexpr Place Fill(float inset = 0.f) {
    return Place{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {-2.f * inset, -2.f * inset}};
}
// A full-width band of `height` along the bottom (or top) edge, `offset` in from it.
[[nodiscard]] constexpr Place BottomBand(float height, float offset = 0.f) {
    return Place{{0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, offset}, {0.f, height}};
}
[[nodiscard]] constexpr Place TopBand(float height, float offset = 0.f) {
    return Place{{0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -offset}, {0.f, height}};
}

// 0xRRGGBB as authored.
[[nodiscard]] constexpr eng::Color Rgb(uint32_t rgb, float alpha = 1.f) {
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255.f, static_cast<float>(rgb >> 8 & 0xFF) / 255.f,
            static_cast<float>(rgb & 0xFF) / 255.f, alpha};
}

inline constexpr eng::Color kDim = Rgb(0x000000, 0.6f);     // behind a popup
inline constexpr eng::Color kCard = Rgb(0x232B3D, 0.97f);   // a popup's face
inline constexpr eng::Color kBlue = Rgb(0x3A7BD5);          // the usual button
inline constexpr eng::Color kGreen = Rgb(0x4F8A3C);         // a button that gains something
inline constexpr eng::Color kGrey = Rgb(0x4A5160);          // a button that cannot be used yet
inline constexpr eng::Color kDeck = Rgb(0x141925);          // bars and decks
inline constexpr eng::Color kPanel = Rgb(0x2E3A52);         // a card or control on a screen's body
inline constexpr eng::Color kSubtle = Rgb(0xC9CED8);        // headings and secondary text

[[nodiscard]] eng::RectTransform& RectOf(eng::GameObject& obj);

// A UI object without a graphic.
eng::GameObject* Node(eng::GameObject& parent, std::string name, const Place& place);
// A coloured (or pictured) rectangle; a pointer target only when asked.
eng::Image* Panel(eng::GameObject& parent, std::string name, const Place& place, const eng::Color& colour,
                  bool raycastTarget = false);
// A picture at the given size; never a pointer target.
eng::Image* Icon(eng::GameObject& parent, std::string name, const Place& place, eng::Ref<eng::Sprite> sprite);
// A horizontal bar that fills from the left: the fill image, under a dark track.
eng::Image* FillBar(eng::GameObject& parent, std::string name, const Place& place, const eng::Color& fill,
                    float amount);
// A label; never a pointer target.
eng::Text* Label(eng::GameObject& parent, std::string name, const Place& place, std::string text, int fontSize,
                 const eng::Color& colour = eng::Color::white(), eng::TextAnchor align = eng::TextAnchor::MiddleCenter);

struct ButtonDef {
    eng::Color colour = Rgb(0x3A7BD5);
    std::string text;  // the caption, "" for none
    int fontSize = 44;
    eng::Color textColour = eng::Color::white();
};
// A button: its own image is the pointer target, the caption a child that lets the pointer
// through. `onClick` (may be empty) is its first listener.
eng::Button* ButtonObj(eng::GameObject& parent, std::string name, const Place& place, const ButtonDef& def,
                       std::function<void()> onClick = {});

// A popup over the whole parent, hidden: a dim that swallows every tap that misses the card,
// and the card in the middle (offset by `position`). `root` is the popup's object.
eng::GameObject& ModalCard(eng::GameObject& parent, std::string name, eng::Vector2 cardSize, eng::GameObject*& root,
                           eng::Vector2 position = {0.f, 100.f});

// Calls `method` of `target` on every click, for as long as `target` lives.
template <class T>
void OnClick(eng::Button& button, T* target, void (T::*method)()) {
    button.onClick.AddListener(target, [target, method] { (target->*method)(); });
}

// A sprite of content/resources, with an error line when the path holds none.
[[nodiscard]] eng::Ref<eng::Sprite> LoadSprite(std::string_view path);

}  // namespace content::ui
