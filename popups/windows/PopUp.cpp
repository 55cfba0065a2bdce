/*
 * Keeps live counts of enabled pop-ups and notices, and closes a pop-up through its animation or
 * at once. Enabling adds one and disabling takes one away, so the counts hold only while the two
 * calls come in pairs. An animated close takes two steps: the first raises a flag and starts the
 * state, the second, called by the animation's end event, destroys the object only if that flag is
 * up.
 */
#include "popups/windows/PopUp.h"

#include "core/counters/Counters.h"
#include "core/failures/GamePanicException.h"
#include "popups/sorting/PopUpRoot.h"
#include "popups/windows/WindowAnimator.h"
#include "core/views/framework/IViewContext.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Varko::Core {

namespace {
// Templates bind these to their hide-and-destroy animation.
void RegisterAnimationEvents() {
    // The initialiser of a local static runs once, so every constructor may call this while the
    // names are registered a single time.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<PopUp>("HideAndDestroy", &PopUp::HideAndDestroy);
        Engine::AnimationEvents::Register<PopUp>("OnAnimationComplete", &PopUp::OnAnimationComplete);
        return true;
    }();
    (void)registered;
}

Counters& ContextCounters() {
    Counters* counters = Framework::GameBehaviour::Context().CountersOrNull();
    if (counters == nullptr) throw GamePanicException("[GameContext] Counters is not available");
    return *counters;
}
}  // namespace

PopUp::PopUp() { RegisterAnimationEvents(); }

PopUp::PopUp(const PopUp& other) : Framework::ViewEntity(other), noCounters(other.noCounters) {
    RegisterAnimationEvents();
}

void PopUp::OnCreateEntity() {
    CreateEntity();
    AddEntityComponent<PopUpRoot>();
    AddEntityComponentObject(&GetGameObject());
}

void PopUp::OnEnable() {
    // The flag is read again on disable, so it must not change while the pop-up is enabled:
    // switched to true in between, the 1 added here would never be taken back.
    if (!noCounters) ContextCounters().Increment(CounterID::NumActivePopUps, 1);
}

void PopUp::OnDisable() {
    if (!noCounters) ContextCounters().Decrement(CounterID::NumActivePopUps, 1);
}

void PopUp::OnDestroy() {
    Engine::Log::Info("[PopUp] closed " + GetGameObject().Name());
    Framework::ViewEntity::OnDestroy();
}

void PopUp::HideAndDestroy() {
    if (shouldDestroy) return;
    if (WindowAnimator::HasState(GetGameObject(), HIDE_AND_DESTROY_STATE)) {
        // Raised before the state plays, so the end event finds it set; a repeated close then
        // returns early instead of restarting the animation.
        shouldDestroy = true;
        WindowAnimator::Play(GetGameObject(), HIDE_AND_DESTROY_STATE);
    } else {
        Engine::Object::Destroy(&GetGameObject());
    }
}

void PopUp::OnAnimationComplete() {
    if (shouldDestroy) Engine::Object::Destroy(&GetGameObject());
}

void Notification::OnEnable() {
    // A notice lies over the screen without a window's backdrop: what is beneath it still takes
    // touches, its own buttons too.
    if (auto* backdrop = GetComponent<Engine::Image>()) backdrop->SetRaycastTarget(false);
    ContextCounters().Increment(CounterID::NumActiveNotifications, 1);
}

void Notification::OnDisable() { ContextCounters().Decrement(CounterID::NumActiveNotifications, 1); }

}  // namespace Varko::Core
