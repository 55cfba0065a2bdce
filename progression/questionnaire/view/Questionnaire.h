#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Engine {
class Animator;
class GameObject;
}

namespace Varko::Questionnaire {

class Question;

/// The survey window: its questions one at a time with a progress dot each; the next button on
/// the last question sends the answers once and closes.
class Questionnaire final : public Core::WindowBaseView {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    Questionnaire() = default;
    Questionnaire(const Questionnaire& other);
    ENGINE_CLONEABLE(Questionnaire)

    void ShowQuestion(std::int32_t index);
    void SetProgressDotActive(std::int32_t index);
    void OnNextQuestion();
    /// The answers in question order; a key seen before keeps its first value.
    [[nodiscard]] Pairs GetQuestionarieData() const;
    [[nodiscard]] std::int32_t CurrentQuestion() const { return currentQuestion; }
    void OnCloned(const Engine::CloneMap& map) override;

    std::vector<Engine::Ref<Question>> questions;
    Engine::Ref<Engine::GameObject> progressDotTemplate;
    Engine::Ref<Engine::GameObject> progressDotsContainer;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Animator> animator;
    std::vector<Engine::Ref<Engine::Animator>> progressDots;
    std::int32_t currentQuestion = 0;
};

}  // namespace Varko::Questionnaire
