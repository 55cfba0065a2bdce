/*
 * Flies won tokens from the effect to the tournament icon. Init settles how many tokens fly, the
 * gap between them and their target, and must run before the ItemAppeared animation event, which
 * starts a routine calling Fly for each token. Every flight ends in Arrived, and the last one
 * raises completeEvent through Complete. Routines and tween callbacks hold an Engine::Ref and
 * check it after each wait, since the effect may be destroyed meanwhile.
 */
#include "challenges/minitournament/MiniTournamentTokenFX.h"

#include <algorithm>

#include "core/features/BanditWinInfo.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "popups/context/GameLinks.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::MiniTournament {

using BrisenKovald::Server::ItemUnit;

namespace {
// The static runs the registration once, on the first construction. The strings are what animation
// clips name in their events, so renaming one here breaks the clips that use it.
void RegisterAnimationEvents() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<MiniTournamentTokenFX>("ItemAppeared", &MiniTournamentTokenFX::ItemAppeared);
        Engine::AnimationEvents::Register<MiniTournamentTokenFX>("MarkComplete", &MiniTournamentTokenFX::MarkComplete);
        Engine::AnimationEvents::Register<MiniTournamentTokenFX>("DestroySelf", &MiniTournamentTokenFX::DestroySelf);
        return true;
    }();
    (void)registered;
}
}  // namespace

MiniTournamentTokenFX::MiniTournamentTokenFX() { RegisterAnimationEvents(); }

void MiniTournamentTokenFX::Start() { Core::GameLinks::PlaySfx("BanditWinGoldBar"); }

// Points the clone at its own children and animator; without the mapping it would go on using
// those of the object it was copied from.
void MiniTournamentTokenFX::OnCloned(const Engine::CloneMap& map) {
    GameBehaviour::OnCloned(map);
    oneUnitTemplate = map.Map(oneUnitTemplate);
    dotsSplashEffectTemplate = map.Map(dotsSplashEffectTemplate);
    flyObject = map.Map(flyObject);
    animator = map.Map(animator);
}

void MiniTournamentTokenFX::Init(const Bandit::BanditWinInfo& winInfo, Engine::GameObject* parentOrNull) {
    (void)parentOrNull;
    Init(winInfo.addedNum, winInfo.fullNum);
}

void MiniTournamentTokenFX::Init(const ItemUnit& addedNum, const ItemUnit& fullNum) {
    added = addedNum;
    full = fullNum;
    // At most maxCount tokens fly, however many were won; the cap is applied before the narrowing
    // cast.
    animsAdded = static_cast<std::int32_t>(std::min<std::int64_t>(maxCount, addedNum.Num()));
    // No token to spread over the time: the longest gap serves (no division by zero).
    const float spread = animsAdded > 0 ? maxAnimTime / static_cast<float>(animsAdded) : maxFreq;
    // Despite its name this is a gap in seconds. If maxAnimTime were 2, 10 tokens would leave 0.2
    // seconds apart, then be held between minFreq and maxFreq.
    flyFrequency = std::min(maxFreq, std::max(minFreq, spread));
    Engine::GameObject* place = Engine::GameObject::FindWithTag(ICON_TAG);
    if (place == nullptr) place = Engine::GameObject::FindWithTag(LEVEL_AVATAR_TAG);
    if (place != nullptr) {
        pointToFly = Framework::Inventory::TransformSpace::WorldPosition(*place);
    } else {
        pointToFly = Engine::Vector3{};
        Engine::Log::Error("[MiniTournamentTokenFX] NO BAR ON SCENE");
    }
    Engine::Log::InfoF("[MiniTournamentTokenFX][init]  animsAdded = {0}", animsAdded);
}

void MiniTournamentTokenFX::ItemAppeared() {
    // The reference is passed as a parameter because the routine keeps its parameters, whereas
    // captures would vanish with the temporary lambda.
    StartRoutine([](Engine::Ref<MiniTournamentTokenFX> self) -> Engine::Routine {
        const std::int32_t count = self.Get() != nullptr ? self.Get()->animsAdded : 0;
        // Starts at 1 to leave one token for the final Fly(true): 5 tokens make four ordinary
        // flights and a last one. With 0 or 1 only the last flies, so the effect still completes.
        for (std::int32_t i = 1; i < count; ++i) {
            MiniTournamentTokenFX* effect = self.Get();
            if (effect == nullptr) co_return;
            effect->Fly(false);
            co_await Engine::WaitForSeconds(effect->flyFrequency);
        }
        if (count > 1 && self.Get() != nullptr) co_await Engine::WaitForSeconds(self.Get()->finDelay);
        if (MiniTournamentTokenFX* effect = self.Get()) effect->Fly(true);
    }(Engine::Ref<MiniTournamentTokenFX>(this)));
}

void MiniTournamentTokenFX::Fly(bool isLast) {
    ++flown;
    Engine::GameObject* token = nullptr;
    if (isLast) {
        token = flyObject.Get();
        if (Engine::Animator* anim = animator.Get()) anim->SetBool(animatorCompleteParameter, true);
    } else if (Engine::GameObject* original = oneUnitTemplate.Get()) {
        token = Engine::Object::Instantiate(*original, &GetGameObject());
        token->GetTransform().localPosition.x += Engine::Random::Range(-10.0F, 10.0F);
        if (Engine::Animator* anim = animator.Get()) anim->SetTrigger(miniTournamentTokenFX);
    }
    const float now = Engine::Time::TimeSinceStart();
    if (now - prevSoundTime >= minTimeBetweenSounds) {
        prevSoundTime = now;
        Core::GameLinks::PlaySfx("BanditJackpotFly");
    }
    const float duration = isLast ? flyDurationLastPiece : flyDuration;
    const Engine::Ref<MiniTournamentTokenFX> self(this);
    if (token == nullptr) {
        // Nothing to move: the token lands when its flight would have ended.
        StartRoutine([](Engine::Ref<MiniTournamentTokenFX> effect, float seconds, bool last) -> Engine::Routine {
            co_await Engine::WaitForSeconds(seconds);
            if (MiniTournamentTokenFX* fx = effect.Get()) fx->Arrived(last);
        }(self, duration, isLast));
        return;
    }
    token->SetActive(true);
    const Engine::Ref<Engine::GameObject> flying(token);
    // The tween moves localPosition, so the world target is first converted into the parent's
    // space.
    const Engine::Vector3 end = token->Parent() != nullptr
                                    ? Framework::Inventory::TransformSpace::InverseTransformPoint(*token->Parent(), pointToFly)
                                    : pointToFly;
    auto sequence = Engine::Tween::CreateSequence();
    const auto position = [flying] { return flying.Get() != nullptr ? flying.Get()->GetTransform().localPosition : Engine::Vector3{}; };
    const auto scale = [flying] { return flying.Get() != nullptr ? flying.Get()->GetTransform().localScale : Engine::Vector3{}; };
    const auto setPosition = [flying](Engine::Vector3 v) {
        if (Engine::GameObject* at = flying.Get()) at->GetTransform().localPosition = v;
    };
    const auto setScale = [flying](Engine::Vector3 v) {
        if (Engine::GameObject* at = flying.Get()) at->GetTransform().localScale = v;
    };
    sequence->Append(Engine::Tween::Move(position, setPosition, end, duration));
    // Scaling runs alongside the move. Arrived is called when both end, before the 0.1 second
    // shrink to nothing.
    sequence->Join(Engine::Tween::Scale(scale, setScale, Engine::Vector3{scaleTo, scaleTo, scaleTo}, duration));
    sequence->SetEase(Engine::Ease::InQuad);
    sequence->AppendCallback([self, isLast] {
        if (MiniTournamentTokenFX* fx = self.Get()) fx->Arrived(isLast);
    });
    sequence->Append(Engine::Tween::Scale(scale, setScale, Engine::Vector3{}, 0.1F));
}

void MiniTournamentTokenFX::Arrived(bool isLast) {
    if (Core::GameLinks::startVibrationPattern) Core::GameLinks::startVibrationPattern("Selection");
    const float now = Engine::Time::TimeSinceStart();
    // Tokens landing close together share one splash, but each still vibrates and is checked for
    // being the last.
    if (Engine::GameObject* splash = dotsSplashEffectTemplate.Get(); splash != nullptr && now - prevSplashTime >= minTimeBetweenSplashes) {
        prevSplashTime = now;
        Engine::GameObject* made = Engine::Object::Instantiate(*splash, &GetGameObject());
        made->GetTransform().localPosition = Framework::Inventory::TransformSpace::InverseTransformPoint(GetGameObject(), pointToFly);
    }
    if (!isLast) return;
    // The closing sound needs the added amount to cover the full one: 100 of 100 plays it, 40 of
    // 100 does not.
    if (added.Num() >= full.Num()) Core::GameLinks::PlaySfx("BanditJackpotFlyEnd");
    Complete();
}

void MiniTournamentTokenFX::Complete() {
    // The last arrival, MarkComplete and DestroySelf can all lead here; the flag, set before the
    // event, lets listeners hear it once.
    if (completed) return;
    completed = true;
    completeEvent.Invoke();
}

void MiniTournamentTokenFX::MarkComplete() { Complete(); }

void MiniTournamentTokenFX::DestroySelf() {
    // Completes first, so listeners are told even when the effect goes before its last token has
    // landed.
    Complete();
    Engine::Object::Destroy(&GetGameObject());
}

}  // namespace Varko::MiniTournament
