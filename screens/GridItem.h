#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"

// Helpers of the item grids. No class of the game derives from it.
class GridItem : public eng::Behaviour {
public:
    virtual void Buy() = 0;

    // The first T on the object or on its nearest ancestor that has one; null when none.
    template <class T>
    [[nodiscard]] static T* GetItem(eng::GameObject& obj) {
        return obj.GetComponentInParent<T>();
    }
    template <class T>
    [[nodiscard]] static T* GetItem(eng::Transform& t) {
        return GetItem<T>(t.gameObject());
    }

    // Sizes a horizontal grid for `size` cells: cell width x size + spacing x (size - 1) + the
    // left and right paddings. Sets the grid's rectangle to (width, 0) and returns the width.
    static float HoriGridResize(eng::GridLayoutGroup& grid, int size);
};
