#pragma once
// The league-tournament points of a win or a building action, with the boosts that multiplied
// them flying in one after the other.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/features/IBonusHolder.h"
#include "core/features/ITournamentScoresEffect.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
class Tween;
}  // namespace Engine
namespace Varko::Features {
class IPromo;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Tournament {

/// Shows the points before the boosts; its animation calls `OnShowBooster`, which flies the
/// score-factor bonus's booster (target: the points without the promo) and then the
/// tournament-boost promo's (target: all the points); each step first plays its icon on the HUD
/// (`Features::IScoresBooster`, `Features::IPromoIcon`). The animator state is "anim1" without
/// boosts, "anim2" with one, "anim3" with both. Disabled, it destroys itself; destroyed, it reports
/// `onComplete` once. A factor of 0 counts as 1. The bonuses and promos are the installed
/// context's (`IChallengesViewContext`).
class TournamentScoresEffect final : public Framework::GameBehaviour, public Features::ITournamentScoresEffect {
public:
    ENGINE_CLONEABLE(TournamentScoresEffect)
    static constexpr const char* SCORES_BONUS_TAG = "Varko/UI/ScoresBonus";
    static constexpr const char* PROMO_TAG = "Varko/UI/PromoTournamentBoost";
    static constexpr const char* PROMO_STYLE = "promo_tournament_boost";

    void Init(std::int64_t scores, std::function<void()> onComplete) override;
    /// Bound to the effect's animation.
    void OnShowBooster();
    /// The number the text shows now.
    [[nodiscard]] std::int64_t Shown() const { return shown; }
    /// "anim1", "anim2" or "anim3".
    [[nodiscard]] const char* StateName() const;

    Engine::Ref<Framework::TextFormatEntity> text;
    /// One booster flyer (a template).
    Engine::Ref<Engine::GameObject> flyerTemplate;
    /// The flyers' parent; they fly to its origin.
    Engine::Ref<Engine::GameObject> movedObject;
    Engine::Ref<Engine::Animator> animator;
    float flyerDuration = 0.3F;
    float flyerDelay = 0.2F;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowNumber(std::int64_t value);
    /// Flies a booster from the tagged icon; `landed` then sets the number. False without the icon.
    bool Fly(const char* tag, std::int64_t target, std::function<void()> landed);
    void PromoStep();

    std::optional<Features::BonusInfo> bonusOrNull;
    bool hasPromo = false;
    float factor = 1.0F;
    float promoFactor = 1.0F;
    std::int64_t scores = 0;
    std::int64_t shown = 0;
    std::shared_ptr<Engine::Tween> tweenOrNull;
    std::function<void()> onComplete;
};

}  // namespace Varko::Tournament
