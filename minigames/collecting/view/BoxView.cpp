/*
 * Drives one box through the bools of its animator and reports when a player picks it. Setters
 * write the flags, getters read them back from the animator, and the content type is also stored
 * because opening depends on it. A touch raises the unboxing event only when all its conditions
 * hold; the listener decides what follows, typically setting the content and then running the
 * opening routine. The routines start an effect or a flag change and then wait a fixed time, so
 * the caller can await them in sequence.
 */
#include "minigames/collecting/view/BoxView.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "minigames/collecting/view/CollectEffects.h"

namespace Varko::Collecting::View {

namespace {
constexpr const char* kForcing = "Forcing";
constexpr const char* kVisibility = "Visibility";
constexpr const char* kClosed = "Closed";
constexpr const char* kQuestionMark = "QuestionMark";
constexpr const char* kBonus = "Bonus";
}  // namespace

BoxView::BoxView() {
    // The static runs the registration once, with the first box constructed here. The copy
    // constructor needs no such step, since a copy requires a box that already went through this
    // one.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<BoxView>("OnUnboxingStart", &BoxView::OnUnboxingStart);
        Engine::AnimationEvents::Register<BoxView>("SetResourceContent", &BoxView::SetResourceContent);
        Engine::AnimationEvents::Register<BoxView>("SetPiggyContent", &BoxView::SetPiggyContent);
        Engine::AnimationEvents::Register<BoxView>("SetCoinsContent", &BoxView::SetCoinsContent);
        Engine::AnimationEvents::Register<BoxView>("StartConfettiEffects", &BoxView::StartConfettiEffects);
        // Registered through a void wrapper, because StartCoinsEffect returns whether the effect
        // played.
        Engine::AnimationEvents::Register<BoxView>("StartCoinsEffect", &BoxView::OnStartCoinsEffect);
        return true;
    }();
    (void)registered;
}

BoxView::BoxView(const BoxView& other)
    : GameBehaviour(other),
      ITouchEntity(other),
      animator(other.animator),
      confettiEffect(other.confettiEffect),
      coinsEffect(other.coinsEffect),
      meshRenderer(other.meshRenderer),
      unboxingEvent(other.unboxingEvent),
      changeContentDuration(other.changeContentDuration),
      coinsEffectDuration(other.coinsEffectDuration),
      openBonusDuration(other.openBonusDuration),
      openEmptyDuration(other.openEmptyDuration),
      openPiggyDuration(other.openPiggyDuration),
      interactive(other.interactive),
      isClosed(other.isClosed),
      isVisible(other.isVisible),
      isQuestionMark(other.isQuestionMark),
      isBonus(other.isBonus) {}

// After copying, the references still name the source's components; without this step a clone
// would animate the box it was made from.
void BoxView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    confettiEffect = map.Map(confettiEffect);
    coinsEffect = map.Map(coinsEffect);
    meshRenderer = map.Map(meshRenderer);
}

void BoxView::SetAnimatorBool(const char* name, bool value) {
    if (auto* states = animator.Get()) states->SetBool(name, value);
}

// Without an animator every flag reads false, so such a box counts as neither closed nor visible.
bool BoxView::AnimatorBool(const char* name) const {
    const auto* states = animator.Get();
    return states != nullptr && states->GetBool(name);
}

// At most one of the three flags is true afterwards, and None clears them all. Without an animator
// the stored type stays as it was, so it never disagrees with the flags.
void BoxView::SetContent(BoxContentType type) {
    if (animator.Get() == nullptr) return;
    contentType = type;
    SetAnimatorBool("Coins", type == BoxContentType::Coins);
    SetAnimatorBool("Resource", type == BoxContentType::Resources);
    SetAnimatorBool("Piggy", type == BoxContentType::Piggy);
}

bool BoxView::Closed() const { return AnimatorBool(kClosed); }
void BoxView::SetClosed(bool value) {
    if (animator.Get() == nullptr) return;
    SetAnimatorBool(kClosed, value);
    // The mirror is kept for OnEnable, which compares the animator with it.
    isClosed = value;
}

bool BoxView::Visible() const { return AnimatorBool(kVisibility); }
void BoxView::SetVisible(bool value) {
    if (animator.Get() == nullptr) return;
    SetAnimatorBool(kVisibility, value);
    isVisible = value;
}

bool BoxView::QuestionMark() const { return AnimatorBool(kQuestionMark); }
void BoxView::SetQuestionMark(bool value) { SetAnimatorBool(kQuestionMark, value); }
bool BoxView::Bonus() const { return AnimatorBool(kBonus); }
void BoxView::SetBonus(bool value) { SetAnimatorBool(kBonus, value); }
void BoxView::SetForcingFlag(bool value) { SetAnimatorBool(kForcing, value); }

// Derived from the sorting order itself, so there is no second flag to keep in step; false without
// a renderer.
bool BoxView::Overall() const {
    const auto* renderer = meshRenderer.Get();
    return renderer != nullptr && renderer->SortingOrder() == overallOrderInLayer;
}

void BoxView::SetOverall(bool value) {
    if (auto* renderer = meshRenderer.Get()) renderer->SetSortingOrder(value ? overallOrderInLayer : normalOrderInLayer);
}

void BoxView::OnEnable() {
    GameBehaviour::OnEnable();
    auto* states = animator.Get();
    if (states == nullptr) return;
    // A re-enabled animator starts from its defaults: show again what the box showed.
    const auto restore = [states](const char* name, bool mirror, bool force) {
        // A flag that already matches is left alone, so Forcing is not raised without a change to
        // show.
        if (states->GetBool(name) == mirror) return;
        states->SetBool(name, mirror);
        if (force) states->SetBool(kForcing, true);
    };
    // For example, a box closed before it was disabled has isClosed true; if the animator came
    // back with false, Closed is set again and Forcing skips the closing transition.
    restore(kClosed, isClosed, true);
    restore(kVisibility, isVisible, true);
    restore(kQuestionMark, isQuestionMark, false);
    restore(kBonus, isBonus, true);
}

// The wait follows even when there is no animator to take the content, so the caller's timing does
// not change.
Engine::Routine BoxView::ChangeContentRoutine(BoxContentType type) {
    SetContent(type);
    co_await Engine::WaitForSeconds(changeContentDuration);
}

Engine::Routine BoxView::OpenRoutine() {
    const char* sound = nullptr;
    float pause = 0;
    bool bonus = true;
    // Picks sound, pause and bonus by the stored content, so the content must be set before
    // opening. An empty box waits 1 second by default and raises no bonus flag, while coins or
    // resources wait 2 seconds and raise it.
    switch (contentType) {
        case BoxContentType::Coins:
        case BoxContentType::Resources:
            sound = "CollectOpenBonus";
            pause = openBonusDuration;
            break;
        case BoxContentType::Piggy:
            sound = "CollectOpenPiggy";
            pause = openPiggyDuration;
            break;
        case BoxContentType::None:
            sound = "CollectOpenEmpty";
            pause = openEmptyDuration;
            bonus = false;
            break;
        default:
            // An unknown type ends the routine before any flag changes, so the box stays closed.
            co_return;
    }
    CollectEffects::Sound(sound);
    CollectEffects::Vibrate(sound);
    // From here on OnPointerDown ignores the box, since it accepts closed boxes only.
    SetClosed(false);
    if (bonus) SetBonus(true);
    co_await Engine::WaitForSeconds(pause);
}

Engine::Routine BoxView::ShowCoinsEffectRoutine() {
    // An effect that did not start costs no waiting time.
    if (!CollectEffects::Play(coinsEffect)) co_return;
    co_await Engine::WaitForSeconds(coinsEffectDuration);
}

void BoxView::StartConfettiEffects() { CollectEffects::Play(confettiEffect); }
bool BoxView::StartCoinsEffect() { return CollectEffects::Play(coinsEffect); }

void BoxView::SetInteractive(bool value) {
    interactive = value;
    // The button is optional: the screen's template adds it, and a box without one just keeps the
    // field.
    if (auto* button = GetComponent<Engine::Button>()) button->SetInteractable(value);
}

void BoxView::OnPointerDown(Engine::Vector2) {
    // Closed and Visible are read from the animator, interactive from the field. The event is
    // raised synchronously, so its listeners have run when this call returns.
    if (Closed() && interactive && Visible()) unboxingEvent.Invoke(*this);
}

}  // namespace Varko::Collecting::View
