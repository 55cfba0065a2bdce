/*
 * Gathers the parts of a survey question and turns the state of their toggles into answers. Awake
 * fills one of two lists, the parts of a group or the variants of a simple question, and Start
 * then ties the variants' toggles to the toggle group. QuestionAnswered and GetInfo read these
 * lists afresh on a call and recurse through a group's parts.
 */
#include "progression/questionnaire/view/Question.h"

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "progression/questionnaire/view/QuestionVariant.h"

namespace Varko::Questionnaire {

void Question::Awake() {
    Engine::GameObject& self = GetGameObject();
    animatorOrNull = self.GetComponent<Engine::Animator>();
    toggleGroupOrNull = self.GetComponent<Engine::ToggleGroup>();
    if (groupQuestion) {
        for (Question* part : self.GetComponentsInChildren<Question>(false)) {
            // The search starts at this object, so it can return this question too; kept in the
            // list, it would make QuestionAnswered and GetInfo recurse without end.
            if (part != this) groupQuiestions.emplace_back(part);
        }
    } else {
        for (QuestionVariant* variant : self.GetComponentsInChildren<QuestionVariant>(false)) quiestionAnswers.emplace_back(variant);
    }
}

void Question::Start() {
    Engine::ToggleGroup* group = toggleGroupOrNull.Get();
    if (groupQuestion || group == nullptr) return;
    for (const auto& variant : quiestionAnswers) {
        // A variant finds its toggle in its own Awake, so the link waits for Start.
        if (Engine::Toggle* toggle = variant.Get() != nullptr ? variant.Get()->ToggleOrNull() : nullptr) toggle->SetGroup(group);
    }
}

bool Question::QuestionAnswered() const {
    if (groupQuestion) {
        for (const auto& part : groupQuiestions) {
            if (part.Get() != nullptr && !part.Get()->QuestionAnswered()) return false;
        }
        // A group without parts counts as answered, while a simple question without variants never
        // does.
        return true;
    }
    for (const auto& variant : quiestionAnswers) {
        if (variant.Get() != nullptr && variant.Get()->IsOn()) return true;
    }
    return false;
}

void Question::Show(bool shown) {
    if (Engine::Animator* animator = animatorOrNull.Get()) {
        animator->SetBool("Showed", shown);
    } else {
        Engine::Log::Error("[Questionnaire] no animator on question or group question");
    }
}

Question::Pairs Question::GetInfo() const {
    Pairs pairs;
    const std::string& name = GetGameObject().Name();
    if (groupQuestion) {
        for (const auto& part : groupQuiestions) {
            if (part.Get() == nullptr) continue;
            // The group's name goes in front of the part's key: "What do you like? * Slots"
            // becomes "Group 1 * What do you like? * Slots".
            for (auto& [key, value] : part.Get()->GetInfo()) pairs.emplace_back(name + " * " + key, std::move(value));
        }
    } else if (toggleGroupOrNull.Get() != nullptr) {
        for (const auto& variant : quiestionAnswers) {
            if (variant.Get() != nullptr && variant.Get()->IsOn()) {
                // Single choice gives one pair, such as "How do you play?" with "Every day", and
                // none while no variant is on.
                pairs.emplace_back(name, variant.Get()->Text());
                break;
            }
        }
    } else {
        for (const auto& variant : quiestionAnswers) {
            if (variant.Get() != nullptr) pairs.emplace_back(name + " * " + variant.Get()->Text(), variant.Get()->IsOn() ? "Yes" : "No");
        }
    }
    return pairs;
}

}  // namespace Varko::Questionnaire
