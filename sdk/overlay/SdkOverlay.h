#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace sdk {

struct OverlayButton {
    std::string label;
    std::function<void()> onClick;
};

// The simulated services' own screen, above every game canvas: a full-screen card for ads and
// the consent form (title, a line of text, up to two buttons; it swallows every tap meant for
// the game beneath) and a strip along the bottom edge for the banner. Built on first use on an
// object that survives scene loads; headless runs build it too, so the bot taps the same
// buttons a person clicks.
class SdkOverlay : public eng::Subsystem {
public:
    static constexpr int kPanelSortingOrder = 1000;
    static constexpr int kBannerSortingOrder = 900;
    // The banner strip in the canvases' reference units (1080 x 1920): game screens that show
    // a banner keep this band along their bottom edge free.
    static constexpr float kBannerWidth = 720.f;
    static constexpr float kBannerHeight = 112.f;

    void ShowPanel(std::string title, std::string body, std::vector<OverlayButton> buttons);
    void SetBody(std::string body);
    void SetButtons(std::vector<OverlayButton> buttons);
    void HidePanel();
    [[nodiscard]] bool panelShown() const;
    [[nodiscard]] std::string title() const;
    [[nodiscard]] std::string body() const;
    // The labels of the buttons now offered, left to right.
    [[nodiscard]] std::vector<std::string> buttons() const;
    // The button object with this label, or null (for the bot and tests, which tap it).
    [[nodiscard]] eng::GameObject* ButtonObject(std::string_view label) const;

    void ShowBanner(std::string text);
    void HideBanner();
    [[nodiscard]] bool bannerShown() const;
    [[nodiscard]] eng::GameObject* bannerObject() const { return banner_.Get(); }

    void Shutdown() override;

private:
    static constexpr int kSlots = 2;
    void Build();
    void Clicked(int slot);

    eng::Ref<eng::GameObject> panel_;
    eng::Ref<eng::Text> title_, body_;
    eng::Ref<eng::GameObject> slots_[kSlots];
    eng::Ref<eng::Text> slotText_[kSlots];
    std::function<void()> slotFn_[kSlots];
    eng::Ref<eng::GameObject> banner_;
    eng::Ref<eng::Text> bannerText_;
};

}  // namespace sdk
