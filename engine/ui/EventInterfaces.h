#pragma once
#include "engine/ui/PointerEventData.h"

namespace eng {

// Pointer handlers. A component handles an event by deriving from its interface (several at
// once, by multiple inheritance) and overriding the method. Only components that are enabled
// on active objects receive events; every call runs inside the engine's exception boundary.

class IPointerEnterHandler {
public:
    static constexpr const char* kHook = "OnPointerEnter";
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    static constexpr const char* kHook = "OnPointerExit";
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    static constexpr const char* kHook = "OnPointerDown";
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    static constexpr const char* kHook = "OnPointerUp";
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    static constexpr const char* kHook = "OnPointerClick";
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Sent at the press to the objects that would receive a drag, before any drag starts.
class IInitializePotentialDragHandler {
public:
    static constexpr const char* kHook = "OnInitializePotentialDrag";
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    static constexpr const char* kHook = "OnBeginDrag";
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    static constexpr const char* kHook = "OnDrag";
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    static constexpr const char* kHook = "OnEndDrag";
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// Sent to the object under the pointer when the mouse wheel turns (PointerEventData::scrollDelta).
class IScrollHandler {
public:
    static constexpr const char* kHook = "OnScroll";
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

// Sent to the object under a drag released without a click.
class IDropHandler {
public:
    static constexpr const char* kHook = "OnDrop";
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace eng
