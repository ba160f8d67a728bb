/*
 * Builds UI objects in layers: Node creates the object and copies a Place into its RectTransform,
 * Panel adds an Image to a node, and icons, fill bars, buttons and modal cards are made from
 * panels. Labels are nodes with a Text. What a builder makes is parented at once, and the caller
 * gets a plain pointer or reference into the tree to adjust it further. No state is kept here
 * between calls.
 */
#include "content/scenes/UiBuilder.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace content::ui {

// An unchecked downcast: it holds for objects created with a RectTransform, as Node does, and is
// undefined for one with another transform.
eng::RectTransform& RectOf(eng::GameObject& obj) { return static_cast<eng::RectTransform&>(obj.transform()); }

eng::GameObject* Node(eng::GameObject& parent, std::string name, const Place& place) {
    eng::GameObject* go = eng::GameObject::Create<eng::RectTransform>(std::move(name), &parent.transform());
    eng::RectTransform& rt = RectOf(*go);
    rt.SetAnchors(place.anchorMin, place.anchorMax);
    rt.SetPivot(place.pivot);
    rt.SetSizeDelta(place.size);
    rt.SetAnchoredPosition(place.position);
    return go;
}

eng::Image* Panel(eng::GameObject& parent, std::string name, const Place& place, const eng::Color& colour,
                  bool raycastTarget) {
    auto* image = Node(parent, std::move(name), place)->AddComponent<eng::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(raycastTarget);
    return image;
}

eng::Image* Icon(eng::GameObject& parent, std::string name, const Place& place, eng::Ref<eng::Sprite> sprite) {
    eng::Image* image = Panel(parent, std::move(name), place, eng::Color::white());
    image->SetSprite(std::move(sprite));
    return image;
}

eng::Image* FillBar(eng::GameObject& parent, std::string name, const Place& place, const eng::Color& fill,
                    float amount) {
    eng::Image* track = Panel(parent, std::move(name), place, Rgb(0x1B1F2A, 0.85f));
    // The inset of 4 turns an 860 x 40 track into an 852 x 32 bar. This inner image is what the
    // caller gets, so later fill changes go to it and not to the track.
    eng::Image* bar = Panel(track->gameObject(), "Fill", Fill(4.f), fill);
    bar->SetType(eng::Image::Type::Filled);
    bar->SetFillMethod(eng::Image::FillMethod::Horizontal);
    bar->SetFillOrigin(eng::Image::Left);
    bar->SetFillAmount(amount);
    return bar;
}

eng::Text* Label(eng::GameObject& parent, std::string name, const Place& place, std::string text, int fontSize,
                 const eng::Color& colour, eng::TextAnchor align) {
    auto* label = Node(parent, std::move(name), place)->AddComponent<eng::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(colour);
    label->SetAlignment(align);
    label->SetRaycastTarget(false);
    return label;
}

eng::Button* ButtonObj(eng::GameObject& parent, std::string name, const Place& place, const ButtonDef& def,
                       std::function<void()> onClick) {
    eng::Image* image = Panel(parent, std::move(name), place, def.colour, true);
    eng::GameObject& go = image->gameObject();
    auto* button = go.AddComponent<eng::Button>();
    button->targetGraphic = image;
    if (!def.text.empty()) Label(go, "Text", Fill(8.f), def.text, def.fontSize, def.textColour);
    // Calling an empty std::function throws, so one is not registered at all.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

eng::GameObject& ModalCard(eng::GameObject& parent, std::string name, eng::Vector2 cardSize, eng::GameObject*& root,
                           eng::Vector2 position) {
    root = Node(parent, std::move(name), Fill());
    Panel(*root, "Dim", Fill(), Rgb(0x000000, 0.6f), true);
    eng::GameObject& card = Panel(*root, "Card", Centre(position, cardSize), Rgb(0x232B3D, 0.97f), true)->gameObject();
    // Hidden once both parts exist; the caller fills the card while the popup is inactive and
    // shows it through `root`.
    root->SetActive(false);
    return card;
}

eng::Ref<eng::Sprite> LoadSprite(std::string_view path) {
    eng::Ref<eng::Sprite> sprite = eng::Resources::LoadRequired<eng::Sprite>(path);
    // A null is reported and still returned, so one absent picture does not stop the build here.
    if (!sprite) eng::Debug::LogError("No sprite at '" + std::string(path) + "'");
    return sprite;
}

}  // namespace content::ui
