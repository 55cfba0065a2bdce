#pragma once
// The part every reward window shares: the parts it flies its rewards with, its collect button,
// the HUD bars' block while it is enabled, and what it hears while it is exposed.

#include <functional>

#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class Button;
}
namespace Varko::Core {
class WindowBaseView;
}
namespace Varko::Util {
class DynamicSortingOrder;
}

namespace Varko::Framework::Inventory {

class ItemOrBonusDelivery;

/// While enabled the HUD bars wait (nothing without the effect hub), so they do not move before
/// the rewards reach them. While exposed, its window's "shown" and its collect button's click are
/// heard (`Listen`); `StopListening` lets go of both, also when the window or the button went
/// first. Main thread only.
class RewardWindow : public Util::Components::StateComponent {
public:
    /// Bound to the collect button.
    virtual void Collect() = 0;
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<ItemOrBonusDelivery> delivery;
    Engine::Ref<Engine::Button> collectButton;
    Engine::Ref<Util::DynamicSortingOrder> dynamicSortingOrder;

protected:
    /// `logName` (may be null): the window's log name for the bar-block lines.
    explicit RewardWindow(const char* logName = nullptr) : logName(logName) {}
    /// A copy starts without listeners and without the bar block.
    RewardWindow(const RewardWindow& other);

    void OnEnable() override;
    void OnDisable() override;

    /// `onShown` runs when `window` (may be null) has shown; the collect button's click runs `Collect`.
    void Listen(Core::WindowBaseView* window, std::function<void()> onShown);
    void StopListening();
    /// The window hides and goes, unless it is hiding already.
    static void Close(Core::WindowBaseView* window);

private:
    const char* logName;
    Engine::Ref<Core::WindowBaseView> shownWindow;
    Engine::SubscriptionId shownId = 0;
    Engine::Ref<Engine::Button> clickedButton;
    Engine::SubscriptionId clickId = 0;
    bool barsBlocked = false;
};

}  // namespace Varko::Framework::Inventory
