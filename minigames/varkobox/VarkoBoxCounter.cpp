#include "minigames/varkobox/VarkoBoxCounter.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/varkobox/VarkoBoxController.h"

namespace Varko::VarkoBox {

namespace {
VarkoBoxController* InstalledController() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    return context != nullptr ? context->VarkoBoxControllerOrNull() : nullptr;
}
}  // namespace

VarkoBoxCounter::VarkoBoxCounter(const VarkoBoxCounter& other)
    : StateComponent(other), counter(other.counter), counterText(other.counterText) {}

void VarkoBoxCounter::OnCloned(const Engine::CloneMap& map) {
    counter = map.Map(counter);
    counterText = map.Map(counterText);
}

void VarkoBoxCounter::OnExpose() {
    StateComponent::OnExpose();
    if (subscribed != nullptr) return;
    subscribed = InstalledController();
    if (subscribed != nullptr) updatedId = subscribed->EvUpdated.Subscribe([this](VarkoBoxAspect&) { InvalidateState(); });
}

void VarkoBoxCounter::OnDispose() {
    StateComponent::OnDispose();
    if (subscribed != nullptr) subscribed->EvUpdated.Unsubscribe(updatedId);
    subscribed = nullptr;
}

void VarkoBoxCounter::OnEnable() {
    StateComponent::OnEnable();
    InvalidateState();
}

void VarkoBoxCounter::OnUpdateState() {
    const VarkoBoxController* controller = InstalledController();
    const std::int32_t count = controller != nullptr ? controller->AvailableBoxCount() : 0;
    if (auto* object = counter.Get()) object->SetActive(count > 0);
    if (auto* text = counterText.Get()) text->SetText(std::to_string(count));
}

}  // namespace Varko::VarkoBox
