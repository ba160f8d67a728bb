#pragma once
#include "engine/events/Callback.h"
#include "engine/ui/Selectable.h"

namespace eng {

// A click of the primary button on an interactable button invokes onClick once.
class Button : public Selectable, public IPointerClickHandler {
public:
    Callback<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace eng
