#pragma once
// The advert-coins effect: a shower of coins flies into the HUD coins bar while it counts up.

#include <cstdint>
#include <string>

#include "core/features/IAdvCoinsEffect.h"
#include "engine/routines/Routine.h"
#include "widgets/effects/WinEffectBase.h"

namespace Engine {
class Animator;
class GameObject;
}

namespace Varko::FX {

/// Holds the HUD bars blocked from creation to destruction (one block, given back exactly once);
/// `ObjectAppeared` (its animation's event) starts the shower; the last coin's arrival completes
/// and destroys it. Main thread only.
class AdvCoinsFx final : public WinEffectBase, public Features::IAdvCoinsEffect {
public:
    AdvCoinsFx() = default;
    AdvCoinsFx(const AdvCoinsFx& other);
    AdvCoinsFx& operator=(const AdvCoinsFx&) = delete;
    ENGINE_CLONEABLE(AdvCoinsFx)

    // Authored
    Engine::Ref<Engine::GameObject> flyObject;
    std::string oneUnitTemplate;
    std::string splashTemplate;
    float flyDuration = 0.35F;
    float flyFrequency = 0.12F;
    float unitScaleFrom = 0.7F;
    float unitScaleTo = 0.3F;
    float bezierPower = 0.12F;
    std::int32_t particleCount = 10;

    /// Coins of the prize.
    std::int64_t count = 0;

    void Init(std::int64_t value) override { count = value; }
    // Animation events
    void ObjectAppeared();
    void DestroySelf();
    /// The animation's end does not complete this effect.
    void OnAnimationComplete() override {}

    /// The side of the next path's bend; flips at every path.
    [[nodiscard]] float Sign() const { return sign; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine AnimateCount();
    Engine::Routine Animate();
    void FlyCoin(Engine::GameObject& coin, Engine::GameObject& from, bool last);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> targetOrNull;
    float sign = -1;
    bool blocked = false;
};

}  // namespace Varko::FX
