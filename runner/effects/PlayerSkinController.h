#pragma once
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "framework/shop/ChangeSkinEvent.h"
#include "runner/core/FieldCheck.h"

// Colours a model of the player with the equipped skin and follows the skin shop's colour
// event: the runner's player, and the shop's preview of it.
class PlayerSkinController : public eng::Behaviour {
public:
    eng::Ref<eng::Renderer> m_Renderer;
    eng::Ref<VosselCore::CasualGame::Shop::ChangeSkinEvent> changeSkinEvent;

    // The renderer's own material takes the colour; the shared one is left alone.
    void ChangeSkinColor(const eng::Color& color);

protected:
    // The registry and the profile are there: the equipped skin's colour.
    void Start() override;

private:
    Lanekit::Core::FieldCheck m_Missing;
};
