/*
 * Runs one navigation per press. Start subscribes Trigger to the button's click; Trigger raises
 * the navigating flag, takes the routine from the virtual NavigateRoutine and starts it on the
 * host inside TriggerRoutine, which lowers the flag at the end. OnDestroy removes the
 * subscription.
 */
#include "widgets/navigation/NavigationButtonBase.h"

#include "engine/Log.h"
#include "engine/routines/RoutineHost.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "widgets/navigation/NavigationButtonContext.h"

namespace Varko::Navigation {

// The flag and the listener id are not copied: a clone starts ready, even from a navigating
// original, and holds no subscription that belongs to another object.
NavigationButtonBase::NavigationButtonBase(const NavigationButtonBase& other)
    : Framework::GameBehaviour(other), button(other.button) {}

void NavigationButtonBase::OnCloned(const Engine::CloneMap& map) { button = map.Map(button); }

void NavigationButtonBase::Awake() {
    // A button assigned beforehand is kept.
    if (!button) button = GetComponent<Engine::Button>();
}

void NavigationButtonBase::Start() {
    if (Engine::Button* target = button.Get()) {
        clickListener = target->OnClick().AddListener([this] { Trigger(); });
    }
}

void NavigationButtonBase::OnDestroy() {
    // The button may be gone before this component, and id 0 means that nothing was subscribed.
    if (Engine::Button* target = button.Get(); target != nullptr && clickListener != 0) {
        target->OnClick().RemoveListener(clickListener);
    }
    clickListener = 0;
}

void NavigationButtonBase::Trigger() {
    if (navigating) return;
    navigating = true;
    INavigationButtonContext* context = NavigationButtonContextOrNull();
    Engine::RoutineHost* host = context != nullptr ? context->RoutineHostOrNull() : nullptr;
    if (host == nullptr) {
        Engine::Log::Error("[NavigationButtonBase] [Trigger] no routine host");
        // No routine will run to lower the flag, so it is lowered here; otherwise the button would
        // ignore later presses.
        navigating = false;
        return;
    }
    // NavigateRoutine is called while the arguments are built, so an override that is a plain
    // function, like the one in NavigateBack, does its checks at the moment of the press.
    host->StartRoutine(TriggerRoutine(Engine::Ref<NavigationButtonBase>(this), NavigateRoutine()));
}

// Static, with a Ref held in the coroutine's frame: the component may be destroyed during the
// await, so it is looked up again afterwards.
Engine::Routine NavigationButtonBase::TriggerRoutine(Engine::Ref<NavigationButtonBase> self, Engine::Routine navigation) {
    co_await std::move(navigation);
    if (NavigationButtonBase* button = self.Get()) button->navigating = false;
}

Engine::Routine NavigationButtonBase::NavigateRoutine() {
    Engine::Log::Error("[NavigationButtonBase] [NavigateRoutine] Not implemented");
    return Nothing();
}

Features::IScreenNavigation* NavigationButtonBase::ManagerOrNull() {
    INavigationButtonContext* context = NavigationButtonContextOrNull();
    Features::IScreenNavigation* manager = context != nullptr ? context->ScreenNavigationOrNull() : nullptr;
    if (manager == nullptr) Engine::Log::Error("[NavigationButtonBase] no navigation manager");
    return manager;
}

Engine::Routine NavigationButtonBase::WaitForNavigation(Engine::RoutineHandle handle) {
    co_await Engine::WaitForRoutine(handle);
}

Engine::Routine NavigationButtonBase::Nothing() { co_return; }

}  // namespace Varko::Navigation
