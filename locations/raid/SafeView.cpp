/*
 * Plays one safe's appearing and opening and passes taps on to listeners. A tap does not open the
 * safe: OnButtonClick only raises OpenEvent, and the opening takes a separate Open call. Missing
 * effects, sounds and references are skipped one by one; only a missing animator stops Open as a
 * whole.
 */
#include "locations/raid/SafeView.h"

#include "assets/effects/SlotFollower.h"
#include "engine/animation/SkeletonAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "popups/context/GameLinks.h"
#include "services/vibration/VibrationManager.h"
#include "widgets/WidgetContext.h"

namespace Varko::Locations {

// OpenEvent is not copied, so listeners must subscribe to each clone. The vibration pattern is a
// shared pointer, which the source and its clones hold together.
SafeView::SafeView(const SafeView& other)
    : GameBehaviour(other),
      animator(other.animator),
      skeleton(other.skeleton),
      appearAudioEvent(other.appearAudioEvent),
      openAudioEvent(other.openAudioEvent),
      openVibrationPattern(other.openVibrationPattern),
      effectTransform(other.effectTransform),
      glowSlotFollower(other.glowSlotFollower),
      glowSpriteRenderer(other.glowSpriteRenderer),
      dirtEffect(other.dirtEffect),
      dustEffect(other.dustEffect) {}

void SafeView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    skeleton = map.Map(skeleton);
    effectTransform = map.Map(effectTransform);
    glowSlotFollower = map.Map(glowSlotFollower);
    glowSpriteRenderer = map.Map(glowSpriteRenderer);
    dirtEffect = map.Map(dirtEffect);
    dustEffect = map.Map(dustEffect);
}

bool SafeView::Open(bool forced) {
    Engine::Animator* anim = animator.Get();
    // Leaves before any sound or vibration, so a false result means that nothing was played.
    if (anim == nullptr) return false;
    anim->SetBool(OPENED_PARAMETER, true);
    if (forced) {
        // Set together with "Opened" so that the safe's controller goes straight to its open
        // state; with "Opened" alone it passes through the opening.
        anim->SetBool(FORCED_PARAMETER, true);
    } else {
        if (!openAudioEvent.empty()) Core::GameLinks::PlaySfxEvent(openAudioEvent);
        if (auto* vibration = Framework::Widgets::VibrationOrNull(); vibration != nullptr && openVibrationPattern) {
            vibration->StartVibrationPattern(openVibrationPattern);
        }
    }
    // The open pose shows in this frame, not after the skeleton's next update.
    if (Engine::SkeletonAnimation* bones = skeleton.Get()) bones->UpdateSkeleton(0);
    return true;
}

void SafeView::Appear() {
    if (Engine::ParticleSystem* dirt = dirtEffect.Get()) dirt->Play();
    if (Engine::ParticleSystem* dust = dustEffect.Get()) dust->Play();
    if (!appearAudioEvent.empty()) Core::GameLinks::PlaySfxEvent(appearAudioEvent);
    // As in Open, the skeleton is updated within this call instead of waiting for its next update.
    if (Engine::SkeletonAnimation* bones = skeleton.Get()) bones->UpdateSkeleton(0);
}

void SafeView::SetGlowColor(Engine::Color color) {
    if (Engine::SpriteRenderer* glow = glowSpriteRenderer.Get()) glow->SetColor(color);
    // The safe's template turns off the follower's initialisation on creation, which leaves it to
    // this call.
    if (Util::SlotFollower* follower = glowSlotFollower.Get()) follower->Initialize();
}

void SafeView::OnButtonClick() { OpenEvent.Invoke(*this); }

// Falls back to the safe's own object, so callers get a valid anchor without a null check.
Engine::GameObject& SafeView::EffectTransform() {
    Engine::GameObject* anchor = effectTransform.Get();
    return anchor != nullptr ? *anchor : GetGameObject();
}

}  // namespace Varko::Locations
