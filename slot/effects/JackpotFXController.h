#pragma once
// The gold-bar win effect that feeds the personal jackpot bar: boosters fly in and multiply, a
// combo badge shows a chain, pieces fly to the bar while it counts up, and a new stage's
// checkpoint animation holds the end.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/routines/Routine.h"
#include "core/features/IBanditEffect.h"
#include "core/features/BanditWinInfo.h"
#include "widgets/effects/WinEffectBase.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Effects {
class EffectSystem;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Jackpot {
class JackpotHeader;
}

namespace Varko::FX {

/// The fields `JackpotFXController`'s template sets. Its copy takes them whole, so a field added
/// here is never left out of a clone.
struct JackpotFXControllerAuthored {
    std::string textIdToWriteInScore;
    Engine::Ref<Engine::GameObject> flyObject;
    std::string oneUnitTemplate;
    std::string jackpotCountSplashTemplate;
    std::string dotsSplashEffectTemplate;
    Engine::Ref<Framework::TextFormatEntity> comboAmount;
    Engine::Ref<Framework::TextFormatEntity> comboCount;
    float flyDuration = 0.3F;
    float flyDurationLastPiece = 0.42F;
    float minTimeBetweenSplashes = 0.2F;
    float minTimeBetweenSounds = 0.19F;
    float scaleTo = 0.3F;
    float maxAnimTime = 1;
    float minFreq = 0.05F;
    float maxFreq = 0.25F;
    std::int32_t maxCount = 0;
    float finDelay = 0.2F;
    std::string promoFlyerTemplate;
    std::string bonusFlyerTemplate;
    float promoFlyerDuration = 0.3F;
    float promoFlyerDelay = 0.18F;
    std::string jackpotMultiplierSplashTemplate;
};

/// Driven by its template's animation events `ItemAppeared`, `ShowBooster`, `FlyAnimation` (after
/// "ApplyPromo"), `OnAnimationComplete`, `SendCompleteEvent` and `DestroySelf`. The bar is the
/// `JackpotHeader` tagged "Varko/UI/JackpotBar", found once in `Init`; without it the pieces fly
/// to the origin, nothing is counted and the effect ends at once. Main thread only.
class JackpotFXController final : public WinEffectBase, public Bandit::IBanditEffect, public JackpotFXControllerAuthored {
public:
    /// The tag of the promo badge the promo booster flies from (the gold bonus's flies from
    /// `Bonuses::GoldBooster::TAG`).
    static constexpr const char* PROMO_TAG = "Varko/UI/PromoBanditGoldenBar";
    static constexpr const char* PROMO_STYLE = "promo_bandit_golden_bar";

    JackpotFXController() = default;
    JackpotFXController(const JackpotFXController& other);
    JackpotFXController& operator=(const JackpotFXController&) = delete;
    ENGINE_CLONEABLE(JackpotFXController)

    [[nodiscard]] const std::string& TextIdToWriteInScore() const override { return textIdToWriteInScore; }
    void Init(const Varko::Bandit::BanditWinInfo& winInfo, Engine::GameObject* parentOrNull) override;

    // Animation events
    void ItemAppeared();
    void ShowBooster();
    void FlyAnimation();
    void OnAnimationComplete() override;
    void SendCompleteEvent() { Complete(); }
    void DestroySelf();

    [[nodiscard]] std::int32_t AnimsTotal() const { return animsTotal; }
    [[nodiscard]] std::int32_t AnimsGold() const { return animsGold; }
    [[nodiscard]] float FlyFrequency() const { return flyFrequency; }
    [[nodiscard]] bool BoosterShowed() const { return boosterShowed; }

protected:
    void Awake() override;
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    using FactorCallback = std::function<void(float)>;

    Engine::Routine AnimateCount();
    Engine::Routine Animate();
    Engine::Routine AwaitTooltipAndDestroy(Engine::GameObject* effect);
    Engine::Routine AwaitDestroySelf();
    void Fly(bool showTotalInf, bool isFin);
    void TryShowGoldCounter();
    void AnimateCounter();
    void AnimateMultiplier(float multiplier);
    bool TryShowPromoBooster(FactorCallback callback);
    bool TryShowGoldBonusBooster(FactorCallback callback);
    /// One booster (or the counting hold) is done; the last plays the multiplier and "ApplyPromo".
    void ReleaseBooster();
    /// The badge flies from `from` into the effect's origin; `arrived` runs at the end.
    void FlyBadge(const std::string& badgeTemplate, Engine::Vector3 from, std::function<void()> arrived);
    void Sound();
    void SmallSplash(Engine::Vector3 position);
    [[nodiscard]] Jackpot::JackpotHeader* Bar() const;

    float prevSplashTime = 0;
    float prevSoundTime = 0;
    float flyFrequency = 0;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> barOrNull;
    Effects::EffectSystem* effectSystem = nullptr;
    Varko::Bandit::BanditWinInfo winInfo;
    std::int32_t animsTotal = 0;
    std::int32_t animsGold = 0;
    bool goldCounterShowed = false;
    bool boosterShowed = false;
    /// The product of the boosters' factors and the badges still flying.
    float boostFactor = 1;
    std::int32_t boostersPending = 0;
};

}  // namespace Varko::FX
