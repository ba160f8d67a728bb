#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/events/Callback.h"
#include "engine/ui/EventInterfaces.h"

// One pointer-event receiver for a whole container of items. The items carry no handlers of
// their own, so every press, click and exit over any of them comes here with the object under
// the pointer; the subclass decides in ClickAction what a click on that object means (by its
// tag, its sibling index or the item component above it).
//
// A click counts only when press and release hit the same object, and (unless
// ignoreDragProctector) not in the middle of a drag. A press on the container's own background
// (tag "EventHolder") holds nothing; a release over it lets go of the held item without a click.
class EventHolder : public eng::Behaviour,
                    public eng::IPointerClickHandler,
                    public eng::IPointerDownHandler,
                    public eng::IPointerExitHandler {
public:
    static constexpr const char* kBackgroundTag = "EventHolder";

    float popUpScale = 1.1f;    // editor-visible; the grids use the fixed factor 0.9
    float popDownScale = 0.9f;
    eng::Ref<eng::GameObject> holding;  // the item the current press landed on
    bool wasDragging = false;           // written by GridEventItem only
    bool ignoreDragProctector = false;
    eng::Callback<> callback;           // one-shot: run after the next completed click, then emptied

    void OnPointerClick(eng::PointerEventData& eventData) final;
    void OnPointerDown(eng::PointerEventData& eventData) final;
    void OnPointerExit(eng::PointerEventData& eventData) final;

    void AddCallback(std::function<void()> fn);
    // Replaces the one-shot listeners with `fn`, then handles `eventData` (when given) as a click.
    void OnPointerClickCallback(eng::PointerEventData* eventData, std::function<void()> fn);

protected:
    // What a completed click on `clicked` does; the answer is not used.
    virtual bool ClickAction(eng::PointerEventData& eventData, eng::GameObject& clicked) = 0;
    virtual void Up(eng::Transform& /*holding*/) {}
    virtual void Down(eng::Transform& /*holding*/) {}

private:
    void ReleaseHeld();
};
