#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::test {

// A rect equal to (x, y, w, h) within a thousandth of a pixel.
inline void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

inline RectTransform& Rt(GameObject* go) { return static_cast<RectTransform&>(go->transform()); }

// A root overlay canvas on the current screen.
inline GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* go = GameObject::Create<RectTransform>(name);
    go->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    return go;
}

// A rectangle with point anchors at `anchor` (pivot 0.5), `pos` from them, `size` big.
inline GameObject* MakeRect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create<RectTransform>(name, &parent->transform());
    RectTransform& rt = Rt(go);
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return go;
}

// The same with an Image on it (a raycast target).
inline GameObject* MakeImage(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* go = MakeRect(name, parent, anchor, pos, size);
    go->AddComponent<Image>();
    return go;
}

// Stretched over the whole parent.
inline GameObject* MakeFill(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create<RectTransform>(name, &parent->transform());
    RectTransform& rt = Rt(go);
    rt.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rt.SetSizeDelta({0.f, 0.f});
    return go;
}

}  // namespace eng::test
