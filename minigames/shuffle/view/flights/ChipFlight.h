#pragma once
// One piece flying along a slightly bent path on the duel screen: a chip, or a round reward.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
class Sequence;
}  // namespace Engine

namespace Varko::Shuffle::View {

struct ChipsFlyEffectParams;

/// Plain helpers; main thread only.
class ChipFlight final {
public:
    ChipFlight() = delete;

    /// [the bent midpoint, `to`]: the midpoint moved sideways (the direction turned a quarter in
    /// the screen plane) by a factor drawn from 0 to 0.12, on either side by a second draw.
    [[nodiscard]] static std::vector<Engine::Vector3> BuildBezierTrajectory(Engine::Vector3 from, Engine::Vector3 to);
    /// Kind 0 `c0` times, then kind 1 `c1` times, then kind 2 `c2` times.
    [[nodiscard]] static std::vector<int> BuildBetsIndexList(int c0, int c1, int c2);

    /// After `delay` seconds a copy of `chipTemplate` starts in `layer` at `source` and flies to
    /// `target` in `fx.flyDuration` (scaled from `initialScale` through `midScale` to
    /// `finalScale`, its `ChipLootFX` image from `finalColor` to white), sound
    /// "ShuffleChipFlight"; on landing `onComplete` runs and the copy goes. Nothing without a
    /// template or a layer.
    static std::shared_ptr<Engine::Sequence> Play(const Engine::GameObject* chipTemplate, Engine::GameObject* layer,
                                                  const Engine::GameObject* source, const Engine::GameObject* target, float delay,
                                                  const ChipsFlyEffectParams& fx, std::function<void()> onComplete);
    /// The bent move of an object already in place, to the world point, in `seconds`.
    static std::shared_ptr<Engine::Sequence> MoveAlongBentPath(Engine::GameObject& piece, Engine::Vector3 to, float seconds);
};

}  // namespace Varko::Shuffle::View
