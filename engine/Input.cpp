/*
 * Collects key, touch and mouse events in a locked queue and applies them in one batch at the
 * start of a frame. The Queue methods touch only the queue and its flag, so they may run on other
 * threads. BeginFrame takes the queue over and updates the held keys, the touches and the
 * per-frame sets, which the getters then read without a lock; getters, BeginFrame and Reset
 * therefore belong on one thread. Between two BeginFrame calls the getters give steady answers,
 * apart from the mouse simulation switch, which acts at once.
 */
#include "engine/Input.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>
#include <unordered_set>

namespace Engine {
namespace {

// One struct serves the three kinds; the fields that a kind does not use keep their defaults.
struct QueuedEvent {
    enum class Kind { Key, Touch, Mouse } kind;
    KeyCode key = KeyCode::None;
    bool down = false;
    Touch touch{};
    int button = 0;
    Vector2 position{};
};

struct InputState {
    std::mutex queueMutex;
    std::vector<QueuedEvent> queue;
    // Set under the lock with each event: a frame with nothing queued takes no lock.
    std::atomic<bool> queued{false};
    std::vector<QueuedEvent> applying;  // the frame's events (kept: no allocation per frame)
    std::unordered_set<int> held;
    std::unordered_set<int> pressedThisFrame;
    std::unordered_set<int> releasedThisFrame;
    std::vector<Touch> touches;
    Vector2 mousePosition{};
    bool mouseButtons[3] = {false, false, false};
    /// A key, a mouse button or a touch went down this frame.
    bool anyDownThisFrame = false;
    bool activeThisFrame = false;
    bool simulateMouseWithTouches = true;
};

InputState& GetInput() {
    static InputState state;
    return state;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return GetInput().held.contains(static_cast<int>(key)); }

// An empty list gives false.
bool Input::GetKey(std::initializer_list<KeyCode> keys) {
    return std::any_of(keys.begin(), keys.end(), [](KeyCode k) { return GetKey(k); });
}

bool Input::AnyKeyDown() { return GetInput().anyDownThisFrame; }
bool Input::ActiveThisFrame() { return GetInput().activeThisFrame; }

// A key pressed and released within one batch is in both the pressed and the released set,
// although GetKey is already false for it.
bool Input::GetKeyDown(KeyCode key) { return GetInput().pressedThisFrame.contains(static_cast<int>(key)); }
bool Input::GetKeyUp(KeyCode key) { return GetInput().releasedThisFrame.contains(static_cast<int>(key)); }

const std::vector<Touch>& Input::Touches() { return GetInput().touches; }
int Input::TouchCount() { return static_cast<int>(GetInput().touches.size()); }

Vector2 Input::MousePosition() {
    auto& state = GetInput();
    // A touch that ended this frame is still in the list, so the position where the finger lifted
    // can be read in that frame.
    if (state.simulateMouseWithTouches && !state.touches.empty()) return state.touches.front().position;
    return state.mousePosition;
}

bool Input::GetMouseButton(int button) {
    auto& state = GetInput();
    // Guards the index into the array of three buttons.
    if (button < 0 || button > 2) return false;
    // With simulation on, a touch that is still down counts as the left button; without one, the
    // real button decides.
    if (button == 0 && state.simulateMouseWithTouches) {
        for (const auto& touch : state.touches) {
            if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) return true;
        }
    }
    return state.mouseButtons[button];
}

bool Input::SimulateMouseWithTouches() { return GetInput().simulateMouseWithTouches; }
void Input::SetSimulateMouseWithTouches(bool simulate) { GetInput().simulateMouseWithTouches = simulate; }

void Input::QueueKey(KeyCode key, bool down) {
    auto& state = GetInput();
    std::lock_guard lock(state.queueMutex);
    state.queue.push_back(QueuedEvent{QueuedEvent::Kind::Key, key, down});
    // Set while the lock is held, so the flag cannot be overwritten by a BeginFrame that has just
    // emptied the queue.
    state.queued.store(true, std::memory_order_release);
}

void Input::QueueTouch(const Touch& touch) {
    auto& state = GetInput();
    std::lock_guard lock(state.queueMutex);
    QueuedEvent event{QueuedEvent::Kind::Touch};
    event.touch = touch;
    state.queue.push_back(event);
    state.queued.store(true, std::memory_order_release);
}

void Input::QueueMouse(int button, bool down, Vector2 position) {
    auto& state = GetInput();
    std::lock_guard lock(state.queueMutex);
    QueuedEvent event{QueuedEvent::Kind::Mouse};
    event.button = button;
    event.down = down;
    event.position = position;
    state.queue.push_back(event);
    state.queued.store(true, std::memory_order_release);
}

void Input::BeginFrame() {
    auto& state = GetInput();
    // Read without the lock; an event queued just after this is picked up by the next frame. The
    // active flag forces one more pass after the last event: a key released in frame 5 stays in
    // the released set until frame 6 clears it, and from frame 7 on the early return applies.
    const bool queued = state.queued.load(std::memory_order_acquire);
    // Nothing came and nothing is held: this frame reads exactly as the last one did.
    if (!queued && !state.activeThisFrame) return;
    auto& events = state.applying;
    events.clear();
    if (queued) {
        std::lock_guard lock(state.queueMutex);
        // The swap keeps the lock short and hands the emptied buffer back to the queue, so both
        // vectors keep their capacity.
        events.swap(state.queue);
        state.queued.store(false, std::memory_order_relaxed);
    }
    state.pressedThisFrame.clear();
    state.releasedThisFrame.clear();
    state.anyDownThisFrame = false;
    // Touches that ended last frame are gone; the others stand still unless an event moves them.
    std::erase_if(state.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& touch : state.touches) touch.phase = TouchPhase::Stationary;
    for (const auto& event : events) {
        switch (event.kind) {
            case QueuedEvent::Kind::Key: {
                const int code = static_cast<int>(event.key);
                if (event.down) {
                    // Insertion succeeds only for a key that was not held, so repeated down events
                    // do not count as new presses. In the same way, an up event for a key that is
                    // not held is ignored.
                    if (state.held.insert(code).second) {
                        state.pressedThisFrame.insert(code);
                        state.anyDownThisFrame = true;
                    }
                } else if (state.held.erase(code) > 0) {
                    state.releasedThisFrame.insert(code);
                }
                break;
            }
            case QueuedEvent::Kind::Touch: {
                auto it = std::find_if(state.touches.begin(), state.touches.end(),
                                       [&](const Touch& t) { return t.fingerId == event.touch.fingerId; });
                // Noted here because a later event for the same finger replaces the touch: Began
                // and Moved in one batch leave only Moved in the list, yet the press still counts.
                if (event.touch.phase == TouchPhase::Began) state.anyDownThisFrame = true;
                // An unknown finger is added whatever its phase, so a touch whose Began was never
                // seen still shows up.
                if (it == state.touches.end()) {
                    state.touches.push_back(event.touch);
                } else {
                    *it = event.touch;
                }
                break;
            }
            case QueuedEvent::Kind::Mouse:
                // The position is taken for any button number, so an event with a number outside 0
                // to 2 only moves the pointer.
                state.mousePosition = event.position;
                if (event.button >= 0 && event.button <= 2) {
                    if (event.down && !state.mouseButtons[event.button]) state.anyDownThisFrame = true;
                    state.mouseButtons[event.button] = event.down;
                }
                break;
        }
    }
    // Ended touches are still in the list here, which brings the next frame in to remove them.
    state.activeThisFrame = !events.empty() || !state.held.empty() || !state.touches.empty() ||
                            std::find(std::begin(state.mouseButtons), std::end(state.mouseButtons), true) !=
                                std::end(state.mouseButtons);
}

// Drops queued events as well as the applied state, and turns mouse simulation back on. Only the
// queue part needs the lock. With the active flag down, the next BeginFrame returns early unless
// something is queued, which is right because the per-frame sets are already empty.
void Input::Reset() {
    auto& state = GetInput();
    {
        std::lock_guard lock(state.queueMutex);
        state.queue.clear();
        state.queued.store(false, std::memory_order_relaxed);
    }
    state.applying.clear();
    state.activeThisFrame = false;
    state.held.clear();
    state.pressedThisFrame.clear();
    state.releasedThisFrame.clear();
    state.anyDownThisFrame = false;
    state.touches.clear();
    state.mousePosition = {};
    for (bool& b : state.mouseButtons) b = false;
    state.simulateMouseWithTouches = true;
}

}  // namespace Engine
