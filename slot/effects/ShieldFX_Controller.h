#pragma once
// The shield win effect: shields fly into the free icons of the HUD shields bar; the ones that no
// longer fit fail and come back as spins.

#include <cstdint>
#include <string>

#include "core/features/IBanditEffect.h"
#include "engine/Math.h"
#include "engine/routines/Routine.h"
#include "widgets/effects/WinEffectBase.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Effects {
class EffectSystem;
class IShieldIcons;
}

namespace Varko::FX {

/// The fields `ShieldFX_Controller`'s template sets. Its copy takes them whole, so a field added
/// here is never left out of a clone.
struct ShieldFX_ControllerAuthored {
    std::string textIdToWriteInScore;
    Engine::Ref<Engine::GameObject> shield;
    std::string oneUnitTemplate;
    /// A rich-text label and an `AnimatorExtensions`.
    std::string spinsReturnTemplate;
    float flyDuration = 0.3F;
    float flyFrequency = 0.25F;
};

/// At most 7 shields fly (the last is the template's `shield`); completes and destroys itself
/// once the last has arrived and any spins given back were counted (its animation's
/// `OnAnimationComplete` shows the spins-back notice). Main thread only.
class ShieldFX_Controller final : public WinEffectBase, public Bandit::IBanditEffect, public ShieldFX_ControllerAuthored {
public:
    static constexpr std::int32_t MAX_FLYING = 7;

    ShieldFX_Controller() = default;
    ShieldFX_Controller(const ShieldFX_Controller& other);
    ShieldFX_Controller& operator=(const ShieldFX_Controller&) = delete;
    ENGINE_CLONEABLE(ShieldFX_Controller)

    [[nodiscard]] const std::string& TextIdToWriteInScore() const override { return textIdToWriteInScore; }
    void Init(const Varko::Bandit::BanditWinInfo& winInfo, Engine::GameObject* parentOrNull) override;

    // Animation events
    void BaseShieldAppeared();
    void OnAnimationComplete() override;
    void DestroySelf() {}

    [[nodiscard]] bool NotAllAdded() const { return addedCount < totalCount; }

protected:
    void Awake() override;
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine Animate();
    /// Launches one shield (the template's own for the last).
    void FlyShield(Engine::GameObject& piece, bool last);

    std::int32_t playedCount = 0;
    std::int32_t totalCount = 0;
    std::int32_t addedCount = 0;
    std::int32_t paintedCount = 0;
    Engine::Ref<Engine::Animator> animator;
    Effects::IShieldIcons* barOrNull = nullptr;
    Engine::Ref<Engine::GameObject> barObject;
    Effects::EffectSystem* effectSystem = nullptr;
    std::int32_t spinsBack = 0;
    bool lastFlyed = false;
};

}  // namespace Varko::FX
