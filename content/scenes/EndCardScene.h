#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/events/Callback.h"
#include "engine/render/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class EndCardController;

// Scene "EndCard": the playable advertisement's end card on its own, as the advertisement's
// host shows it when the play is over, with the orientation components around it.
namespace content {

inline constexpr const char* kEndCardScene = "EndCard";
inline constexpr const char* kEndCardHostSettings = "EndCard/Host";

void BuildEndCardScene();

namespace endcard {

// What the host does with a call to action: the store page to open.
struct HostSettings : eng::Asset {
    std::string storeUrl;
};
void from_json(const nlohmann::json& j, HostSettings& s);

// The advertisement's host around the card: it hears every call to action (the button, the
// full-screen button, or the opening itself, as the card's options say) and opens the store
// page, only at an https address (another is refused with an error line naming the setting).
class EndCardHost : public eng::Behaviour {
public:
    eng::Ref<EndCardController> card;
    eng::Ref<HostSettings> settings;
    // Each call to action, for whoever shows them.
    eng::Callback<> onCallToAction;

    [[nodiscard]] int callsToAction() const { return calls_; }
    void CallToAction();

protected:
    // The card is set: its call-to-action sources are wired.
    void Start() override;

private:
    int calls_ = 0;
};

// Plays the card's animations from what its controller sets on the two animators: the entry
// ("Scale", "TopToBottom", "BottomToTop", "LeftToRight", "RightToLeft"; "TEST" shows the card
// at once) and the button's loop ("Scale", "Wobble", "Opacity"). A card opened without an entry
// animation is shown as it is.
class EndCardAnimations : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> cardAnimator, buttonAnimator;
    eng::Ref<eng::RectTransform> card, button;
    eng::Ref<eng::Graphic> buttonGraphic;
    eng::Ref<EndCardController> controller;

protected:
    void Update() override;

private:
    bool entered_ = false;
    bool looping_ = false;
};

}  // namespace endcard
}  // namespace content
