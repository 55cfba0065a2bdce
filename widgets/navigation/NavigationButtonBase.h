#pragma once
// The press handling shared by every navigation button.

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class Button;
}
namespace Varko::Features {
class IScreenNavigation;
}

namespace Varko::Navigation {

/// On a button of a screen or of the HUD: a click starts one navigation and further clicks are
/// ignored until it has finished (or was rejected). The navigation runs on the persistent routine
/// host, so a button that its own navigation destroys (the back button of a reclaimed screen)
/// stays quiet: its routine finds the button gone and ends.
///
/// Ready --press--> Navigating --navigation finished or rejected--> Ready. Main thread only.
class NavigationButtonBase : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(NavigationButtonBase)

    NavigationButtonBase() = default;
    NavigationButtonBase(const NavigationButtonBase& other);
    void OnCloned(const Engine::CloneMap& map) override;

    /// The click handler (usable from elsewhere too).
    void Trigger();
    [[nodiscard]] bool Navigating() const { return navigating; }

    /// The button whose click navigates; the button of the own object when not set.
    Engine::Ref<Engine::Button> button;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The routine that performs the navigation. This one logs "Not implemented".
    virtual Engine::Routine NavigateRoutine();

    /// The screen navigation of the game context, or null (error line).
    [[nodiscard]] static Features::IScreenNavigation* ManagerOrNull();
    /// Waits for a started navigation; an empty handle (a rejected request) ends after one frame.
    /// Touches nothing of the button, which may be gone when it resumes.
    static Engine::Routine WaitForNavigation(Engine::RoutineHandle handle);
    /// Ends at once.
    static Engine::Routine Nothing();

private:
    static Engine::Routine TriggerRoutine(Engine::Ref<NavigationButtonBase> self, Engine::Routine navigation);

    bool navigating = false;
    Engine::SubscriptionId clickListener = 0;
};

}  // namespace Varko::Navigation
