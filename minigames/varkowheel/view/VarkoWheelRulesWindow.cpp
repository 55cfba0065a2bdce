/*
 * Pages through a chain of roulettes that Start takes from the actor, so Start has to run before
 * Show. Show works out the bounds and the opening page, sets up the toggles and separators, and
 * leaves the drawing to UpdateView. Toggles and arrows just move currentIndex and call UpdateView
 * again, which keeps preview, top prize, selected toggle and arrows in step.
 */
#include "minigames/varkowheel/view/VarkoWheelRulesWindow.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/varkowheel/VarkoWheelActor.h"
#include "minigames/varkowheel/VarkoWheelController.h"
#include "minigames/varkowheel/view/RouletteRulesToggle.h"
#include "minigames/varkowheel/view/RouletteSectorView.h"
#include "minigames/varkowheel/view/RouletteView.h"

namespace Varko::VarkoWheel::View {

namespace {
// Goes from the installed context to its controller to the actor. A null context or controller
// gives null, and the callers then fall back to an empty chain or to index 0.
const VarkoWheelActor* ActorOrNull() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    VarkoWheelController* controller = context != nullptr ? context->VarkoWheelControllerOrNull() : nullptr;
    return controller != nullptr ? &controller->Actor() : nullptr;
}
}  // namespace

void VarkoWheelRulesWindow::OnCloned(const Engine::CloneMap& map) {
    scrollLeftButton = map.Map(scrollLeftButton);
    scrollRightButton = map.Map(scrollRightButton);
    for (auto& toggle : toggles) toggle = map.Map(toggle);
    for (auto& separator : toggleSeparators) separator = map.Map(separator);
    roulette = map.Map(roulette);
    maxReward = map.Map(maxReward);
}

void VarkoWheelRulesWindow::Start() {
    const VarkoWheelActor* actor = ActorOrNull();
    rouletteChain = actor != nullptr ? actor->RouletteChain() : std::vector<Client::Roulette>();
    WindowBaseView::Start();
}

void VarkoWheelRulesWindow::Show() {
    maxIndex = static_cast<std::int32_t>(rouletteChain.size()) - 1;
    const VarkoWheelActor* actor = ActorOrNull();
    const std::int32_t played = actor != nullptr ? actor->RouletteIndex() : 0;
    // For a chain of 3, maxIndex is 2 and a played index of 5 opens page 2. An empty chain gives
    // maxIndex -1; the inner max then keeps the upper bound at 0, as std::clamp is undefined when
    // the upper bound is below the lower.
    currentIndex = std::clamp(played, 0, std::max(maxIndex, 0));
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const auto position = static_cast<std::int32_t>(i);
        if (auto* toggle = toggles[i].Get()) {
            // The callback holds a Ref and not a bare this, so a toggle that outlives the window
            // does nothing.
            toggle->UpdateState(position, currentIndex, [self = Engine::Ref<VarkoWheelRulesWindow>(this)](std::int32_t index) {
                if (auto* window = self.Get()) window->OnToggle(index);
            });
            toggle->GetGameObject().SetActive(position <= maxIndex);
        }
        // Separator i - 1 goes with toggle i and is hidden along with it: a chain of 3 leaves
        // toggles 0 to 2 and separators 0 and 1 active.
        if (i >= 1 && i - 1 < toggleSeparators.size()) {
            if (auto* separator = toggleSeparators[i - 1].Get()) separator->SetActive(position <= maxIndex);
        }
    }
    UpdateView();
    WindowBaseView::Show();
}

void VarkoWheelRulesWindow::UpdateView() {
    // With an empty chain currentIndex is 0 and fails this test, so the page is left alone, while
    // the lines below still turn both arrows off.
    if (currentIndex >= 0 && static_cast<std::size_t>(currentIndex) < rouletteChain.size()) {
        const Client::Roulette& shown = rouletteChain[static_cast<std::size_t>(currentIndex)];
        if (auto* preview = roulette.Get()) StartRoutine(preview->ChangeSectorsAsync(shown));
        if (auto* top = maxReward.Get(); top != nullptr && shown[0] != nullptr) top->Change(*shown[0]);
        if (static_cast<std::size_t>(currentIndex) < toggles.size()) {
            if (auto* toggle = toggles[static_cast<std::size_t>(currentIndex)].Get()) toggle->SetOn();
        }
    }
    if (auto* right = scrollRightButton.Get()) right->SetInteractable(currentIndex < maxIndex);
    if (auto* left = scrollLeftButton.Get()) left->SetInteractable(currentIndex > 0 && maxIndex >= 0);
}

void VarkoWheelRulesWindow::OnToggle(std::int32_t index) {
    // Choosing the page already shown must not start the preview's sector change again.
    if (index == currentIndex) return;
    currentIndex = index;
    UpdateView();
}

void VarkoWheelRulesWindow::ShiftLeft() {
    if (currentIndex <= 0) return;
    --currentIndex;
    UpdateView();
}

void VarkoWheelRulesWindow::ShiftRight() {
    if (currentIndex >= maxIndex) return;
    ++currentIndex;
    UpdateView();
}

void VarkoWheelRulesWindow::OnEnable() {
    WindowBaseView::OnEnable();
    const Engine::Ref<VarkoWheelRulesWindow> self(this);
    if (auto* left = scrollLeftButton.Get()) {
        // The id is kept for OnDisable. If the listener stayed on, each new enable would add
        // another and one click would move several pages.
        leftId = left->OnClick().AddListener([self] {
            if (auto* window = self.Get()) window->ShiftLeft();
        });
    }
    if (auto* right = scrollRightButton.Get()) {
        rightId = right->OnClick().AddListener([self] {
            if (auto* window = self.Get()) window->ShiftRight();
        });
    }
}

void VarkoWheelRulesWindow::OnDisable() {
    if (auto* left = scrollLeftButton.Get()) left->OnClick().RemoveListener(leftId);
    if (auto* right = scrollRightButton.Get()) right->OnClick().RemoveListener(rightId);
    WindowBaseView::OnDisable();
}

}  // namespace Varko::VarkoWheel::View
