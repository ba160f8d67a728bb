#pragma once

namespace eng {

// Where text sits in its rectangle; shared by UI texts and the immediate-mode GUI.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

}  // namespace eng
