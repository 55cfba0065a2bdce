/*
 * Counts a score up from its unboosted value to the full points, one boost at a time. Init divides
 * the boosts out and must run before Start, which hands that number to the counter and plays the
 * animation state chosen by the number of boosts. The animation then triggers the bonus's flight,
 * and the end of that flight triggers the promo's; each landing moves the number on. Being
 * disabled leads to destruction, which drops a running flight and reports completion.
 */
#include "challenges/tournament/TournamentScoresEffect.h"

#include <cmath>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/IChallengesViewContext.h"
#include "core/features/IPromoController.h"
#include "core/features/IPromoIcon.h"
#include "core/features/IScoresBooster.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "widgets/counters/TweenCounter.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::Tournament {

namespace {
/// A factor of 0 would divide by zero: it counts as no boost.
float Usable(float value) { return value == 0.0F ? 1.0F : value; }
// Rounds towards zero, so 100 points with a boost of 1.5 give 66.
std::int64_t Truncated(std::int64_t scores, float divisor) {
    return static_cast<std::int64_t>(std::trunc(static_cast<float>(scores) / divisor));
}
}  // namespace

// The points passed in already contain the boosts. For 300 points with a bonus factor of 2 and a
// promo value of 50, the promo factor is 1.5 and the text starts at 300 / 3 = 100; the bonus's
// landing brings it to 300 / 1.5 = 200 and the promo's to 300.
void TournamentScoresEffect::Init(std::int64_t points, std::function<void()> whenDone) {
    scores = points;
    onComplete = std::move(whenDone);
    auto* context = Challenges::InstalledChallengesContextOrNull();
    if (Features::IBonusHolder* bonuses = context != nullptr ? context->ScoreBonusesOrNull() : nullptr) {
        bonusOrNull = bonuses->TryGetOneBonus(BrisenKovald::Enums::BonusType::ScoresFactor);
        if (bonusOrNull) factor = Usable(bonusOrNull->Factor);
    }
    if (Features::IPromoController* promos = context != nullptr ? context->PromosOrNull() : nullptr) {
        if (const Features::IPromo* promo = promos->GetActivePromo(PROMO_STYLE)) {
            // Set for an active promo whatever its value, so a promo of value 0 still counts as a
            // boost and still flies, with a factor of 1.
            hasPromo = true;
            promoFactor = Usable(static_cast<float>(promo->CustomValue()) * 0.01F + 1.0F);
        }
    }
    ShowNumber(Truncated(scores, factor * promoFactor));
}

const char* TournamentScoresEffect::StateName() const {
    const int boosts = (bonusOrNull ? 1 : 0) + (hasPromo ? 1 : 0);
    return boosts == 0 ? "anim1" : boosts == 1 ? "anim2" : "anim3";
}

void TournamentScoresEffect::ShowNumber(std::int64_t value) {
    shown = value;
    if (Framework::TextFormatEntity* label = text.Get()) {
        label->SetFormatItem(Framework::TextFormatItem::FromRawText("text", std::to_string(value)));
    }
}

void TournamentScoresEffect::Start() {
    if (Framework::TextFormatEntity* label = text.Get()) {
        // Gives the label's counter the number that Init wrote as plain text, so the two agree
        // before the first landing updates the counter.
        if (auto* counter = label->GetGameObject().GetComponent<Util::Components::TweenCounter>()) counter->SetValue(shown);
    }
    Engine::Animator* anim = animator.Get();
    // Without an animator there is no state to play and no animation to call OnShowBooster, so the
    // effect ends here; its destruction still reports completion.
    if (anim == nullptr) {
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    anim->Play(StateName());
}

void TournamentScoresEffect::OnShowBooster() {
    if (bonusOrNull) {
        if (Engine::GameObject* icon = Engine::GameObject::FindWithTag(SCORES_BONUS_TAG)) {
            if (auto* booster = icon->GetComponent<Features::IScoresBooster>()) booster->AnimateBooster();
        }
        // Only the promo is still divided out. Without a promo the divisor is 1, so this landing
        // already shows the full points.
        const std::int64_t target = Truncated(scores, promoFactor);
        // The promo's booster flies once the bonus's has landed: one boost after the other.
        if (Fly(SCORES_BONUS_TAG, target, [this] { PromoStep(); })) return;
    }
    // Reached when there is no bonus or its icon was not found; the promo must not wait for a
    // landing that will not come.
    PromoStep();
}

void TournamentScoresEffect::PromoStep() {
    if (!hasPromo) return;
    if (Engine::GameObject* icon = Engine::GameObject::FindWithTag(PROMO_TAG)) {
        if (auto* badge = icon->GetComponent<Features::IPromoIcon>()) badge->Animate();
    }
    (void)Fly(PROMO_TAG, scores, {});
}

bool TournamentScoresEffect::Fly(const char* tag, std::int64_t target, std::function<void()> landed) {
    Engine::GameObject* icon = Engine::GameObject::FindWithTag(tag);
    Engine::GameObject* parent = movedObject.Get();
    // Nothing has been created yet, so the caller can go on as if no flight had been asked for.
    if (icon == nullptr) return false;
    Engine::GameObject* flyer = nullptr;
    // Without a template or parent the tween still runs with no flyer, so the number changes after
    // the same delay and duration.
    if (Engine::GameObject* original = flyerTemplate.Get(); original != nullptr && parent != nullptr) {
        flyer = Engine::Object::Instantiate(*original, parent);
        const Engine::Vector3 world = Framework::Inventory::TransformSpace::WorldPosition(*icon);
        // The icon lies elsewhere in the scene, so its world position is converted into the
        // parent's space; the tween then ends at zero, the parent's origin.
        flyer->GetTransform().localPosition = Framework::Inventory::TransformSpace::InverseTransformPoint(*parent, world);
    }
    const Engine::Ref<Engine::GameObject> flying(flyer);
    const Engine::Ref<TournamentScoresEffect> self(this);
    tweenOrNull = Engine::Tween::Move(
        [flying] { return flying.Get() != nullptr ? flying.Get()->GetTransform().localPosition : Engine::Vector3{}; },
        [flying](Engine::Vector3 position) {
            if (Engine::GameObject* at = flying.Get()) at->GetTransform().localPosition = position;
        },
        Engine::Vector3{}, flyerDuration);
    tweenOrNull->SetDelay(flyerDelay);
    tweenOrNull->OnComplete([self, flying, target, landed = std::move(landed)] {
        TournamentScoresEffect* effect = self.Get();
        if (effect == nullptr) return;
        // Must come before the landed callback: that callback may start the promo's flight, which
        // stores its own tween in this member, and a later reset would drop it.
        effect->tweenOrNull.reset();
        if (Engine::GameObject* done = flying.Get()) Engine::Object::Destroy(done);
        Framework::TextFormatEntity* label = effect->text.Get();
        auto* counter = label != nullptr ? label->GetGameObject().GetComponent<Util::Components::TweenCounter>() : nullptr;
        effect->shown = target;
        if (counter != nullptr) {
            counter->UpdateValue(target, -1.0F);
        } else {
            effect->ShowNumber(target);
        }
        if (landed) landed();
    });
    return true;
}

void TournamentScoresEffect::OnDisable() { Engine::Object::Destroy(&GetGameObject()); }

void TournamentScoresEffect::OnDestroy() {
    if (tweenOrNull) tweenOrNull->Kill();
    tweenOrNull.reset();
    // The callback is moved out and the member cleared before the call, since a moved-from
    // std::function is not guaranteed to be empty. A second pass through here therefore finds
    // nothing to report.
    if (auto done = std::move(onComplete)) {
        onComplete = nullptr;
        done();
    }
}

}  // namespace Varko::Tournament
