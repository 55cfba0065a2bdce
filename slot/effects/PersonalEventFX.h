#pragma once
// The personal-event effect after a minigame line: symbols come out of the middle of the screen
// and fly to the event bar while it counts to the event's score.

#include <cstdint>

#include "engine/routines/Routine.h"
#include "slot/effects/PersonalEventFxBase.h"

namespace Engine {
class Animator;
class GameObject;
class SpriteRenderer;
}

namespace Varko::FX {

/// The fields `PersonalEventFX`'s template sets. Its copy takes them whole, so a field added
/// here is never left out of a clone.
struct PersonalEventFXAuthored {
    Engine::Ref<Engine::GameObject> flyObject;
    Engine::Ref<Engine::SpriteRenderer> ownSprite;
    Engine::Ref<Engine::SpriteRenderer> elementSprite;
    float flyDurationLastPiece = 0.42F;
    float minTimeBetweenSplashes = 0.2F;
    float minTimeBetweenSounds = 0.19F;
    float maxAnimTime = 1;
    float minFreq = 0.05F;
    float maxFreq = 0.25F;
    std::int32_t maxCount = 10;
    float finDelay = 0.2F;
};

/// Driven by its animation events `ItemAppeared` (and `SendCompleteEvent` when wanted); completes
/// when the last piece arrives and is destroyed 0.9 s later. Main thread only.
class PersonalEventFX final : public PersonalEventFxBase, public PersonalEventFXAuthored {
public:
    PersonalEventFX();
    PersonalEventFX(const PersonalEventFX& other);
    PersonalEventFX& operator=(const PersonalEventFX&) = delete;
    ENGINE_CLONEABLE(PersonalEventFX)

    /// `count`: the event's score − the bar's target; `winSlot`: the collected symbol.
    void Init(std::int64_t count, BrisenKovald::Enums::BanditSlot winSlot);

    // Animation events
    void ItemAppeared();
    void SendCompleteEvent() { Complete(); }
    void OnAnimationComplete() override;

    [[nodiscard]] float FlyFrequency() const { return flyFrequency; }
    [[nodiscard]] std::int32_t AnimsTotal() const { return animsTotal; }

protected:
    void Awake() override;
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine AnimateCount();
    Engine::Routine Animate();
    Engine::Routine ShowAmount();
    void Fly(bool isFin);

    float prevSplashTime = 0;
    float prevSoundTime = 0;
    float flyFrequency = 0;
    Engine::Ref<Engine::Animator> animator;
    std::int32_t animsTotal = 0;
    Engine::SpritePtr currentUnitSprite;
};

}  // namespace Varko::FX
