/*
 * Runs a coroutine that writes one frame at time 0, then alternates a fixed simulation step with a
 * captured file.
 */
#include "assets/effects/ParticleSystemCapture.h"

#include "engine/render/ParticleSystem.h"

namespace Varko::Util {

void ParticleSystemCapture::Start() { StartRoutine(Run()); }

Engine::Routine ParticleSystemCapture::Run() {
    if (!SetUp()) co_return;
    time = 0;
    auto* system = GetComponent<Engine::ParticleSystem>();
    if (system) system->Simulate(0, true, true);
    co_await Engine::EndOfFrame();
    CaptureScreenshot(basePath);
    // With playbackTime 1 and deltaTime 0.25 the loop runs four times, which makes five files in
    // all.
    while (time < playbackTime) {
        system = GetComponent<Engine::ParticleSystem>();
        if (system) system->Simulate(deltaTime, true, false);
        time += deltaTime;
        co_await Engine::EndOfFrame();
        CaptureScreenshot(basePath);
        co_await Engine::NextFrame();
    }
}

}  // namespace Varko::Util
