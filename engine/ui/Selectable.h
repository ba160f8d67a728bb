#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"

namespace eng {

class Graphic;

// The state colours of a selectable, multiplied into its target graphic's tint.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{245.f / 255.f, 245.f / 255.f, 245.f / 255.f, 1.f};
    Color pressedColor{200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 1.f};
    Color selectedColor{245.f / 255.f, 245.f / 255.f, 245.f / 255.f, 1.f};
    Color disabledColor{200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 128.f / 255.f};
    float colorMultiplier = 1.f;
};

// Base of the interactive widgets: tracks the pointer's press and hover and shows them on
// `targetGraphic` (its tint; the graphic's own colour is left alone). It acts only while
// interactable and while every CanvasGroup above allows interaction.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // interactable, active and enabled, and allowed by the CanvasGroups above.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool IsPressed() const { return pressed_; }
    [[nodiscard]] bool IsHighlighted() const { return hovered_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnEnable() override { ApplyTransition(); }
    void OnDisable() override;
    void ApplyTransition();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace eng
