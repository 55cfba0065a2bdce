/*
 * Spawns the field's visual effects from templates, as children of its own object. Callers pass
 * world positions, which `InstantiateAt` converts to local ones. Upgrade and decor effects share
 * `InstantiateOneShot`, which also plays the sound and limits their life. The gift flight combines
 * one tween per building with a single scores effect, and that effect reports the end. Running
 * tweens are kept in `tweens` so that `OnDestroy` can stop them.
 */
#include "locations/field/FieldFx.h"

#include <algorithm>

#include "core/features/ITournamentScoresEffect.h"
#include "engine/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "services/audio/AudioController.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::Locations {

using Framework::Inventory::TransformSpace;

// Templates and sound ids are copied, but not `tweens`: those move the original's gifts and belong
// to it alone.
FieldFx::FieldFx(const FieldFx& other)
    : Framework::GameBehaviour(other),
      FeldItemUpgradeFx(other.FeldItemUpgradeFx),
      DecorUpgradeFx(other.DecorUpgradeFx),
      TournamentScoresFx(other.TournamentScoresFx),
      TournamentScoresDecorFx(other.TournamentScoresDecorFx),
      TournamentScoresGiftFx1(other.TournamentScoresGiftFx1),
      TournamentScoresGiftFx2(other.TournamentScoresGiftFx2),
      FeldItemUpgradeSoundId(other.FeldItemUpgradeSoundId),
      DecorUpgradeSoundId(other.DecorUpgradeSoundId) {}

FieldFx::~FieldFx() = default;

Engine::GameObject* FieldFx::InstantiateAt(const Engine::GameObject& original, Engine::Vector3 position) {
    Engine::GameObject* effect = Engine::Object::Instantiate(original, &GetGameObject());
    if (effect != nullptr) {
        effect->GetTransform().localPosition = TransformSpace::InverseTransformPoint(GetGameObject(), position);
    }
    return effect;
}

void FieldFx::InstantiateOneShot(const Engine::GameObject* original, const std::string& soundId, const char* missingError,
                                 Engine::Vector3 position) {
    if (original == nullptr) {
        Engine::Log::Error(missingError);
        return;
    }
    Engine::GameObject* effect = InstantiateAt(*original, position);
    if (effect == nullptr) return;
    // The particle system's duration sets the effect's life: at 2 s the object is destroyed 2 s
    // after it appears. Without a particle system there is no life to go by, so the object is
    // removed immediately and no sound plays.
    if (const auto* particles = effect->GetComponent<Engine::ParticleSystem>()) {
        if (Audio::AudioController* audio = Framework::Widgets::AudioOrNull()) audio->Play(Audio::AudioType::Sfx, soundId);
        Engine::Object::Destroy(effect, particles->Main().duration);
    } else {
        Engine::Object::Destroy(effect);
    }
}

void FieldFx::InstantiateUpgradeFx(Engine::Vector3 position) {
    InstantiateOneShot(FeldItemUpgradeFx.Get(), FeldItemUpgradeSoundId,
                       "[FieldFx][InstantiateUpgradeFx] no FeldItemUpgradeFx ", position);
}

void FieldFx::InstantiateDecorFx(Engine::Vector3 position) {
    InstantiateOneShot(DecorUpgradeFx.Get(), DecorUpgradeSoundId, "[FieldFx][InstantiateDecorFx] no DecorUpgradeFx ",
                       position);
}

void FieldFx::InstantiateTournamentScoresFx(Engine::Vector3 position, std::int64_t scores, bool isBuilding) {
    const Engine::GameObject* original = isBuilding ? TournamentScoresFx.Get() : TournamentScoresDecorFx.Get();
    if (original == nullptr) {
        Engine::Log::Error("[FieldFx][InstantiateTournamentScoresFx] no TournamentScoresFx or TournamentScoresDecorFx ");
        return;
    }
    Engine::GameObject* effect = InstantiateAt(*original, position);
    if (effect == nullptr) return;
    if (auto* scoresEffect = effect->GetComponent<Features::ITournamentScoresEffect>()) {
        // The empty callback means that nobody is told when this effect ends.
        scoresEffect->Init(scores, {});
    } else {
        Engine::Log::Error("[FieldFx][InstantiateTournamentScoresFx] no TournamentScoresEffect on the effect");
    }
}

void FieldFx::InstantiateTournamentGiftFx(const std::vector<Engine::Vector3>& positions, std::int64_t scores,
                                          std::function<void()> onComplete) {
    const Engine::GameObject* gift = TournamentScoresGiftFx1.Get();
    const Engine::GameObject* scoresTemplate = TournamentScoresGiftFx2.Get();
    // Both templates are checked before anything is spawned, so a missing one never leaves half a
    // flight on screen.
    if (gift == nullptr || scoresTemplate == nullptr) {
        Engine::Log::Error("[FieldFx][InstantiateTournamentGiftFxMove] no TournamentScoresGiftFx1 or TournamentScoresGiftFx2 ");
        // Whoever waits for the flight (the build screen holds an important animation for it)
        // must still hear of its end.
        if (onComplete) onComplete();
        return;
    }
    for (const Engine::Vector3& position : positions) {
        Engine::GameObject* flying = InstantiateAt(*gift, position);
        if (flying == nullptr) continue;
        // The tween may outlive the gift or the field, so its functions hold references they can
        // test instead of plain pointers.
        Engine::Ref<Engine::GameObject> target(flying);
        Engine::Ref<Engine::GameObject> parent(&GetGameObject());
        // The flight is computed in world space and converted to local at every step, so it still
        // ends at `GIFT_TARGET` if the field moves meanwhile.
        auto tween = Engine::Tween::To(
            [target] { return target ? TransformSpace::WorldPosition(*target.Get()) : Engine::Vector3{}; },
            [target, parent](Engine::Vector3 world) {
                if (!target || !parent) return;
                target->GetTransform().localPosition = TransformSpace::InverseTransformPoint(*parent.Get(), world);
            },
            GIFT_TARGET, GIFT_FLIGHT_SECONDS);
        // The completion callback is stored in the tween itself; a shared pointer captured there
        // would keep the tween alive through its own callback.
        std::weak_ptr<Engine::Tweener> weak = tween;
        Engine::Ref<FieldFx> self(this);
        tween->SetDelay(GIFT_DELAY_SECONDS)
            .SetEase(Engine::Ease::InQuart)
            .SetTargetAlive([target] { return static_cast<bool>(target); })
            .OnComplete([self, weak] {
                FieldFx* fx = self.Get();
                const auto done = weak.lock();
                if (fx == nullptr || !done) return;
                // `done` holds a share of the tween, so erasing the list's entry cannot free it
                // while its callback is still running.
                std::erase(fx->tweens, done);
            });
        // Moving the pointer is possible only now, after `weak` was taken and the chain of
        // settings was applied.
        tweens.push_back(std::move(tween));
    }
    // Placed as its template says, under the field.
    Engine::GameObject* effect = Engine::Object::Instantiate(*scoresTemplate, &GetGameObject());
    auto* scoresEffect = effect != nullptr ? effect->GetComponent<Features::ITournamentScoresEffect>() : nullptr;
    // `onComplete` depends on this effect, not on the gifts, so it is also honoured when
    // `positions` is empty. It is moved only in this branch, which leaves it intact for the call
    // in the other one.
    if (scoresEffect != nullptr) {
        scoresEffect->Init(scores, std::move(onComplete));
    } else {
        Engine::Log::Error("[FieldFx][InstantiateTournamentGiftFx] no TournamentScoresEffect on the effect");
        if (onComplete) onComplete();
    }
}

void FieldFx::OnDestroy() {
    // The list is moved out first, so a completion callback that erases from `tweens` during the
    // loop cannot disturb the iteration.
    auto running = std::move(tweens);
    tweens.clear();
    for (const auto& tween : running) {
        if (tween && tween->IsActive()) tween->Kill(false);
    }
}

}  // namespace Varko::Locations
