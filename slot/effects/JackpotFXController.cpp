/*
 * Plays a win as pieces flying to the jackpot bar, paced by animation events. Init turns the win
 * into a piece count, an interval and a bar reference, and the later steps depend on those.
 * ShowBooster may first fly in up to two badges; boostersPending counts them, and the last arrival
 * starts "ApplyPromo". The flight itself runs as two parallel routines, one launching pieces and
 * one starting the counter. OnAnimationComplete then reports completion and destroys the object,
 * at a moment that depends on the bar and its checkpoint.
 */
#include "slot/effects/JackpotFXController.h"

#include <cmath>

#include "assets/animation/AnimatorExtensions.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/features/IPromoController.h"
#include "core/features/IPromoIcon.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/BonusSimpleAspect.h"
#include "slot/bonuses/views/GoldBooster.h"
#include "slot/jackpot/views/JackpotHeader.h"
#include "slot/jackpot/views/JackpotViewContext.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/effects/FlyRules.h"

namespace Varko::FX {

namespace {

using Framework::Inventory::TransformSpace;

}  // namespace

// Only the bases are copied, so run-time state such as winInfo, the bar and the booster count
// starts from its defaults, and a clone needs its own Init.
JackpotFXController::JackpotFXController(const JackpotFXController& other)
    : WinEffectBase(other), IBanditEffect(other), JackpotFXControllerAuthored(other) {}

void JackpotFXController::Awake() {
    WinEffectBase::Awake();
    animator = GetComponent<Engine::Animator>();
    effectSystem = Framework::Widgets::EffectSystemOrNull();
}

void JackpotFXController::Start() {
    WinEffectBase::Start();
    FlyRules::Sound("BanditWinGoldBar");
}

void JackpotFXController::Init(const Varko::Bandit::BanditWinInfo& info, Engine::GameObject*) {
    winInfo = info;
    const std::int32_t full = FlyRules::Saturate(winInfo.fullNum.Num());
    const std::int32_t added = FlyRules::Saturate(winInfo.addedNum.Num());
    animsTotal = full;
    animsGold = added;
    // Too many pieces are scaled down with their gold share kept in proportion. With maxCount 10,
    // full 40 and added 15, 10 pieces fly and ceil(10 * 15 / 40) = 4 count as gold. While maxCount
    // is positive, rounding up keeps at least one gold piece for a small positive added number.
    if (maxCount < full) {
        animsTotal = maxCount;
        animsGold = static_cast<std::int32_t>(std::ceil(static_cast<float>(maxCount) * static_cast<float>(added) / static_cast<float>(full)));
    }
    flyFrequency = FlyRules::Interval(minFreq, maxFreq, maxAnimTime, animsTotal);
    // The badge needs both a factor above 1 and an index that is not negative. The index starts at
    // 0 but is shown from 2, so chainIndex 0 reads as 2 and chainIndex 3 as 5.
    if (winInfo.chainFactor > 1 && winInfo.chainIndex >= 0) {
        if (Engine::Animator* anim = animator.Get()) anim->SetBool("Combo", true);
        if (Framework::TextFormatEntity* amount = comboAmount.Get()) {
            amount->SetFormatItem(Framework::TextFormatItem::FromNumber("count", winInfo.chainFactor, 4));
        }
        if (Framework::TextFormatEntity* count = comboCount.Get()) {
            count->SetFormatItem(Framework::TextFormatItem::FromNumber("count", winInfo.chainIndex + 2, 4));
        }
    }
    Engine::GameObject* bar = Engine::GameObject::FindWithTag(Jackpot::JackpotHeader::TAG);
    if (bar != nullptr && bar->GetComponent<Jackpot::JackpotHeader>() != nullptr) {
        barOrNull = bar;
    } else {
        Engine::Log::Error("NO JACKPOT_BAR BAR ON SCENE");
    }
}

Jackpot::JackpotHeader* JackpotFXController::Bar() const {
    Engine::GameObject* bar = barOrNull.Get();
    return bar != nullptr ? bar->GetComponent<Jackpot::JackpotHeader>() : nullptr;
}

// Boosters -------------------------------------------------------------------------------------------------

void JackpotFXController::ShowBooster() {
    // Reset before a badge can start, because each arrival multiplies into it. A promo of 1.5 and
    // a gold bonus of 2 make 3 in either order of arrival.
    boostFactor = 1;
    // One hold of its own until every booster has been counted: a badge with no flyer arrives at
    // once, and without the hold its arrival would play the splash before the other factor is in.
    boostersPending = 1;
    Engine::Ref<JackpotFXController> self(this);
    const auto applied = [self](float factor) {
        JackpotFXController* effect = self.Get();
        if (effect == nullptr) return;
        effect->boostFactor *= factor;
        effect->ReleaseBooster();
    };
    bool shown = false;
    for (bool (JackpotFXController::*tryShow)(FactorCallback) :
         {&JackpotFXController::TryShowPromoBooster, &JackpotFXController::TryShowGoldBonusBooster}) {
        // Raised before the call, because a badge without an object runs applied inside tryShow.
        // With two boosters the count goes 1, 2, 3, and the hold and the two arrivals bring it
        // back to 0. A refused booster is taken off directly, not through ReleaseBooster, which
        // could start the splash.
        ++boostersPending;
        if ((this->*tryShow)(applied)) {
            shown = true;
        } else {
            --boostersPending;
        }
    }
    if (!shown) {
        boostersPending = 0;  // without a booster nothing plays
        return;
    }
    // Tells ItemAppeared to leave the flight to the FlyAnimation event that follows "ApplyPromo".
    // ShowBooster must therefore come before ItemAppeared, or the pieces would fly twice.
    boosterShowed = true;
    ReleaseBooster();
}

void JackpotFXController::ReleaseBooster() {
    if (--boostersPending > 0) return;
    // The product is only shown; the numbers that are counted come from winInfo and are not
    // multiplied here.
    AnimateMultiplier(boostFactor);
    if (Engine::Animator* anim = animator.Get()) anim->Play("ApplyPromo");
}

bool JackpotFXController::TryShowPromoBooster(FactorCallback callback) {
    Engine::GameObject* badge = Engine::GameObject::FindWithTag(PROMO_TAG);
    auto* icon = badge != nullptr ? badge->GetComponent<Features::IPromoIcon>() : nullptr;
    Jackpot::IJackpotViewContext* context = Jackpot::JackpotContextOrNull();
    const Features::IPromoController* promos = context != nullptr ? context->PromosOrNull() : nullptr;
    const Features::IPromo* promo = promos != nullptr ? promos->GetActivePromo(PROMO_STYLE) : nullptr;
    if (icon == nullptr || promo == nullptr) return false;
    icon->Animate();
    // CustomValue is a percentage on top of the base: 50 gives (50 + 100) * 0.01 = 1.5, and 0
    // gives 1.
    const float factor = static_cast<float>(promo->CustomValue() + 100) * 0.01F;
    FlyBadge(promoFlyerTemplate, TransformSpace::WorldPosition(*badge), [callback = std::move(callback), factor] { callback(factor); });
    return true;
}

bool JackpotFXController::TryShowGoldBonusBooster(FactorCallback callback) {
    Engine::GameObject* widget = Engine::GameObject::FindWithTag(Bonuses::GoldBooster::TAG);
    auto* booster = widget != nullptr ? widget->GetComponent<Bonuses::GoldBooster>() : nullptr;
    Jackpot::IJackpotViewContext* context = Jackpot::JackpotContextOrNull();
    Bonuses::BonusHolder* holder = context != nullptr ? context->BonusHolderOrNull() : nullptr;
    Bonuses::BonusSimpleAspect* bonus = nullptr;
    if (booster == nullptr || holder == nullptr || !holder->TryGetOneBonus(BrisenKovald::Enums::BonusType::BanditGoldFactor, bonus) ||
        bonus == nullptr) {
        return false;
    }
    booster->AnimateBooster();
    const float factor = bonus->Factor();
    FlyBadge(bonusFlyerTemplate, TransformSpace::WorldPosition(*widget), [callback = std::move(callback), factor] { callback(factor); });
    return true;
}

// Running arrived is what releases this badge from boostersPending, so it must also run when no
// badge could be made.
void JackpotFXController::FlyBadge(const std::string& badgeTemplate, Engine::Vector3 from, std::function<void()> arrived) {
    Engine::GameObject* badge = Engine::Templates::Instantiate(badgeTemplate, &GetGameObject());
    if (badge == nullptr) {
        // Nothing to show: the factor still applies.
        arrived();
        return;
    }
    FlyRules::PlaceAt(*badge, from);
    Engine::Ref<Engine::GameObject> target(badge);
    auto move = Engine::Tween::Move([target] { return target.Get() != nullptr ? target.Get()->GetTransform().localPosition : Engine::Vector3{}; },
                                    [target](Engine::Vector3 value) {
                                        if (Engine::GameObject* object = target.Get()) object->GetTransform().localPosition = value;
                                    },
                                    Engine::Vector3{}, promoFlyerDuration);
    move->SetTargetAlive([target] { return target.Get() != nullptr; });
    move->SetDelay(promoFlyerDelay);
    move->OnComplete(std::move(arrived));
}

void JackpotFXController::AnimateMultiplier(float multiplier) {
    Engine::Log::Info("JackpotFXController AnimateMultiplier");
    if (Engine::GameObject* splash = Engine::Templates::Instantiate(jackpotMultiplierSplashTemplate, &GetGameObject())) {
        FlyRules::SetFirstRichText(*splash, "x" + Framework::Widgets::FormatNumber(multiplier));
    }
}

// The flight ------------------------------------------------------------------------------------------------

void JackpotFXController::ItemAppeared() {
    if (!boosterShowed) FlyAnimation();
}

void JackpotFXController::FlyAnimation() {
    StartRoutine(AnimateCount());
    StartRoutine(Animate());
}

Engine::Routine JackpotFXController::AnimateCount() {
    // The first ordinary piece starts at once and lands after flyDuration, so the counter begins
    // as it reaches the bar. The counting time is worked out from animsGold, not animsTotal.
    co_await Engine::WaitForSeconds(flyDuration);
    if (effectSystem != nullptr) {
        effectSystem->AnimateCounter(BrisenKovald::Enums::ItemType::goldbar, winInfo.addedNum.Num(),
                                     FlyRules::CountingTime(flyFrequency, flyDuration, animsGold));
    }
}

Engine::Routine JackpotFXController::Animate() {
    // Starts at 1 because the last piece is launched after the loop: animsTotal 4 gives three
    // ordinary pieces and the final one. With animsTotal 0 or 1 the final piece still flies,
    // without finDelay.
    for (std::int32_t i = 1; i < animsTotal; ++i) {
        // The total appears as the last gold piece leaves. If all the pieces are gold, the loop
        // never reaches animsGold, and the final call, which passes true, shows it.
        Fly(i == animsGold, false);
        co_await Engine::WaitForSeconds(flyFrequency);
    }
    if (animsTotal > 1) co_await Engine::WaitForSeconds(finDelay);
    Fly(true, true);
}

void JackpotFXController::Fly(bool showTotalInf, bool isFin) {
    Engine::GameObject* piece = isFin ? flyObject.Get() : Engine::Templates::Instantiate(oneUnitTemplate, &GetGameObject());
    if (piece != nullptr) {
        piece->SetActive(true);
        if (!isFin) FlyRules::Jitter(*piece);
        const Engine::GameObject* bar = barOrNull.Get();
        const Engine::Vector3 to = bar != nullptr ? TransformSpace::WorldPosition(*bar) : Engine::Vector3{};
        if (bar != nullptr && showTotalInf) TryShowGoldCounter();
        if (!isFin) {
            if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("flyOne");
        }
        FlyRules::Flight flight;
        flight.to = to;
        flight.seconds = isFin ? flyDurationLastPiece : flyDuration;
        flight.scaleTo = scaleTo;
        flight.straight = true;
        flight.ease = Engine::Ease::InQuad;
        Engine::Ref<JackpotFXController> self(this);
        FlyRules::Fly(*piece, flight, [self, isFin, to] {
            JackpotFXController* effect = self.Get();
            if (effect == nullptr) return;
            FlyRules::Vibrate("Selection");
            effect->SmallSplash(to);
            // The closing sound needs the whole win to have been added: 15 of 40 ends without it,
            // 40 of 40 with it.
            if (isFin && effect->winInfo.addedNum.Num() >= effect->winInfo.fullNum.Num()) FlyRules::Sound("BanditJackpotFlyEnd");
        });
    }
    if (isFin) {
        if (Engine::Animator* anim = animator.Get()) anim->Play("hide");
    }
    Sound();
}

void JackpotFXController::Sound() {
    if (FlyRules::Throttle(prevSoundTime, minTimeBetweenSounds)) FlyRules::Sound("BanditJackpotFly");
}

void JackpotFXController::SmallSplash(Engine::Vector3 position) {
    if (FlyRules::Throttle(prevSplashTime, minTimeBetweenSplashes)) FlyRules::SplashAt(dotsSplashEffectTemplate, &GetGameObject(), position);
}

void JackpotFXController::TryShowGoldCounter() {
    // The total is for pieces that stand for more than themselves. 4 gold pieces for 15 added show
    // it; 1 piece for 1 does not, even when the flight was capped. goldCounterShowed stops the
    // final piece from repeating it.
    if (goldCounterShowed || animsGold == 0 || animsGold == winInfo.addedNum.Num()) return;
    goldCounterShowed = true;
    AnimateCounter();
}

void JackpotFXController::AnimateCounter() {
    Engine::Log::Info("JackpotFXController AnimateCounter");
    if (Engine::GameObject* bar = barOrNull.Get()) FlyRules::CountSplash(jackpotCountSplashTemplate, bar->Parent(), winInfo.addedNum.Num());
}

// The end --------------------------------------------------------------------------------------------------

void JackpotFXController::OnAnimationComplete() {
    Jackpot::JackpotHeader* bar = Bar();
    if (bar == nullptr) {
        Complete();
        DestroySelf();
        return;
    }
    // A checkpoint animation delays Complete until it ends. Without one, Complete comes at once
    // and only the destruction waits.
    if (Engine::GameObject* checkpoint = bar->TryAnimateCheckpoint(true)) {
        StartRoutine(AwaitTooltipAndDestroy(checkpoint));
        return;
    }
    Complete();
    StartRoutine(AwaitDestroySelf());
}

Engine::Routine JackpotFXController::AwaitTooltipAndDestroy(Engine::GameObject* effect) {
    // The effect pointer is read only before the wait; afterwards the Ref stands in, and a
    // destroyed animation counts as finished, so the wait cannot hang on it. An object without the
    // component completes at once.
    Engine::Ref<Framework::Animation::AnimatorExtensions> extensions(effect->GetComponent<Framework::Animation::AnimatorExtensions>());
    if (extensions.Get() != nullptr) {
        auto done = [extensions] { return extensions.Get() == nullptr || extensions.Get()->Completed(); };
        auto wait = Engine::WaitUntil(done);
        co_await std::move(wait);
    }
    Complete();
    DestroySelf();
}

Engine::Routine JackpotFXController::AwaitDestroySelf() {
    co_await Engine::WaitForSeconds(0.9F);
    DestroySelf();
}

void JackpotFXController::DestroySelf() { Engine::Object::Destroy(&GetGameObject()); }

// The copied references still point at the source's objects, so they are moved to the clone's own;
// otherwise the final piece would fly the template's object.
void JackpotFXController::OnCloned(const Engine::CloneMap& map) {
    WinEffectBase::OnCloned(map);
    flyObject = map.Map(flyObject);
    comboAmount = map.Map(comboAmount);
    comboCount = map.Map(comboCount);
}

}  // namespace Varko::FX
