/*
 * Converts SDL window events into engine input. ViewMapping changes coordinates between the window
 * and the engine's screen; InputTranslator::Handle filters the events, tracks which buttons and
 * which finger are held, and queues what is left. Mouse and finger events both pass through
 * Pointer, which also records the last position. ReleaseAll relies on that position and on the
 * held state to end presses whose release will not come.
 */
#include "app/window/InputMapping.h"

#include <algorithm>
#include <cmath>

#include "engine/app/GUI.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"

namespace gorran::window {

ViewMapping ViewMapping::Of(SDL_Window* window) {
    ViewMapping m;
    SDL_GetWindowSize(window, &m.windowWidth, &m.windowHeight);
    // All four sizes are kept at 1 or more because the conversions divide by them, and a size may
    // be reported as zero.
    m.windowWidth = std::max(m.windowWidth, 1);
    m.windowHeight = std::max(m.windowHeight, 1);
    m.screenWidth = std::max(eng::Screen::width(), 1);
    m.screenHeight = std::max(eng::Screen::height(), 1);
    return m;
}

// With an 800x600 window and a 1600x1200 screen, the window point (10.5, 20.5) becomes (21, 1159):
// scaled by two, then y is counted from the bottom.
eng::Vector2 ViewMapping::ToScreen(float x, float y) const {
    const float sx = static_cast<float>(screenWidth) / static_cast<float>(windowWidth);
    const float sy = static_cast<float>(screenHeight) / static_cast<float>(windowHeight);
    return {x * sx, static_cast<float>(screenHeight) - y * sy};
}

// The inverse of ToScreen, rounded down to a whole pixel: (21, 1159) in the same view gives (10,
// 20). Floor, unlike a plain cast, also puts points just left of or above the window at -1 instead
// of 0.
SDL_Point ViewMapping::ToWindow(eng::Vector2 s) const {
    const float sx = static_cast<float>(windowWidth) / static_cast<float>(screenWidth);
    const float sy = static_cast<float>(windowHeight) / static_cast<float>(screenHeight);
    return {static_cast<int>(std::floor(s.x * sx)),
            static_cast<int>(std::floor((static_cast<float>(screenHeight) - s.y) * sy))};
}

namespace {

// SDL numbers the middle button before the right one, while here right is 1 and middle is 2. Other
// buttons give -1, which the caller must reject before using the number as a bit shift.
int EngineButton(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

// Queues the event and remembers where it happened for ReleaseAll. A release of button 0, from
// mouse or finger, is also passed on to the GUI at once, with y flipped back.
void InputTranslator::Pointer(eng::PointerInput::Kind kind, eng::Vector2 at, int button, eng::PointerSource source) {
    eng::Input::Queue(eng::PointerInput{kind, at, button, source});
    last_ = at;
    lastSource_ = source;
    if (kind == eng::PointerInput::Kind::Up && button == 0) {
        // The GUI's buttons answer a release inside them; they count from the top-left.
        eng::Engine::Current().Get<eng::GUISystem>().PressAt({at.x, static_cast<float>(eng::Screen::height()) - at.y});
    }
}

bool InputTranslator::Handle(const SDL_Event& e, const ViewMapping& view) {
    using Kind = eng::PointerInput::Kind;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            Pointer(Kind::Move,
                    view.ToScreen(static_cast<float>(e.motion.x) + 0.5f, static_cast<float>(e.motion.y) + 0.5f), 0,
                    eng::PointerSource::Mouse);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            const int button = EngineButton(e.button.button);
            if (button < 0) return false;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const unsigned bit = 1u << button;
            // A release whose press the window never saw (pressed outside, then dragged in)
            // would reach the engine as a stray up: leave it out.
            if (!down && (buttonsDown_ & bit) == 0) return false;
            // The held state changes before the event is queued, so pressing() already reflects it
            // when Handle returns. Button 2 is bit 4.
            buttonsDown_ = down ? buttonsDown_ | bit : buttonsDown_ & ~bit;
            Pointer(down ? Kind::Down : Kind::Up,
                    view.ToScreen(static_cast<float>(e.button.x) + 0.5f, static_cast<float>(e.button.y) + 0.5f), button,
                    eng::PointerSource::Mouse);
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            eng::Input::QueueScroll({e.wheel.preciseX, e.wheel.preciseY});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The engine has one finger: the first one down, until it lifts.
            const eng::Vector2 at{e.tfinger.x * static_cast<float>(view.screenWidth),
                                  (1.f - e.tfinger.y) * static_cast<float>(view.screenHeight)};
            if (e.type == SDL_FINGERDOWN) {
                // A second finger is ignored for its whole touch: even after the first lifts, its
                // moves and release are dropped, and it must be put down again to count.
                if (fingerDown_) return false;
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                Pointer(Kind::Down, at, 0, eng::PointerSource::Touch);
                return true;
            }
            if (!fingerDown_ || e.tfinger.fingerId != finger_) return false;
            // Only the flag is cleared; finger_ keeps the old id, so it means something only while
            // fingerDown_ is true.
            if (e.type == SDL_FINGERUP) fingerDown_ = false;
            Pointer(e.type == SDL_FINGERUP ? Kind::Up : Kind::Move, at, 0, eng::PointerSource::Touch);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Key repeats sent while a key is held are dropped, so one press queues one key down.
            if (e.key.repeat != 0) return false;
            const eng::KeyCode key = ToKeyCode(e.key.keysym.sym);
            if (key == eng::KeyCode::None) return false;
            eng::Input::QueueKey(key, e.type == SDL_KEYDOWN);
            return true;
        }
        default: return false;
    }
}

// Queues the releases directly instead of through Pointer, so a forced release does not press a
// GUI button under last_. Clearing the held state also makes Handle drop a real release that
// arrives later.
void InputTranslator::ReleaseAll() {
    if (fingerDown_) {
        fingerDown_ = false;
        eng::Input::Queue(eng::PointerInput{eng::PointerInput::Kind::Up, last_, 0, eng::PointerSource::Touch});
    }
    for (int b = 0; b < eng::Input::kButtons; ++b) {
        if ((buttonsDown_ & (1u << b)) == 0) continue;
        eng::Input::Queue(eng::PointerInput{eng::PointerInput::Kind::Up, last_, b, eng::PointerSource::Mouse});
    }
    buttonsDown_ = 0;
}

eng::KeyCode ToKeyCode(SDL_Keycode key) {
    using K = eng::KeyCode;
    // The three ranges are mapped by offset, which needs the engine's letters, digits and function
    // keys to be consecutive and in SDL's order: SDLK_c is two past SDLK_a and so becomes two past
    // K::A.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<K>(static_cast<int>(K::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<K>(static_cast<int>(K::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<K>(static_cast<int>(K::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE: return K::Backspace;
        case SDLK_TAB: return K::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return K::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return K::Escape;  // the phone's back button
        case SDLK_SPACE: return K::Space;
        case SDLK_DELETE: return K::Delete;
        case SDLK_UP: return K::UpArrow;
        case SDLK_DOWN: return K::DownArrow;
        case SDLK_RIGHT: return K::RightArrow;
        case SDLK_LEFT: return K::LeftArrow;
        default: return K::None;
    }
}

}  // namespace gorran::window
