#pragma once

#include "engine/ecs/Fwd.h"

namespace Varko::Framework {

/// Tags every entity marked `InvalidateEachSecond` `Invalid` once per whole second of game time
/// (countdowns on screen).
///
/// Runs in the simulation group only in frames in which some entity waits for the tag, so its
/// clock advances only then. It follows the game's time scale and tags at most once per frame,
/// however long the frame was. Main thread only.
class EachSecondInvalidateSystem final : public Engine::SystemBase {
public:
    EachSecondInvalidateSystem();

    /// Game seconds accumulated while the system ran.
    [[nodiscard]] float Time() const { return time; }

protected:
    void OnCreate() override;
    void OnUpdate(const Engine::WorldTime& worldTime) override;

private:
    Engine::EntityQuery* invalidateEachSecondQuery = nullptr;
    float time = 0.0f;
};

}  // namespace Varko::Framework
