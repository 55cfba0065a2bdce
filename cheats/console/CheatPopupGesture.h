#pragma once
// Opens the developer console: three touches held in the top tenth of the screen, or back-quote.

#include <cstdint>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Math.h"

namespace Varko::Cheats {

/// A persistent watcher, made once after the first scene load on the kept object
/// "CheatPopupGesture". Every change of the touch count is a player action for the screen-time
/// metrics (one frame late). Main thread only.
class CheatPopupGesture final : public Framework::GameBehaviour {
public:
    static constexpr std::int32_t GESTURE_TOUCHES = 3;
    static constexpr float GESTURE_DURATION = 1.0F;
    static constexpr float GESTURE_PROP = 0.1F;
    static constexpr const char* OBJECT_NAME = "CheatPopupGesture";

    ENGINE_CLONEABLE(CheatPopupGesture)

    /// Makes the watcher unless it exists.
    static void OnAfterFirstSceneLoad();

    [[nodiscard]] bool GestureStarted() const { return gestureStarted; }
    [[nodiscard]] float GestureTimer() const { return gestureTimer; }

protected:
    void Awake() override;
    void Update() override;

private:
    /// Every touch lies in the top tenth of the screen.
    [[nodiscard]] bool TouchesInRegion() const;

    std::int32_t numTouches = 0;
    bool gestureStarted = false;
    float gestureTimer = 0.0F;
    std::int32_t prevNumTouches = 0;
    Engine::Vector2 screenSizePixels{};
};

}  // namespace Varko::Cheats
