#pragma once
#include <array>
#include <mutex>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame
    float deltaTime = 0.f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// Where a pointer event came from. A finger also drives the mouse state (as phones do) and,
// lifted, leaves everything it was over; a mouse hovers, and has no touches.
enum class PointerSource { Touch, Mouse };

// One change of the pointer, as the window or a test reports it. Positions are screen pixels
// from the bottom-left corner.
struct PointerInput {
    enum class Kind { Move, Down, Up };
    Kind kind = Kind::Move;
    Vector2 position;
    int button = 0;  // 0 primary, 1 secondary, 2 middle; a touch is always 0
    PointerSource source = PointerSource::Touch;
};

// The pointer, touch and key state of the current frame. Events are queued (by the window, the
// autopilot or a test; from any thread once Input::Get() has run on the main thread) and take effect together at the start of the next
// frame, in its input step, in the order they were queued: every query of that frame sees the
// same state, and the event system replays the same events one by one. A press and a release
// queued for one frame make both GetMouseButtonDown and GetMouseButtonUp true in it, with the
// button up at the end.
class Input : public Subsystem {
public:
    static constexpr int kButtons = 3;

    [[nodiscard]] static Vector3 mousePosition() { return Vector3(Get().position_); }
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static Vector2 mouseScrollDelta() { return Get().scroll_; }

    // One finger at most: it is listed from the frame it goes down to the frame it comes up
    // (phase Ended). A finger that went down and up within one frame is listed as Ended.
    [[nodiscard]] static int touchCount() { return Get().touchListed_ ? 1 : 0; }
    // index 0 only; any other index gives a default Touch.
    [[nodiscard]] static Touch GetTouch(int index);
    [[nodiscard]] static bool touchSupported() { return true; }

    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    [[nodiscard]] static bool anyKey();
    [[nodiscard]] static bool anyKeyDown();

    // Feeding. Delivered at the start of the next frame.
    static void Queue(const PointerInput& event);
    static void QueueKey(KeyCode key, bool down);
    static void QueueScroll(Vector2 delta);

    [[nodiscard]] static Input& Get();

    // Applies the queued events; runs once per frame whoever calls it first (the event system
    // calls it before reading pointerEvents()).
    void BeginFrame();
    // This frame's pointer events, in order.
    [[nodiscard]] const std::vector<PointerInput>& pointerEvents() const { return frameEvents_; }

    void Run(Phase phase) override;

private:
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    static size_t KeyIndex(KeyCode k) { return static_cast<size_t>(k); }
    static bool ValidButton(int b) { return b >= 0 && b < kButtons; }

    std::mutex mutex_;
    std::vector<PointerInput> queued_;
    std::vector<KeyEvent> queuedKeys_;
    Vector2 queuedScroll_;

    int frame_ = -1;
    std::vector<PointerInput> frameEvents_;
    Vector2 position_;
    Vector2 scroll_;
    std::array<bool, kButtons> held_{}, down_{}, up_{};

    bool touchListed_ = false;  // a finger is listed this frame
    bool touchHeld_ = false;
    Touch touch_;
    Vector2 touchLastPosition_;

    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    std::array<bool, kKeys> keyHeld_{}, keyDown_{}, keyUp_{};
};

}  // namespace eng
