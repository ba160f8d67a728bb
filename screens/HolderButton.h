#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/events/Callback.h"
#include "engine/routine/Routine.h"
#include "engine/ui/EventInterfaces.h"

// A button that repeats its action while held (the upgrade buttons): once at the press, then
// 0.75 s later and every 0.1 s after that (game time) until the release. With isHoldeble off
// it acts once per click instead, never at the press. Holding is read at each step: the
// repeats started by a press run until its release whatever holding becomes meanwhile, and the
// release's click acts when the button is no longer holdable by then.
class HolderButton : public eng::Behaviour,
                     public eng::IPointerDownHandler,
                     public eng::IPointerUpHandler,
                     public eng::IPointerClickHandler {
public:
    using ButtonClickedEvent = eng::Callback<>;

    static constexpr float kFirstRepeat = 0.75f;
    static constexpr float kRepeatRate = 0.1f;

    bool interactable = true;
    bool isAnimation = true;  // not read
    bool isHoldeble = true;
    ButtonClickedEvent m_OnClick;
    bool isPopupOpen = false;     // not read
    eng::Ref<eng::Transform> tf;  // required: the press scales it
    bool isClicked = false;

    [[nodiscard]] ButtonClickedEvent& onClick() { return m_OnClick; }
    void SetOnClick(ButtonClickedEvent value) { m_OnClick = std::move(value); }

    void OnPointerUp(eng::PointerEventData& eventData) final;
    void OnPointerClick(eng::PointerEventData& eventData) final;
    void OnPointerDown(eng::PointerEventData& eventData) override;

    // One repeat: the action, then the click sound.
    void InvokeClickEvent();

private:
    [[nodiscard]] eng::Routine Repeat();
    eng::RoutineHandle repeat_;
};
