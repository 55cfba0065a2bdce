/*
 * Keeps the HUD bars blocked while a reward window's component is enabled, and connects the
 * window's shown event and the collect button. OnEnable and OnDisable pair the block through
 * barsBlocked. Listen remembers what it subscribed to and StopListening undoes exactly that, so
 * the two are called in pairs.
 */
#include "widgets/delivery/RewardWindow.h"

#include <string>

#include "assets/views/sorting/DynamicSortingOrder.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "popups/windows/WindowBaseView.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Framework::Inventory {

// The block flag and the listener handles are not copied, as they belong to the source window's
// own block and subscriptions.
RewardWindow::RewardWindow(const RewardWindow& other)
    : StateComponent(other),
      animator(other.animator),
      delivery(other.delivery),
      collectButton(other.collectButton),
      dynamicSortingOrder(other.dynamicSortingOrder),
      logName(other.logName) {}

void RewardWindow::OnCloned(const Engine::CloneMap& map) {
    StateComponent::OnCloned(map);
    animator = map.Map(animator);
    delivery = map.Map(delivery);
    collectButton = map.Map(collectButton);
    dynamicSortingOrder = map.Map(dynamicSortingOrder);
}

void RewardWindow::OnEnable() {
    StateComponent::OnEnable();
    Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull();
    if (effects == nullptr || barsBlocked) return;
    if (logName != nullptr) Engine::Log::Info(std::string(logName) + " [OnEnable] BlockBars");
    barsBlocked = true;
    effects->BlockBars();
}

void RewardWindow::OnDisable() {
    StateComponent::OnDisable();
    Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull();
    if (effects == nullptr || !barsBlocked) return;
    if (logName != nullptr) Engine::Log::Info(std::string(logName) + " [OnDisable] UnblockBars");
    barsBlocked = false;
    effects->UnblockBars();
}

// With a window given, onShown must hold a function, since it is called unchecked. Without a
// window only the button is connected.
void RewardWindow::Listen(Core::WindowBaseView* window, std::function<void()> onShown) {
    if (window != nullptr) {
        shownWindow = window;
        shownId = window->onShowedEv.Subscribe([shown = std::move(onShown)](Core::WindowBaseView&) { shown(); });
    }
    if (Engine::Button* button = collectButton.Get()) {
        // Remembered apart from collectButton, so that the listener is removed from the button it
        // was added to even if that field changes.
        clickedButton = button;
        clickId = button->OnClick().AddListener([this] { Collect(); });
    }
}

// Leaves both references null, so a repeated call does nothing; a window or button destroyed in
// between is skipped.
void RewardWindow::StopListening() {
    if (Core::WindowBaseView* window = shownWindow.Get()) window->onShowedEv.Unsubscribe(shownId);
    shownWindow = nullptr;
    if (Engine::Button* button = clickedButton.Get()) button->OnClick().RemoveListener(clickId);
    clickedButton = nullptr;
}

void RewardWindow::Close(Core::WindowBaseView* window) {
    if (window != nullptr && !window->Hiding()) window->HideAndDestroy();
}

}  // namespace Varko::Framework::Inventory
