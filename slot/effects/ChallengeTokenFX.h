#pragma once
// A second token flight to the challenge header that counts gold bars; no screen starts it, a
// template may.

#include <cstdint>
#include <string>

#include "core/features/BanditWinInfo.h"
#include "engine/routines/Routine.h"
#include "widgets/effects/WinEffectBase.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Effects {
class EffectSystem;
}

namespace Varko::FX {

/// The fields `ChallengeTokenFX`'s template sets. Its copy takes them whole, so a field added
/// here is never left out of a clone.
struct ChallengeTokenFXAuthored {
    Engine::Ref<Engine::GameObject> flyObject;
    std::string oneUnitTemplate;
    std::string jackpotCountSplashTemplate;
    float flyDuration = 0.3F;
    float flyFrequency = 0.25F;
    std::int32_t maxCount = 3;
};

/// Driven by its template's animation events `BaseShieldAppeared`, `OnAnimationComplete` (which
/// does nothing) and `DestroySelf`. Main thread only.
class ChallengeTokenFX final : public WinEffectBase, public ChallengeTokenFXAuthored {
public:
    ChallengeTokenFX() = default;
    ChallengeTokenFX(const ChallengeTokenFX& other);
    ChallengeTokenFX& operator=(const ChallengeTokenFX&) = delete;
    ENGINE_CLONEABLE(ChallengeTokenFX)

    /// At most `maxCount` pieces; the counter shows at the piece that carries the last of the won
    /// share of the full amount.
    void Init(const Varko::Bandit::BanditWinInfo& winInfo, Effects::EffectSystem* effectSystem);

    // Animation events
    void BaseShieldAppeared();
    void OnAnimationComplete() override {}
    void DestroySelf();

    [[nodiscard]] std::int32_t AnimsTotal() const { return animsTotal; }
    [[nodiscard]] std::int32_t AnimsGold() const { return animsGold; }

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine AnimateCount();
    Engine::Routine Animate();
    void FlyOne(std::int32_t index);
    void FlyLast();
    void Fly(Engine::GameObject& piece, bool last);
    void TryShowGoldCounter();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> barOrNull;
    Effects::EffectSystem* effectSystem = nullptr;
    Varko::Bandit::BanditWinInfo winInfo;
    std::int32_t animsTotal = 0;
    std::int32_t animsGold = 0;
    bool goldCounterShowed = false;
};

}  // namespace Varko::FX
