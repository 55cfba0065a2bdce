#pragma once
// Reports the end of a particle effect.

#include "engine/render/ParticleSystem.h"
#include "widgets/effects/WinEffectBase.h"

namespace Assets::Scripts::Utils::Fx {

/// Completes once when its particle system is no longer alive (destroying its object with
/// `autoDestroy`); `OnAnimationComplete` raises the event on every call without completing.
class FxOnComplete final : public Varko::FX::WinEffectBase {
public:
    FxOnComplete() = default;
    FxOnComplete(const FxOnComplete& other) : WinEffectBase(other), autoDestroy(other.autoDestroy) {}
    FxOnComplete& operator=(const FxOnComplete&) = delete;
    ENGINE_CLONEABLE(FxOnComplete)

    bool autoDestroy = true;

    void OnAnimationComplete() override { onAnimationComplete.Invoke(); }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::ParticleSystem> system;
};

}  // namespace Assets::Scripts::Utils::Fx
