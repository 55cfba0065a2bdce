/*
 * Replaces the particle sheet's frame curve at start with a zigzag fitted to the start lifetime,
 * so later changes to the lifetime or `freq` do not reach the curve.
 */
#include "hud/effects/ParticlrSystem_PingPongAnim.h"

#include <vector>

#include "engine/render/ParticleSystem.h"

namespace Varko::FX {

Engine::AnimationCurve ParticlrSystem_PingPongAnim::PingPongCurve(float startLifetime, int freq) {
    // Truncated to whole round trips: 2 s at `freq` 2 gives n = 8, with peaks at 1/8, 3/8, 5/8 and
    // 7/8. For 0.4 s at `freq` 1, n is 0 and only the two end keys remain.
    const int n = 2 * static_cast<int>(startLifetime * static_cast<float>(freq));
    std::vector<Engine::Keyframe> keys;
    keys.push_back({0, 0, 0, 0});
    for (int i = 1; i < n; ++i) {
        keys.push_back({static_cast<float>(i) / static_cast<float>(n), i % 2 == 1 ? 1.0F : 0.0F, 0, 0});
    }
    keys.push_back({1, 0, 0, 0});
    return Engine::AnimationCurve(std::move(keys));
}

void ParticlrSystem_PingPongAnim::Start() {
    Component::Start();
    auto* ps = GetComponent<Engine::ParticleSystem>();
    if (ps == nullptr) return;
    auto& sheet = ps->TextureSheetAnimation();
    sheet.frameOverTime = PingPongCurve(ps->StartLifetimeMultiplier(), freq);
    sheet.frameOverTimeMultiplier = 1;
}

}  // namespace Varko::FX
