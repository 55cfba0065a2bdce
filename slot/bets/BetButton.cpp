/*
 * Finds the button's text and click source once on creation, then writes the bet into the one and
 * hands out the event of the other.
 */
#include "slot/bets/BetButton.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Varko::Bandit {

void BetButton::Awake() {
    textField = GetGameObject().GetComponentInChildren<Framework::TextFormatEntity>(true);
    button = GetComponent<Engine::Button>();
}

void BetButton::SetBetValue(std::int32_t value) {
    if (Framework::TextFormatEntity* text = textField.Get()) {
        text->SetFormatItem(Framework::TextFormatItem::FromRawText("count", std::to_string(value)));
    }
}

Engine::ComponentEvent<>* BetButton::onClick() const {
    Engine::Button* target = button.Get();
    // Callers have to test for null before they subscribe, since the object may carry no button
    // component.
    return target != nullptr ? &target->OnClick() : nullptr;
}

void BetButton::OnCloned(const Engine::CloneMap& map) {
    textField = map.Map(textField);
    button = map.Map(button);
}

}  // namespace Varko::Bandit
