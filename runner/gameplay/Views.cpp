/*
 * Updates the gold label and reveals key pictures, skipping work that would change nothing.
 */
#include "runner/gameplay/Views.h"

#include <string>

#include "engine/tween/UiTweens.h"

namespace Lanekit::Gameplay {

void Hud::SetGoldValue(int value) {
    if (value == m_GoldValue) return;
    m_GoldValue = value;
    if (eng::Text* text = m_GoldText.Get()) text->SetText(std::to_string(value));
}

void Hud::AddKey() {
    if (m_KeysValue < 0 || static_cast<size_t>(m_KeysValue) >= Keys.size()) return;
    if (eng::Image* key = Keys[static_cast<size_t>(m_KeysValue)].Get()) eng::DOFade(*key, 1.f, 0.5f);
    // The count moves on even when the slot's picture is gone, so the next key takes the next
    // slot.
    ++m_KeysValue;
}

}  // namespace Lanekit::Gameplay
