/*
 * Records immediate-mode controls and matches queued presses to buttons. GUI's static calls build
 * a GUICall, with the skin's style when none is given, and pass it to GUISystem::Draw, which
 * stores it and reports whether a press was taken. Run must see BeginFrame before the controls are
 * drawn, to arm the waiting presses, and Render after them, to discard leftovers.
 */
#include "engine/app/GUI.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
GUISystem& Sys() { return Engine::Current().Get<GUISystem>(); }
}  // namespace

void GUI::Label(const Rect& rect, std::string_view text) { Label(rect, text, Sys().skin.label); }
void GUI::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
    Sys().Draw(GUICall{.kind = GUICall::Kind::Label, .rect = rect, .text = std::string(text), .style = style});
}

void GUI::Box(const Rect& rect, std::string_view text) {
    GUISystem& s = Sys();
    s.Draw(GUICall{.kind = GUICall::Kind::Box, .rect = rect, .text = std::string(text), .style = s.skin.box});
}

bool GUI::Button(const Rect& rect, std::string_view text) { return Button(rect, text, Sys().skin.button); }
bool GUI::Button(const Rect& rect, std::string_view text, const GUIStyle& style) {
    return Sys().Draw(GUICall{.kind = GUICall::Kind::Button, .rect = rect, .text = std::string(text), .style = style});
}

bool GUI::Button(const Rect& rect, const Texture2D* image) { return Button(rect, image, Sys().skin.button); }
bool GUI::Button(const Rect& rect, const Texture2D* image, const GUIStyle& style) {
    return Sys().Draw(GUICall{.kind = GUICall::Kind::Button, .rect = rect, .style = style,
                              .image = Ref<Texture2D>(const_cast<Texture2D*>(image))});
}

GUISkin& GUI::skin() { return Sys().skin; }

void GUISystem::Run(Phase phase) {
    if (phase == Phase::BeginFrame) {
        calls_.clear();
        armed_.clear();
        // Swapping with the emptied list arms everything queued so far. A press made while this
        // pass is running lands in waiting_ and is held for the next frame.
        armed_.swap(waiting_);
    } else if (phase == Phase::Render) {
        // The pass is over: a press by text that found no button was a test's mistake.
        for (const Press& p : armed_) {
            if (p.byText) Debug::LogWarning("GUI: no button \"" + p.text + "\" was drawn to take the press");
        }
        armed_.clear();
    }
}

// The pointer leads into calls_, so it is good only until another control is drawn or the next
// frame begins.
const GUICall* GUISystem::Find(std::string_view text) const {
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const GUICall& c) { return c.text == text; });
    return it == calls_.end() ? nullptr : &*it;
}

void GUISystem::PressButton(std::string text) { waiting_.push_back(Press{true, std::move(text), {}}); }
void GUISystem::PressAt(Vector2 point) { waiting_.push_back(Press{false, {}, point}); }

bool GUISystem::Draw(GUICall call) {
    if (call.kind == GUICall::Kind::Button) {
        const Rect r = call.rect.Normalized();
        // Normalizing first lets a rectangle with negative width or height still be hit. The
        // earliest matching press wins and is used up, so two presses on "OK" need two matching
        // buttons in the same pass; otherwise the second is dropped at Render.
        auto it = std::find_if(armed_.begin(), armed_.end(), [&](const Press& p) {
            return p.byText ? p.text == call.text : r.Contains(p.point);
        });
        if (it != armed_.end()) {
            armed_.erase(it);
            call.pressed = true;
        }
    }
    // Read before the move below, which hands the call over to the list.
    const bool pressed = call.pressed;
    calls_.push_back(std::move(call));
    return pressed;
}

}  // namespace eng
