#pragma once
// The challenge token win effect: won tokens fly from the reels to the challenge header, which
// counts them up; a win of more tokens than the bet bursts into a fountain of tokens.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/routines/Routine.h"
#include "core/features/IBanditEffect.h"
#include "core/features/BanditWinInfo.h"
#include "widgets/effects/WinEffectBase.h"

namespace Engine {
class Animator;
class GameObject;
}

namespace Varko::FX {

/// The fields `BanditWinTokens`'s template sets. Its copy takes them whole, so a field added
/// here is never left out of a clone.
struct BanditWinTokensAuthored {
    std::string textIdToWriteInScore;
    /// Shown when the burst starts; may be absent.
    Engine::Ref<Engine::GameObject> explosion;
    /// The last token of a normal flight.
    Engine::Ref<Engine::GameObject> flyObject;
    std::string oneUnitTemplate;
    std::string explosionUnitTemplate;
    std::string dotsSplashEffectTemplate;
    std::string countSplashTemplate;
    /// 1 s once the burst is chosen.
    float flyDuration = 0.3F;
    float flyFrequency = 0.25F;
    std::int32_t maxCount = 3;
};

/// Driven by its template's animation events `ItemAppeared`, `AnimateBanditExternal`,
/// `OnAnimationComplete` and `DestroySelf`. The header (tagged "Varko/UI/ChallengeHeader", a
/// `Features::IChallengeTokenCounter`) counts every won token, not only the flown ones; without a
/// header the tokens fly to the origin and nothing is counted. Main thread only.
class BanditWinTokens final : public WinEffectBase, public Bandit::IBanditEffect, public BanditWinTokensAuthored {
public:
    BanditWinTokens() = default;
    BanditWinTokens(const BanditWinTokens& other);
    BanditWinTokens& operator=(const BanditWinTokens&) = delete;
    ENGINE_CLONEABLE(BanditWinTokens)

    [[nodiscard]] const std::string& TextIdToWriteInScore() const override { return textIdToWriteInScore; }
    void Init(const Varko::Bandit::BanditWinInfo& winInfo, Engine::GameObject* parentOrNull) override;

    // Animation events
    void ItemAppeared();
    void AnimateBanditExternal();
    void OnAnimationComplete() override;
    void DestroySelf();

    /// The four points of a burst token's path from `from` to `to`.
    [[nodiscard]] static std::vector<Engine::Vector3> GetBezierBoom(Engine::Vector3 from, Engine::Vector3 to);

    [[nodiscard]] std::int32_t AnimsTotal() const { return animsTotal; }
    [[nodiscard]] std::int32_t BurstParts() const { return burstParts; }

protected:
    void Awake() override;
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine Animate();
    Engine::Routine AnimateBoom();
    Engine::Routine AnimateCount(float time, float delay);
    void FlyObj(bool isLast);
    void ShowCountValue();
    [[nodiscard]] Engine::Vector3 Target() const;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> pointOrNull;
    Varko::Bandit::BanditWinInfo winInfo;
    std::int32_t animsTotal = 0;
    std::int32_t tokens = 0;
    std::int32_t burstParts = 0;
};

}  // namespace Varko::FX
