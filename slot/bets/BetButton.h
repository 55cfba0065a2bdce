#pragma once
// The slot screen's bet button: shows the bet, reports clicks.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/ComponentEvent.h"

namespace Engine {
class Button;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bandit {

/// Its text and button are found on its object when it is created. Main thread only.
class BetButton final : public Engine::Component {
public:
    ENGINE_CLONEABLE(BetButton)

    /// The text's "count" becomes the bet's digits.
    void SetBetValue(std::int32_t value);
    /// The button's click event; null without a button.
    [[nodiscard]] Engine::ComponentEvent<>* onClick() const;

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Ref<Framework::TextFormatEntity> textField;
    Engine::Ref<Engine::Button> button;
};

}  // namespace Varko::Bandit
