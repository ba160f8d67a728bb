/*
 * Gathers input events in queues and turns them into one fixed state per frame. The Queue
 * functions append under the mutex; BeginFrame takes everything queued and replays it in order
 * into the held, down and up flags, the touch and the scroll, which the static queries then read.
 * The mutex guards only the queues, not the state the queries read.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace eng {

Input& Input::Get() { return Engine::Current().Get<Input>(); }

// The range test comes first, so an unknown button reads as not pressed and never indexes the
// array.
bool Input::GetMouseButton(int button) { return ValidButton(button) && Get().held_[static_cast<size_t>(button)]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && Get().down_[static_cast<size_t>(button)]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && Get().up_[static_cast<size_t>(button)]; }

Touch Input::GetTouch(int index) {
    const Input& in = Get();
    return index == 0 && in.touchListed_ ? in.touch_ : Touch{};
}

bool Input::GetKey(KeyCode key) { return key != KeyCode::None && key < KeyCode::Count && Get().keyHeld_[KeyIndex(key)]; }
bool Input::GetKeyDown(KeyCode key) { return key != KeyCode::None && key < KeyCode::Count && Get().keyDown_[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return key != KeyCode::None && key < KeyCode::Count && Get().keyUp_[KeyIndex(key)]; }
bool Input::anyKey() {
    const Input& in = Get();
    return std::any_of(in.keyHeld_.begin(), in.keyHeld_.end(), [](bool b) { return b; }) ||
           std::any_of(in.held_.begin(), in.held_.end(), [](bool b) { return b; });
}
bool Input::anyKeyDown() {
    const Input& in = Get();
    return std::any_of(in.keyDown_.begin(), in.keyDown_.end(), [](bool b) { return b; }) ||
           std::any_of(in.down_.begin(), in.down_.end(), [](bool b) { return b; });
}

void Input::Queue(const PointerInput& event) {
    Input& in = Get();
    std::lock_guard lock(in.mutex_);
    in.queued_.push_back(event);
}

void Input::QueueKey(KeyCode key, bool down) {
    // Count is the size of the key arrays, so letting it through would make BeginFrame write past
    // their end.
    if (key == KeyCode::None || key >= KeyCode::Count) return;
    Input& in = Get();
    std::lock_guard lock(in.mutex_);
    in.queuedKeys_.push_back({key, down});
}

void Input::QueueScroll(Vector2 delta) {
    Input& in = Get();
    std::lock_guard lock(in.mutex_);
    in.queuedScroll_ += delta;
}

void Input::Run(Phase phase) {
    if (phase == Phase::BeginFrame) BeginFrame();
}

void Input::BeginFrame() {
    const int frame = Time::frameCount();
    // A second run in the same frame would wipe the down and up flags and the event list before
    // others had read them.
    if (frame == frame_) return;
    frame_ = frame;

    std::vector<KeyEvent> keys;
    frameEvents_.clear();
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short; events queued from here on wait for the next frame.
        frameEvents_.swap(queued_);
        keys.swap(queuedKeys_);
        scroll_ = queuedScroll_;
        queuedScroll_ = {};
    }

    down_.fill(false);
    up_.fill(false);
    bool touchBegan = false;
    bool touchEnded = false;
    // A finger lifted last frame is no longer listed.
    if (!touchHeld_) touchListed_ = false;
    for (PointerInput& e : frameEvents_) {
        // Corrected in place, so that readers of pointerEvents() see the same button as the flags
        // do.
        if (!ValidButton(e.button)) e.button = 0;
        if (e.source == PointerSource::Touch) e.button = 0;
        position_ = e.position;
        const auto b = static_cast<size_t>(e.button);
        if (e.kind == PointerInput::Kind::Down) {
            held_[b] = true;
            down_[b] = true;
            if (e.source == PointerSource::Touch && !touchHeld_) {
                touchHeld_ = true;
                touchBegan = true;
                touchLastPosition_ = e.position;
            }
        } else if (e.kind == PointerInput::Kind::Up) {
            held_[b] = false;
            up_[b] = true;
            if (e.source == PointerSource::Touch && touchHeld_) {
                touchHeld_ = false;
                touchEnded = true;
            }
        }
    }

    if (touchHeld_ || touchEnded) {
        touchListed_ = true;
        touch_.fingerId = 0;
        // The movement since the last listed frame: from x 100 to x 130 gives 30. A finger that
        // has just gone down has no earlier position, so it gets zero.
        touch_.deltaPosition = touchBegan ? Vector2{} : position_ - touchLastPosition_;
        touch_.deltaTime = Time::unscaledDeltaTime();
        touch_.position = position_;
        // Ended is tested first, so a tap within one frame is reported as Ended, not Began.
        if (touchEnded) touch_.phase = TouchPhase::Ended;
        else if (touchBegan) touch_.phase = TouchPhase::Began;
        else if (touch_.deltaPosition != Vector2{}) touch_.phase = TouchPhase::Moved;
        else touch_.phase = TouchPhase::Stationary;
        touchLastPosition_ = position_;
    }

    keyDown_.fill(false);
    keyUp_.fill(false);
    for (const KeyEvent& k : keys) {
        const size_t i = KeyIndex(k.key);
        if (k.down) {
            // A repeated down for a held key is no new press. The second half keeps an earlier
            // press of this frame: down, up, down still reads as pressed.
            keyDown_[i] = !keyHeld_[i] || keyDown_[i];
            keyHeld_[i] = true;
        } else {
            // A release counts only if the key was held, so a stray up event sets nothing.
            keyUp_[i] = keyHeld_[i] || keyUp_[i];
            keyHeld_[i] = false;
        }
    }
}

}  // namespace eng
