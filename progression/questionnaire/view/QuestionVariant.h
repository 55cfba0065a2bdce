#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Toggle;
}

namespace Varko::Questionnaire {

/// One answer of a question; its text is its object's name.
class QuestionVariant final : public Engine::Component {
public:
    QuestionVariant() = default;
    ENGINE_CLONEABLE(QuestionVariant)

    [[nodiscard]] Engine::Toggle* ToggleOrNull() const { return toggle.Get(); }
    [[nodiscard]] bool IsOn() const;
    [[nodiscard]] std::string Text() const;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Toggle> toggle;
};

}  // namespace Varko::Questionnaire
