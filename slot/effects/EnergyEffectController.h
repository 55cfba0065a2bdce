#pragma once
// The energy win effect: energy icons fly into the slot screen's energy bar while it counts up.

#include <cstdint>
#include <string>

#include "core/features/IBanditEffect.h"
#include "engine/Math.h"
#include "engine/routines/Routine.h"
#include "widgets/effects/WinEffectBase.h"

namespace Engine {
class Animator;
}

namespace Varko::FX {

/// The fields `EnergyEffectController`'s template sets. Its copy takes them whole, so a field added
/// here is never left out of a clone.
struct EnergyEffectControllerAuthored {
    std::string textIdToWriteInScore;
    std::string oneUnitTemplate;
    std::string splashEffectTemplate;
    float flyDuration = 0.3F;
    float minTimeBetweenSplashes = 0.2F;
    float minTimeBetweenSounds = 0.19F;
    float scaleTo = 0.5F;
    float maxAnimTime = 1;
    float minFreq = 0.05F;
    float maxFreq = 0.25F;
};

/// Bet − 1 icons fly (the first is the template's own); driven by its animation events
/// `ItemAppeared`, `OnAnimationComplete` and `DestroySelf`. A bet of 0 or below flies nothing.
/// Main thread only.
class EnergyEffectController final : public WinEffectBase, public Bandit::IBanditEffect, public EnergyEffectControllerAuthored {
public:
    static constexpr const char* BAR_TAG = "Varko/UI/EnergyBar";

    EnergyEffectController() = default;
    EnergyEffectController(const EnergyEffectController& other);
    EnergyEffectController& operator=(const EnergyEffectController&) = delete;
    ENGINE_CLONEABLE(EnergyEffectController)

    [[nodiscard]] const std::string& TextIdToWriteInScore() const override { return textIdToWriteInScore; }
    void Init(const Varko::Bandit::BanditWinInfo& winInfo, Engine::GameObject* parentOrNull) override;
    /// The advert energy prize: `bet` icons' worth, `addedNum` energy.
    void InitManually(std::int32_t bet, std::int32_t addedNum);

    // Animation events
    void ItemAppeared();
    void OnAnimationComplete() override;
    void DestroySelf();

    [[nodiscard]] float FlyFrequency() const { return flyFrequency; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine AnimateCount();
    Engine::Routine Animate();
    void FlyOne();
    void Splash();

    float prevSplashTime = 0;
    float prevSoundTime = 0;
    float flyFrequency = 0;
    Engine::Vector3 pointToFly{};
    Engine::Ref<Engine::Animator> animator;
    std::int32_t animsTotal = 0;
    std::int32_t addedEnergy = 0;
};

}  // namespace Varko::FX
