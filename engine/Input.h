#pragma once
// Key and touch input: events are queued (by the executable or a test) and take effect at the
// early-update stage of the next frame.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/Math.h"

namespace Engine {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    BackQuote = 96,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    Mouse0 = 323, Mouse1, Mouse2,
};

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    TouchPhase phase = TouchPhase::Began;
};

/// Static input state of the current frame. Main thread only.
class Input final {
public:
    /// Held down this frame.
    [[nodiscard]] static bool GetKey(KeyCode key);
    /// Any of the keys held down this frame.
    [[nodiscard]] static bool GetKey(std::initializer_list<KeyCode> keys);
    /// Went down / up at this frame.
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    /// A key, a mouse button or a touch went down at this frame.
    [[nodiscard]] static bool AnyKeyDown();
    /// An event came in for this frame, or a key, a mouse button or a touch is held: false in a
    /// frame in which every input reads as it did in the one before, with nothing held.
    [[nodiscard]] static bool ActiveThisFrame();

    /// The touches of this frame (ended ones last one frame).
    [[nodiscard]] static const std::vector<Touch>& Touches();
    [[nodiscard]] static int TouchCount();
    /// The mouse (or, with touch-as-mouse, the first touch) position.
    [[nodiscard]] static Vector2 MousePosition();
    [[nodiscard]] static bool GetMouseButton(int button);

    /// Whether touches also act as mouse button 0 and mouse position (on by default).
    [[nodiscard]] static bool SimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    // Feeding ------------------------------------------------------------------------------------

    static void QueueKey(KeyCode key, bool down);
    static void QueueTouch(const Touch& touch);
    static void QueueMouse(int button, bool down, Vector2 position);
    /// Applies the queued events as this frame's state (the player, early-update stage).
    static void BeginFrame();
    /// Clears every state and queued event (tests).
    static void Reset();
};

}  // namespace Engine
