/*
 * Runs one routine that alternates a random wait with the derived class's `Repeat`, which is not
 * awaited, so the next wait begins while the started effect may still be playing.
 */
#include "hud/effects/RandomDelayRepeater.h"

#include "engine/Random.h"

namespace Varko::FX {

void RandomDelayRepeater::Start() {
    Component::Start();
    StartRoutine(Loop());
}

Engine::Routine RandomDelayRepeater::Loop() {
    while (!Stopped()) {
        co_await Engine::WaitForSeconds(Engine::Random::Range(minDelayTime, maxDelayTime));
        // Checked again because the stop can come during the wait.
        if (Stopped()) co_return;
        Repeat();
    }
}

}  // namespace Varko::FX
