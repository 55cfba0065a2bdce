/*
 * Animates one symbol token: a fall at a random x, a landing, or a flight to a reel that ends in
 * the token's destruction. Positions are set or tweened here while the animator plays the matching
 * state. Without an animator the token still moves.
 */
#include "slot/bonusslots/NewBanditTokenAnimation.h"

#include <algorithm>
#include <string>

#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "slot/bonusslots/IBonusSlotReels.h"

namespace Varko::Bandit {

namespace {

// Whole-number steps across the width; y and z are reset to 0 each time.
void SetX(Engine::GameObject& object) {
    // The world position of a root token is its local one.
    object.GetTransform().localPosition = {static_cast<float>(Engine::Random::Range(-200, 200)), 0, 0};
}

}  // namespace

void NewBanditTokenAnimation::Init(const Engine::SpritePtr& sprite) {
    if (Engine::SpriteRenderer* renderer = r.Get()) renderer->SetSprite(sprite);
}

void NewBanditTokenAnimation::FallAnim() {
    if (Engine::Animator* anim = a.Get()) {
        // A speed varied by up to ten percent keeps the tokens from falling in step.
        anim->SetSpeed(Engine::Random::Range(0.9F, 1.1F));
        anim->Play("Fall", 0);
    }
    SetX(GetGameObject());
}

void NewBanditTokenAnimation::Fallwin(int i) {
    // Index 0 plays FallWin0; 1 and 2 both play FallWin1.
    if (Engine::Animator* anim = a.Get()) anim->Play("FallWin" + std::to_string(std::min(1, i)));
}

void NewBanditTokenAnimation::FlyToDrums(IBonusSlotReels& reels, int reel, float seconds) {
    index = reel;
    const auto positions = reels.GetDrumsPositions();
    // A reel index outside the list falls back to a default vector instead of reading past the
    // end.
    point = reel >= 0 && reel < static_cast<int>(positions.size()) ? positions[static_cast<std::size_t>(reel)] : Engine::Vector3{};
    if (Engine::Animator* anim = a.Get()) {
        anim->SetSpeed(1);
        anim->Play("MoveToDrum");
    }
    // The tween can outlast the token, so its callbacks hold a checked reference and not a raw
    // pointer.
    Engine::Ref<NewBanditTokenAnimation> self(this);
    auto tween = Engine::Tween::Move([self]() { return self.Get() ? self.Get()->GetGameObject().GetTransform().localPosition : Engine::Vector3{}; },
                                     [self](Engine::Vector3 value) {
                                         if (auto* token = self.Get()) token->GetGameObject().GetTransform().localPosition = value;
                                     },
                                     point, seconds);
    tween->OnComplete([self] {
        NewBanditTokenAnimation* token = self.Get();
        if (token == nullptr) return;
        // The reference is passed as a parameter because the routine outlives the temporary
        // lambda, and captures would vanish with it.
        token->StartRoutine([](Engine::Ref<NewBanditTokenAnimation> arrived) -> Engine::Routine {
            co_await Engine::WaitForSeconds(0.7F);
            if (auto* done = arrived.Get()) Engine::Object::Destroy(&done->GetGameObject());
        }(self));
    });
}

void NewBanditTokenAnimation::SetAnimState(float normalizedTime) {
    if (Engine::Animator* anim = a.Get()) {
        // Speed 0 freezes the pose at the given time.
        anim->SetSpeed(0);
        anim->Play("Idle", -1, normalizedTime);
    }
}

// Once stop is set, this call ends the token.
void NewBanditTokenAnimation::ChangeX() {
    SetX(GetGameObject());
    if (stop) Engine::Object::Destroy(&GetGameObject());
}

void NewBanditTokenAnimation::OnCloned(const Engine::CloneMap& map) {
    r = map.Map(r);
    a = map.Map(a);
}

}  // namespace Varko::Bandit
