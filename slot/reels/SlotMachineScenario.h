#pragma once
// One authored way the reels spin: a progress curve per reel and a relative chance.

#include <vector>

#include "engine/animation/AnimationCurve.h"

namespace Varko::Bandit {

/// Each curve maps seconds since the spin started to the reel's progress in turns of the strip;
/// its last key gives the spin's duration (its time) and whole turns (the integer part of its
/// value). Curves are left to right, one per reel.
struct SlotMachineScenario {
    std::vector<Engine::AnimationCurve> curves;
    /// The relative chance of the scenario.
    float weight = 1;

    [[nodiscard]] int CountDrums() const { return static_cast<int>(curves.size()); }
};

}  // namespace Varko::Bandit
