#pragma once
// The coin win effect: a particle burst over the reels, with a chain badge.

#include <string>

#include "engine/routines/Routine.h"
#include "core/features/IBanditEffect.h"
#include "widgets/effects/WinEffectBase.h"
#include "core/features/BanditWinInfo.h"

namespace Engine {
class ParticleSystem;
}

namespace Varko::FX::Bandit {

/// The fields `CoinsWinFxController`'s template sets. Its copy takes them whole, so a field added
/// here is never left out of a clone.
struct CoinsWinFxControllerAuthored {
    std::string textIdToWriteInScore;
    /// Played at start; empty: the sound follows the combination.
    std::string soundId;
    /// The chain badge (a `CoinsComboFx` on its root); empty: none.
    std::string coinsComboTemplate;
    float animDelay = 1;
};

/// Completes `animDelay` seconds after its start (or at its animation's `OnAnimationComplete`)
/// and destroys its object once its particles have died out. Destroyed before completing, it
/// completes on the way out, so a waiting screen never waits on it. Main thread only.
class CoinsWinFxController final : public WinEffectBase, public IBanditEffect, public CoinsWinFxControllerAuthored {
public:
    CoinsWinFxController() = default;
    CoinsWinFxController(const CoinsWinFxController& other);
    CoinsWinFxController& operator=(const CoinsWinFxController&) = delete;
    ENGINE_CLONEABLE(CoinsWinFxController)

    [[nodiscard]] const std::string& TextIdToWriteInScore() const override { return textIdToWriteInScore; }
    void Init(const Varko::Bandit::BanditWinInfo& winInfo, Engine::GameObject* parentOrNull) override;
    void OnAnimationComplete() override { Complete(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine CompleteAfterDelay();

    Engine::Ref<Engine::ParticleSystem> particles;
    Varko::Bandit::BanditWinInfo winInfo;
};

}  // namespace Varko::FX::Bandit
