/*
 * Picks a spin scenario from the authored list, by weight or by fixed position; the returned
 * pointer aims into the vector, so changing the list can leave it dangling.
 */
#include "slot/reels/BanditConfig.h"

#include "engine/Log.h"
#include "engine/Random.h"

namespace Varko::Bandit {

const SlotMachineScenario* BanditConfig::getRandom() const {
    if (scenarios.empty()) {
        Engine::Log::Error("[BanditConfig] [getRandom] No scenarios");
        return nullptr;
    }
    float sum = 0;
    for (const SlotMachineScenario& scenario : scenarios) sum += scenario.weight;
    const float r = Engine::Random::Range(0.0F, sum);
    float running = 0;
    // Weights 1, 3 and 6 sum to 10; r = 3.5 passes 1 and stops at 4, the second scenario.
    for (const SlotMachineScenario& scenario : scenarios) {
        running += scenario.weight;
        if (running >= r) return &scenario;
    }
    return &scenarios.front();
}

const SlotMachineScenario* BanditConfig::GetFastScenario() const {
    if (static_cast<int>(scenarios.size()) <= FAST_SCENARIO_INDEX) {
        Engine::Log::Error("[BanditConfig] [GetFastScenario] Fewer than seven scenarios");
        return nullptr;
    }
    return &scenarios[FAST_SCENARIO_INDEX];
}

}  // namespace Varko::Bandit
