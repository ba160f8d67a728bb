#pragma once
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventInterfaces.h"
#include "screens/EventHolder.h"

// An EventHolder that tracks drags (a click in the middle of one does not count) and gives the
// grids a press and a release hook, with which they scale the pressed item.
class GridEventItem : public EventHolder, public eng::IBeginDragHandler, public eng::IEndDragHandler {
public:
    eng::Ref<eng::Transform> viewport;  // editor-set; not read
    eng::Ref<eng::Camera> cam;          // editor-set; not read

    void OnBeginDrag(eng::PointerEventData& eventData) final;
    void OnEndDrag(eng::PointerEventData& eventData) final;

    // Fills the grid; every grid of the game fills itself in the editor and does nothing here.
    virtual void LoadItems() = 0;
    // No grid of the game looks items up by id: every one answers T{}.
    template <class T>
    [[nodiscard]] T GetItemById(int /*id*/) {
        return T{};
    }

protected:
    bool ClickAction(eng::PointerEventData& eventData, eng::GameObject& clicked) override = 0;
    void Up(eng::Transform& holding) override { UpAction(holding); }
    void Down(eng::Transform& holding) override { DownAction(holding); }
    virtual void UpAction(eng::Transform& holding) = 0;
    virtual void DownAction(eng::Transform& holding) = 0;
    virtual void DragEndAction(eng::PointerEventData& /*eventData*/) { wasDragging = false; }
    virtual void DragStartAction(eng::PointerEventData& /*eventData*/) { wasDragging = true; }

    // The grids' press and release effect: relative, so a press and its release cancel out.
    static void ScaleDown(eng::Transform& item);
    static void ScaleUp(eng::Transform& item);
};
