/*
 * Runs the survey window from the first question to the sending of the answers. Awake places the
 * progress dots, Start shows the current question, and Update copies whether that question is
 * answered into the window animator's "Answered" bool. OnNextQuestion moves currentQuestion
 * forward and, on the last question, collects the pairs of all questions for the controller and
 * closes the window.
 */
#include "progression/questionnaire/view/Questionnaire.h"

#include <exception>
#include <set>

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "progression/questionnaire/QuestionnaireController.h"
#include "progression/questionnaire/view/Question.h"
#include "progression/tutorial/TutorialViewContext.h"

namespace Varko::Questionnaire {

// Just the references set up on the template are copied; the animator, the dots and the question
// index start fresh, as Awake fills the first two for the copy.
Questionnaire::Questionnaire(const Questionnaire& other)
    : WindowBaseView(other),
      questions(other.questions),
      progressDotTemplate(other.progressDotTemplate),
      progressDotsContainer(other.progressDotsContainer) {}

void Questionnaire::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    // The copied references still name the template's objects; the map turns them into the clone's
    // own, without which the clone would show and read the template's questions.
    for (auto& question : questions) question = map.Map(question);
    progressDotTemplate = map.Map(progressDotTemplate);
    progressDotsContainer = map.Map(progressDotsContainer);
}

void Questionnaire::Awake() {
    WindowBaseView::Awake();
    animator = GetGameObject().GetComponent<Engine::Animator>();
    Engine::GameObject* dot = progressDotTemplate.Get();
    Engine::GameObject* container = progressDotsContainer.Get();
    for (std::size_t i = 0; i < questions.size() && dot != nullptr && container != nullptr; ++i) {
        Engine::GameObject* placed = Engine::Object::Instantiate(*dot, container);
        if (placed == nullptr) continue;
        // The dot template is kept inactive, so its copy has to be switched on.
        placed->SetActive(true);
        progressDots.emplace_back(placed->GetComponent<Engine::Animator>());
    }
    SetProgressDotActive(0);
}

void Questionnaire::Start() {
    WindowBaseView::Start();
    ShowQuestion(currentQuestion);
}

void Questionnaire::ShowQuestion(std::int32_t index) {
    for (std::size_t i = 0; i < questions.size(); ++i) {
        // One index drives both the questions and the dots; an index outside the list matches
        // none, which hides all questions and unselects all dots.
        if (Question* question = questions[i].Get()) question->Show(static_cast<std::int32_t>(i) == index);
    }
    SetProgressDotActive(index);
    const Question* shown = index >= 0 && index < static_cast<std::int32_t>(questions.size())
                                ? questions[static_cast<std::size_t>(index)].Get()
                                : nullptr;
    if (shown != nullptr) Engine::Log::InfoF("[Questionnaire] [ShowQuestion] {0}: {1}", index + 1, shown->GetGameObject().Name());
}

void Questionnaire::SetProgressDotActive(std::int32_t index) {
    for (std::size_t i = 0; i < progressDots.size(); ++i) {
        if (Engine::Animator* dot = progressDots[i].Get()) dot->SetBool("Selected", static_cast<std::int32_t>(i) == index);
    }
}

void Questionnaire::Update() {
    // Holds back an empty list; otherwise OnNextQuestion keeps the index within range.
    if (currentQuestion >= static_cast<std::int32_t>(questions.size())) return;
    Question* question = questions[static_cast<std::size_t>(currentQuestion)].Get();
    Engine::Animator* window = animator.Get();
    if (question == nullptr || window == nullptr) return;
    const bool answered = question->QuestionAnswered();
    // The bool is written on a change alone, so the log gets one line per change and not one per
    // frame. Moving from an answered question to an unanswered one also counts as a change.
    if (window->GetBool("Answered") != answered) {
        window->SetBool("Answered", answered);
        Engine::Log::InfoF("[Questionnaire] [Update] question {0} answered: {1}", currentQuestion + 1, answered);
    }
}

void Questionnaire::OnNextQuestion() {
    // With two questions, index 0 gives 1 < 2 and moves on; index 1 gives 2 < 2, which fails, and
    // the answers are sent.
    if (currentQuestion + 1 < static_cast<std::int32_t>(questions.size())) {
        ++currentQuestion;
        ShowQuestion(currentQuestion);
        return;
    }
    // A second press finds the window hiding: the answers leave once.
    if (Hiding()) return;
    auto* context = Tutorial::ProgressionContextOrNull();
    if (QuestionnaireController* controller = context != nullptr ? context->QuestionnaireOrNull() : nullptr) {
        controller->SendResultsAndKillHint(GetQuestionarieData());
    }
    // The window closes even when there is no controller to take the answers.
    HideAndDestroy();
}

Questionnaire::Pairs Questionnaire::GetQuestionarieData() const {
    Pairs data;
    std::set<std::string> keys;
    try {
        for (const auto& held : questions) {
            const Question* question = held.Get();
            if (question == nullptr) continue;
            for (auto& [key, value] : question->GetInfo()) {
                // Keys are built from object names, so two questions with the same name can meet
                // here; the later pair is logged and dropped.
                if (!keys.insert(key).second) {
                    Engine::Log::Error("[Questionnaire][GetQuestionarieData] same question " + key);
                    continue;
                }
                data.emplace_back(key, std::move(value));
            }
        }
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("[Questionnaire][GetQuestionarieData] catch ( Exception) ") + failure.what() + " ");
    }
    // After an exception this still returns the pairs gathered before it.
    return data;
}

}  // namespace Varko::Questionnaire
