#pragma once
// The gold-bar win effect: bars fly from the reels to the jackpot bar while it counts up.

#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/routines/Routine.h"
#include "core/features/IBanditEffect.h"
#include "widgets/effects/WinEffectBase.h"
#include "core/features/BanditWinInfo.h"

namespace Engine {
class Animator;
class GameObject;
}

namespace Varko::FX {

/// The fields `BanditWinFX`'s template sets. Its copy takes them whole, so a field added
/// here is never left out of a clone.
struct BanditWinFXAuthored {
    std::string textIdToWriteInScore;
    std::string oneUnitTemplate;
    std::string dotsSplashEffectTemplate;
    Engine::Ref<Engine::GameObject> flyObject;
    std::string jackpotCountSplashTemplate;
    float flyDuration = 0.3F;
    float flyDurationLastPiece = 0.42F;
    std::int32_t maxCount = 10;
    float finDelay = 0.2F;
    float minTimeBetweenSplashes = 0.2F;
    float minTimeBetweenSounds = 0.19F;
    float scaleTo = 0.3F;
    float maxAnimTime = 1;
    float minFreq = 0.05F;
    float maxFreq = 0.25F;

    bool operator==(const BanditWinFXAuthored&) const = default;
};

/// Driven by its template's animation events `ItemAppeared`, `TryShowCounter`,
/// `OnAnimationComplete` and `DestroySelf`; everything it makes is its child, except the "+N"
/// splash, made under the bar. Main thread only.
class BanditWinFX final : public WinEffectBase, public Bandit::IBanditEffect, public BanditWinFXAuthored {
public:
    BanditWinFX() = default;
    BanditWinFX(const BanditWinFX& other);
    BanditWinFX& operator=(const BanditWinFX&) = delete;
    ENGINE_CLONEABLE(BanditWinFX)

    [[nodiscard]] const std::string& TextIdToWriteInScore() const override { return textIdToWriteInScore; }
    void Init(const Varko::Bandit::BanditWinInfo& winInfo, Engine::GameObject* parentOrNull) override;

    // Animation events
    void ItemAppeared();
    void TryShowCounter();
    void OnAnimationComplete() override;
    void DestroySelf();

    [[nodiscard]] std::int32_t AnimsAdded() const { return animsAdded; }
    [[nodiscard]] float FlyFrequency() const { return flyFrequency; }
    [[nodiscard]] Engine::GameObject* BarOrNull() const { return barOrNull.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine AnimateCount();
    Engine::Routine Animate();
    void Fly(bool showTotalInf, bool isFin);
    void AnimateCounter();

    float prevSplashTime = 0;
    float prevSoundTime = 0;
    float flyFrequency = 0;
    Engine::Vector3 pointToFly{};
    Engine::Ref<Engine::GameObject> barOrNull;
    Engine::Ref<Engine::Animator> animator;
    bool additionalCounterShowed = false;
    std::int32_t animsAdded = 0;
    Varko::Bandit::BanditWinInfo winInfo;
};

}  // namespace Varko::FX
