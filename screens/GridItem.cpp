/*
 * Works out how wide a one-row grid must be and applies that width to its rectangle.
 */
#include "screens/GridItem.h"

#include "engine/ui/RectTransform.h"

float GridItem::HoriGridResize(eng::GridLayoutGroup& grid, int size) {
    // Three cells of 100, spacing 10 and paddings of 5 give 300 + 20 + 10 = 330.
    const float width = grid.cellSize.x * static_cast<float>(size) + grid.spacing.x * static_cast<float>(size - 1) +
                        static_cast<float>(grid.padding.left) + static_cast<float>(grid.padding.right);
    if (auto* rect = dynamic_cast<eng::RectTransform*>(&grid.transform())) rect->SetSizeDelta({width, 0.f});
    return width;
}
