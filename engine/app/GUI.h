#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextAnchor.h"

namespace eng {


struct GUIStyleState {
    Ref<Texture2D> background;
    Color textColor = Color::white();
};

// How an immediate-mode control looks.
struct GUIStyle {
    GUIStyleState normal;
    GUIStyleState hover;
    GUIStyleState active;  // pressed
    int fontSize = 0;      // 0: the default size
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
};

// The styles every control takes by default; shared by all OnGUI code of the engine.
struct GUISkin {
    GUIStyle label;
    GUIStyle button{.alignment = TextAnchor::MiddleCenter};
    GUIStyle box{.alignment = TextAnchor::UpperCenter};
};

// One control drawn in the frame's immediate-mode pass.
struct GUICall {
    enum class Kind { Label, Button, Box };
    Kind kind = Kind::Label;
    Rect rect;  // pixels from the top-left of the screen, y down
    std::string text;
    GUIStyle style;
    Ref<Texture2D> image;
    bool pressed = false;  // a button that reported a press
};

// The immediate-mode GUI, for use inside OnGUI. Rectangles are in pixels from the top-left
// corner of the screen, y down. Each control is recorded in the frame's call list (cleared at
// the start of the next frame), which the backend draws and tests read.
class GUI {
public:
    static void Label(const Rect& rect, std::string_view text);
    static void Label(const Rect& rect, std::string_view text, const GUIStyle& style);
    static void Box(const Rect& rect, std::string_view text);
    // True in the pass in which the button was pressed (one press, one true).
    static bool Button(const Rect& rect, std::string_view text);
    static bool Button(const Rect& rect, std::string_view text, const GUIStyle& style);
    static bool Button(const Rect& rect, const Texture2D* image);
    static bool Button(const Rect& rect, const Texture2D* image, const GUIStyle& style);
    [[nodiscard]] static GUISkin& skin();
};

// The per-engine side of the immediate-mode GUI: the frame's calls and the presses waiting
// for a button. Presses come from tests (by button text) and from the window front-end (by
// point); one made between frames is taken by the next frame's pass.
class GUISystem : public Subsystem {
public:
    void Run(Phase phase) override;

    [[nodiscard]] const std::vector<GUICall>& calls() const { return calls_; }
    // The first control of the frame with this text, or null.
    [[nodiscard]] const GUICall* Find(std::string_view text) const;

    // The first button drawn with this text in the next pass reports a press. A press that no
    // button takes in that pass is dropped with a warning.
    void PressButton(std::string text);
    // The first button of the next pass whose rectangle holds the point (GUI pixels) reports a press.
    void PressAt(Vector2 point);

    GUISkin skin;

private:
    friend class GUI;
    // Records a control of this frame's pass; true when a waiting press is the button's.
    bool Draw(GUICall call);

    struct Press {
        bool byText = true;
        std::string text;
        Vector2 point;
    };
    std::vector<GUICall> calls_;
    std::vector<Press> waiting_;  // made since the last pass began
    std::vector<Press> armed_;    // for this frame's pass
};

}  // namespace eng
