#pragma once
// The score line in which the slot screens write the win.

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class TextLabel;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bandit {

/// Its animator is found on its object when it is created. Main thread only.
class CoinsCounter final : public Engine::Component {
public:
    ENGINE_CLONEABLE(CoinsCounter)

    // Authored
    Engine::Ref<Framework::TextFormatEntity> textField;
    /// Not read.
    Engine::Ref<Engine::TextLabel> textEffect;

    /// Sets the animator trigger "showed".
    void ShowInfo();
    /// Resets it.
    void HideInfo();

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Varko::Bandit
