/*
 * Blocks the HUD bars from creation to destruction and, once its entry animation reports the coins
 * visible, runs two routines side by side: one sends coins to the coins panel's target, the other
 * starts the panel's count. `Start` has to find the target and `count` has to be set before
 * `ObjectAppeared` runs, or the effect ends at once without a shower. Each coin flies on its own
 * tween sequence, and the landing of the last one destroys the whole object.
 */
#include "hud/effects/AdvCoinsFx.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "hud/bars/CoinsPanel.h"
#include "hud/bars/HudTags.h"
#include "services/audio/AudioController.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/effects/FlyRules.h"

namespace Varko::FX {

namespace {
using Framework::Inventory::TransformSpace;
}  // namespace

// The animator, target, bend side and `blocked` keep their defaults here: a copied `blocked` would
// make the clone give back a block it never took.
AdvCoinsFx::AdvCoinsFx(const AdvCoinsFx& other)
    : WinEffectBase(other),
      flyObject(other.flyObject),
      oneUnitTemplate(other.oneUnitTemplate),
      splashTemplate(other.splashTemplate),
      flyDuration(other.flyDuration),
      flyFrequency(other.flyFrequency),
      unitScaleFrom(other.unitScaleFrom),
      unitScaleTo(other.unitScaleTo),
      bezierPower(other.bezierPower),
      particleCount(other.particleCount),
      count(other.count) {}

void AdvCoinsFx::Awake() {
    WinEffectBase::Awake();
    animator = GetComponent<Engine::Animator>();
    // Without an effect system `blocked` stays false, so `OnDestroy` has nothing to give back.
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        Engine::Log::Info("[AdvCoinsFx] blocks the bars");
        effects->BlockBars();
        blocked = true;
    }
}

void AdvCoinsFx::OnDestroy() {
    // The one block of this effect goes back exactly once, however the effect ends.
    if (blocked) {
        blocked = false;
        Engine::Log::Info("[AdvCoinsFx] unblocks the bars");
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
    }
    WinEffectBase::OnDestroy();
}

void AdvCoinsFx::Start() {
    WinEffectBase::Start();
    // A missing bar or panel leaves the target null, which `ObjectAppeared` checks before it
    // starts anything.
    if (Engine::GameObject* bar = Engine::GameObject::FindWithTag(Hud::Tags::CoinsBar)) {
        if (auto* panel = bar->GetComponent<Hud::CoinsPanel>()) targetOrNull = panel->coinTarget;
    }
    FlyRules::Sound("OpenPopup");
}

void AdvCoinsFx::ObjectAppeared() {
    if (count == 0 || targetOrNull.Get() == nullptr) {
        DestroySelf();
        return;
    }
    StartRoutine(AnimateCount());
    StartRoutine(Animate());
}

Engine::Routine AdvCoinsFx::AnimateCount() {
    // One flight time passes first, so the counter starts as the first coin lands.
    co_await Engine::WaitForSeconds(flyDuration);
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        // With the defaults this is 0.35 + 0.12 × 9 = 1.43 s, the time from the shower's start to
        // the last landing. The clamp keeps a `particleCount` of 0 from giving less than one
        // flight, since `flyObject` still flies then.
        effects->AnimateCounter(BrisenKovald::Enums::ItemType::coins, count,
                                flyDuration + flyFrequency * static_cast<float>(std::max(particleCount, 1) - 1));
    }
}

Engine::Routine AdvCoinsFx::Animate() {
    FlyRules::Sound("CounterTick");
    // Counts from 1 because `flyObject` is the final coin: 10 particles are 9 instances plus that
    // one.
    for (std::int32_t i = 1; i < particleCount; ++i) {
        if (Engine::GameObject* coin = Engine::Templates::Instantiate(oneUnitTemplate, &GetGameObject())) {
            coin->GetTransform().localScale = Engine::Vector3{unitScaleFrom, unitScaleFrom, unitScaleFrom};
            FlyCoin(*coin, *coin, false);
        }
        co_await Engine::WaitForSeconds(flyFrequency);
    }
    if (Audio::AudioController* audio = Framework::Widgets::AudioOrNull()) audio->FadeOut(Audio::AudioType::Sfx, "CounterTick");
    FlyRules::Vibrate("CounterStop");
    if (Engine::Animator* anim = animator.Get()) {
        anim->SetTrigger("HideShadow");
        if (targetOrNull.Get() != nullptr) anim->Play("FlyLast");
    }
    // The last coin leaves from the effect's own position. Without it no landing would end the
    // effect, so the effect destroys itself here instead.
    if (Engine::GameObject* last = flyObject.Get()) {
        FlyCoin(*last, GetGameObject(), true);
    } else {
        DestroySelf();
    }
    FlyRules::Sound("ClosePopup");
}

void AdvCoinsFx::FlyCoin(Engine::GameObject& coin, Engine::GameObject& from, bool last) {
    Engine::GameObject* target = targetOrNull.Get();
    const Engine::Vector3 to = target != nullptr ? TransformSpace::WorldPosition(*target) : Engine::Vector3{};
    // Consecutive paths bend to alternating sides.
    const float bend = Engine::Random::Range(0.0F, bezierPower) * -sign;
    // `sign` starts at -1, so with a positive `bezierPower` the first path bends by a positive
    // amount and the second by a negative one.
    sign = -sign;
    const auto path = FlyRules::BentPath(TransformSpace::WorldPosition(from), to, bend);
    // A coin can vanish in mid-flight, so the tweens reach it through a reference that they check
    // at each use.
    Engine::Ref<Engine::GameObject> piece(&coin);
    const auto alive = [piece] { return piece.Get() != nullptr; };
    auto move = Engine::Tween::Path([piece] { return piece.Get() != nullptr ? TransformSpace::WorldPosition(*piece.Get()) : Engine::Vector3{}; },
                                    [piece](Engine::Vector3 value) {
                                        if (Engine::GameObject* object = piece.Get()) FlyRules::PlaceAt(*object, value);
                                    },
                                    path, flyDuration, 10, Engine::PathType::CatmullRom);
    move->SetTargetAlive(alive);
    auto scale = Engine::Tween::Scale([piece] { return piece.Get() != nullptr ? piece.Get()->GetTransform().localScale : Engine::Vector3::One(); },
                                      [piece](Engine::Vector3 value) {
                                          if (Engine::GameObject* object = piece.Get()) object->GetTransform().localScale = value;
                                      },
                                      unitScaleTo, flyDuration);
    scale->SetTargetAlive(alive);
    auto flight = Engine::Tween::CreateSequence();
    flight->Append(move).Join(scale);
    flight->SetEase(Engine::Ease::InQuad);
    // The effect can be gone before a coin lands; the callback then does nothing.
    Engine::Ref<AdvCoinsFx> self(this);
    flight->OnComplete([self, piece, last, to] {
        AdvCoinsFx* effect = self.Get();
        if (effect == nullptr) return;
        if (piece.Get() != nullptr && !effect->splashTemplate.empty()) FlyRules::SplashAt(effect->splashTemplate, nullptr, to);
        if (last) {
            effect->DestroySelf();
        } else if (Engine::GameObject* coin = piece.Get()) {
            Engine::Object::Destroy(coin);
        }
    });
}

// Reached from the animation event, from an empty shower and from the last landing, so it checks
// for an earlier destroy request.
void AdvCoinsFx::DestroySelf() {
    Complete();
    if (!GetGameObject().IsDestroyRequested()) Engine::Object::Destroy(&GetGameObject());
}

void AdvCoinsFx::OnCloned(const Engine::CloneMap& map) {
    WinEffectBase::OnCloned(map);
    flyObject = map.Map(flyObject);
}

}  // namespace Varko::FX
