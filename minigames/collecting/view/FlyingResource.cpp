/*
 * Flies one icon along one of three paths by playing the animator state whose clip belongs to that
 * path. `Fly` picks the state and the sprite and marks the object as flying; the clip's animation
 * event then calls `OnAnimationStop`, which clears the mark and raises `FlyStopEvent`. A flight
 * therefore counts as over only when its clip carries that event.
 */
#include "minigames/collecting/view/FlyingResource.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "server/items/ItemOrBonus.h"
#include "widgets/items/ItemSpriteContainer.h"

namespace Varko::Collecting::View {

namespace {

const char* ClipName(FlyingResourceType type) {
    switch (type) {
        case FlyingResourceType::Left: return "FlyLeft";
        case FlyingResourceType::Middle: return "FlyMiddle";
        case FlyingResourceType::Right: return "FlyRight";
    }
    return "";
}

/// The state that plays the named clip, or null.
const Engine::AnimatorState* StateOfClip(const Engine::Animator& animator, std::string_view clip) {
    const auto& controller = animator.RuntimeAnimatorController();
    if (controller == nullptr) return nullptr;
    // Layers are searched in order and the first match wins, so of two states sharing a clip the
    // earlier one is played.
    for (const auto& layer : controller->layers) {
        for (const auto& state : layer.states) {
            if (state.clip != nullptr && state.clip->name == clip) return &state;
        }
    }
    return nullptr;
}

}  // namespace

FlyingResource::FlyingResource() {
    // The function-local static registers the handler once, however many objects are built.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<FlyingResource>("OnAnimationStop", &FlyingResource::OnAnimationStop);
        return true;
    }();
    (void)registered;
}

// The flying mark and the subscribers are left behind, so a clone made in mid-flight starts idle.
FlyingResource::FlyingResource(const FlyingResource& other)
    : Component(other),
      animator(other.animator),
      icon(other.icon),
      itemSprites(other.itemSprites),
      bonusSprites(other.bonusSprites),
      defaultSprite(other.defaultSprite),
      type(other.type) {}

void FlyingResource::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    icon = map.Map(icon);
}

bool FlyingResource::Fly(const BrisenKovald::Server::ItemOrBonus* itemOrBonus, FlyingResourceType flyingResourceType) {
    Engine::Animator* states = animator.Get();
    if (states == nullptr || !states->IsActiveAndEnabled()) return false;
    const Engine::AnimatorState* state = StateOfClip(*states, ClipName(flyingResourceType));
    if (state == nullptr) return false;
    type = flyingResourceType;
    states->Play(state->name, -1, 0);
    if (auto* renderer = icon.Get()) {
        // A missing container leaves the sprite null, which still replaces the icon of the last
        // flight; the default sprite serves only a null entry.
        Engine::SpritePtr sprite;
        if (itemOrBonus == nullptr) {
            sprite = defaultSprite;
        } else if (itemOrBonus->IsBonus()) {
            if (bonusSprites != nullptr) sprite = bonusSprites->GetSpriteOrNull(itemOrBonus->BonusType());
        } else if (itemSprites != nullptr) {
            sprite = itemSprites->GetSpriteOrNull(itemOrBonus->ItemPackedType());
        }
        renderer->SetSprite(std::move(sprite));
    }
    flying = true;
    return true;
}

void FlyingResource::OnAnimationStop() {
    // Cleared first, so that a handler already sees the object at rest.
    flying = false;
    FlyStopEvent.Invoke(*this);
}

}  // namespace Varko::Collecting::View
