/*
 * Colours one renderer from two sources, the equipped skin saved in the profile and the shop's
 * colour event, both ending in ChangeSkinColor.
 */
#include "runner/effects/PlayerSkinController.h"

#include "framework/data/GameDataHolder.h"
#include "framework/save/PlayerProfile.h"

void PlayerSkinController::Start() {
    // Without the event the equipped colour is still applied; only later changes go unheard.
    if (m_Missing.Require(static_cast<bool>(changeSkinEvent), *this, "PlayerSkinController", "changeSkinEvent")) {
        changeSkinEvent->AddListener(this, [this](eng::Color c) { ChangeSkinColor(c); });
    }
    const int equipped = VosselCore::PlayerProfile::instance().GetSkinEquipped();
    const auto* skin = VosselCore::CasualGame::Data::GameDataHolder::instance()->GetSkin(equipped);
    if (m_Missing.Require(skin != nullptr, *this, "PlayerSkinController", "the equipped skin (no skin and no fallback)")) {
        ChangeSkinColor(skin->SkinColor());
    }
}

void PlayerSkinController::ChangeSkinColor(const eng::Color& color) {
    eng::Renderer* renderer = m_Renderer.Get();
    // Checked on each call, since the event can arrive long after Start.
    if (!m_Missing.Require(renderer != nullptr, *this, "PlayerSkinController", "m_Renderer")) return;
    renderer->material()->color = color;
}
