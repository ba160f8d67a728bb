/*
 * Builds and drives two UI canvases in code: a panel with a title, a body and buttons over a dark
 * shade, and a banner strip at the screen's foot. Build creates both, hidden, on the first call
 * that needs them; later calls change texts, handlers, button positions and active flags. A tap
 * goes from a button's listener to Clicked, which looks up the current handler in slotFn_, so
 * SetButtons can swap handlers without touching the listeners.
 */
#include "sdk/overlay/SdkOverlay.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace sdk {
namespace {

// The cast is unchecked: it holds for objects made by Node, which creates them with a
// RectTransform.
eng::RectTransform& Rect(eng::GameObject& go) { return static_cast<eng::RectTransform&>(go.transform()); }

eng::GameObject* Node(eng::GameObject* parent, std::string name, eng::Vector2 anchorMin, eng::Vector2 anchorMax,
                      eng::Vector2 pivot, eng::Vector2 position, eng::Vector2 size) {
    eng::GameObject* go =
        eng::GameObject::Create<eng::RectTransform>(std::move(name), parent != nullptr ? &parent->transform() : nullptr);
    eng::RectTransform& rt = Rect(*go);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return go;
}

eng::Image* Box(eng::GameObject* go, eng::Color colour, bool raycast) {
    auto* image = go->AddComponent<eng::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(raycast);
    return image;
}

eng::Text* Caption(eng::GameObject* parent, std::string name, eng::Vector2 position, eng::Vector2 size, int fontSize) {
    eng::GameObject* go = Node(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* text = go->AddComponent<eng::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(eng::Color::white());
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    // Captions take no taps, so the text over a button leaves the tap to the button's own image.
    text->SetRaycastTarget(false);
    return text;
}

eng::GameObject* CanvasRoot(eng::GameObject* parent, std::string name, int order) {
    eng::GameObject* go = Node(parent, std::move(name), {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {});
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->SetSortingOrder(order);
    auto* scaler = go->AddComponent<eng::CanvasScaler>();
    scaler->SetUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Sizes in these canvases are in units of this 1080 x 1920 screen: the card, 920 wide, leaves
    // 80 at either side.
    scaler->SetReferenceResolution({1080.f, 1920.f});
    scaler->SetMatchWidthOrHeight(0.5f);
    return go;
}

}  // namespace

void SdkOverlay::Build() {
    // One guard serves both canvases, as both are built in the same call.
    if (panel_) return;
    // Parentless canvases, each its own root, so that each sorts by its own order.
    eng::GameObject* panelCanvas = CanvasRoot(nullptr, "SdkPanel", kPanelSortingOrder);
    eng::DontDestroyOnLoad(panelCanvas);
    // The shade takes every tap: the game beneath is paused and must not be played blind.
    eng::GameObject* shade = Node(panelCanvas, "Shade", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {});
    Box(shade, eng::Color{0.f, 0.f, 0.f, 0.82f}, true);
    eng::GameObject* card = Node(shade, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {920.f, 720.f});
    Box(card, eng::Color{0.14f, 0.16f, 0.22f, 1.f}, false);
    title_ = Caption(card, "Title", {0.f, 250.f}, {860.f, 110.f}, 56);
    body_ = Caption(card, "Body", {0.f, 60.f}, {860.f, 230.f}, 40);
    // Centres at -210 and 210 with a width of 380 give spans of -400 to -20 and 20 to 400, inside
    // the card's 460 either way.
    for (int i = 0; i < kSlots; ++i) {
        // Two buttons side by side along the card's foot, 40 apart.
        eng::GameObject* b = Node(card, "Button" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {i == 0 ? -210.f : 210.f, -240.f}, {380.f, 130.f});
        eng::Image* image = Box(b, i == 0 ? eng::Color{0.23f, 0.48f, 0.84f, 1.f} : eng::Color{0.45f, 0.47f, 0.52f, 1.f}, true);
        auto* button = b->AddComponent<eng::Button>();
        button->targetGraphic = image;
        button->onClick.AddListener([this, i] { Clicked(i); });
        slots_[i] = b;
        slotText_[i] = Caption(b, "Text", {0.f, 0.f}, {360.f, 120.f}, 44);
    }
    panel_ = panelCanvas;
    panelCanvas->SetActive(false);

    eng::GameObject* bannerCanvas = CanvasRoot(nullptr, "SdkBanner", kBannerSortingOrder);
    eng::DontDestroyOnLoad(bannerCanvas);
    // Anchor and pivot are both at the bottom middle, so the strip rests on the screen's lower
    // edge.
    eng::GameObject* strip = Node(bannerCanvas, "Banner", {0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f},
                                  {kBannerWidth, kBannerHeight});
    Box(strip, eng::Color{0.96f, 0.96f, 0.9f, 1.f}, true);
    bannerText_ = Caption(strip, "Text", {0.f, 0.f}, {kBannerWidth - 20.f, kBannerHeight - 12.f}, 34);
    bannerText_->SetColor(eng::Color{0.1f, 0.1f, 0.12f, 1.f});
    banner_ = bannerCanvas;
    bannerCanvas->SetActive(false);
}

void SdkOverlay::Clicked(int slot) {
    // A copy: the handler usually replaces the buttons or hides the panel.
    std::function<void()> fn = slotFn_[slot];
    if (fn) fn();
}

void SdkOverlay::ShowPanel(std::string title, std::string body, std::vector<OverlayButton> buttons) {
    Build();
    title_->SetText(std::move(title));
    body_->SetText(std::move(body));
    SetButtons(std::move(buttons));
    // Last, so that the panel appears with its new content. A panel already open has its content
    // replaced.
    panel_->SetActive(true);
}

void SdkOverlay::SetBody(std::string body) {
    // Before the first Build there is no body and the call does nothing. An equal text is left
    // alone.
    if (body_ && body_->text() != body) body_->SetText(std::move(body));
}

// Works on an open or a hidden panel and does not change which it is. Buttons beyond kSlots are
// dropped. Unused slots go inactive with no handler but keep their old label, which buttons() and
// ButtonObject pass over.
void SdkOverlay::SetButtons(std::vector<OverlayButton> buttons) {
    Build();
    const size_t n = buttons.size();
    for (int i = 0; i < kSlots; ++i) {
        const bool used = static_cast<size_t>(i) < n;
        slotFn_[i] = used ? buttons[static_cast<size_t>(i)].onClick : nullptr;
        if (used) slotText_[i]->SetText(buttons[static_cast<size_t>(i)].label);
        slots_[i]->SetActive(used);
        // One button sits in the middle of the card's foot; two share it.
        Rect(*slots_[i]).SetAnchoredPosition({n == 1 ? 0.f : (i == 0 ? -210.f : 210.f), -240.f});
    }
}

void SdkOverlay::HidePanel() {
    if (panel_) panel_->SetActive(false);
    // Also lets go of what the handlers captured. When a handler itself hides the panel, the copy
    // in Clicked keeps it alive to its end.
    for (auto& fn : slotFn_) fn = nullptr;
}

bool SdkOverlay::panelShown() const { return panel_ && panel_->activeSelf(); }
std::string SdkOverlay::title() const { return title_ ? title_->text() : std::string(); }
std::string SdkOverlay::body() const { return body_ ? body_->text() : std::string(); }

std::vector<std::string> SdkOverlay::buttons() const {
    std::vector<std::string> out;
    // HidePanel leaves the slots' own flags set, so without this check the last buttons would
    // still be reported.
    if (!panelShown()) return out;
    for (int i = 0; i < kSlots; ++i) {
        if (slots_[i] && slots_[i]->activeSelf()) out.push_back(slotText_[i]->text());
    }
    return out;
}

eng::GameObject* SdkOverlay::ButtonObject(std::string_view label) const {
    if (!panelShown()) return nullptr;
    for (int i = 0; i < kSlots; ++i) {
        // The label must match exactly; of two equal labels the lower slot wins.
        if (slots_[i] && slots_[i]->activeSelf() && slotText_[i]->text() == label) return slots_[i].Get();
    }
    return nullptr;
}

void SdkOverlay::ShowBanner(std::string text) {
    Build();
    bannerText_->SetText(std::move(text));
    banner_->SetActive(true);
}

void SdkOverlay::HideBanner() {
    // No Build here: hiding a banner that was never built does nothing.
    if (banner_) banner_->SetActive(false);
}

bool SdkOverlay::bannerShown() const { return banner_ && banner_->activeSelf(); }

void SdkOverlay::Shutdown() {
    for (auto& fn : slotFn_) fn = nullptr;
}

}  // namespace sdk
