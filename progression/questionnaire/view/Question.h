#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class ToggleGroup;
}

namespace Varko::Questionnaire {

class QuestionVariant;

/// A question: simple (its answers are the variants under it; single choice with a toggle group
/// on its object, multiple choice without) or a group of the questions under it. Its key in the
/// answers is its object's name.
class Question final : public Engine::Component {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    Question() = default;
    Question(const Question& other) : Component(other), groupQuestion(other.groupQuestion) {}
    ENGINE_CLONEABLE(Question)

    [[nodiscard]] bool QuestionAnswered() const;
    void Show(bool shown);
    void OnToggleChanged() {}
    [[nodiscard]] Pairs GetInfo() const;

    bool groupQuestion = false;

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Engine::Ref<QuestionVariant>> quiestionAnswers;
    std::vector<Engine::Ref<Question>> groupQuiestions;
    Engine::Ref<Engine::Animator> animatorOrNull;
    Engine::Ref<Engine::ToggleGroup> toggleGroupOrNull;
};

}  // namespace Varko::Questionnaire
