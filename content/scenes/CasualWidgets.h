#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/shop/ChangeSkinEvent.h"

// Small widgets of the casual menus of scene "Runner".
namespace content::casual {

// "Level n" of the profile (the level being played: its won levels + 1), kept current.
class ProfileLevelLabel : public eng::Behaviour {
public:
    eng::Ref<eng::Text> text;

protected:
    void Update() override;

private:
    int shown_ = -1;
};

// The shop's flat preview of the player's model in the colour of the skin it hears of
// (a selected skin shows even before it is owned); it starts in the equipped skin's colour.
class SkinPreview : public eng::Behaviour {
public:
    eng::Ref<VosselCore::CasualGame::Shop::ChangeSkinEvent> changeSkinEvent;
    eng::Ref<eng::Image> model;

protected:
    void Awake() override;
    // The registry is set: the equipped skin's colour.
    void Start() override;
};

}  // namespace content::casual
