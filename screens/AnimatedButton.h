#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/events/Callback.h"
#include "engine/ui/EventInterfaces.h"

// A button that shrinks to 0.9 while pressed by the primary button and acts on the click.
class AnimatedButton : public eng::Behaviour,
                       public eng::IPointerDownHandler,
                       public eng::IPointerUpHandler,
                       public eng::IPointerClickHandler {
public:
    using ButtonClickedEvent = eng::Callback<>;

    bool interactable = true;  // false: neither animates nor acts
    bool isAnimation = true;   // false: does not scale
    ButtonClickedEvent m_OnClick;
    bool isPopupOpen = false;  // not read
    eng::Ref<eng::Transform> tf;  // what scales; may be unset
    bool isCLicked = false;       // a press is in progress

    [[nodiscard]] ButtonClickedEvent& onClick() { return m_OnClick; }
    void SetOnClick(ButtonClickedEvent value) { m_OnClick = std::move(value); }

    void OnPointerUp(eng::PointerEventData& eventData) final;
    void OnPointerClick(eng::PointerEventData& eventData) final;
    void OnPointerDown(eng::PointerEventData& eventData) override;
};
