#include "progression/tutorial/CompleteStepOnClick.h"

#include "engine/Log.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/GameObject.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialStepList.h"

namespace Varko::Tutorial {

void CompleteStepOnClick::Awake() {
    auto* trigger = GetGameObject().GetComponent<Engine::EventTrigger>();
    if (trigger == nullptr) trigger = GetGameObject().AddComponent<Engine::EventTrigger>();
    trigger->AddEntry({Engine::EventTriggerType::PointerClick, [this](const Engine::PointerEventData&) { OnClick(); }});
}

void CompleteStepOnClick::OnEnable() {
    if (RunningOrNull() == nullptr) return;
    Engine::Log::InfoF("[Tutorial] [{0}] Complete steps on click{1}: {2}", GetGameObject().Name(), greedy ? " (greedy)" : "",
                       StepNames(steps));
}

void CompleteStepOnClick::OnClick() {
    TutorialManager* tutorial = RunningOrNull();
    if (tutorial == nullptr) return;
    Engine::Log::Info("[Tutorial] [" + GetGameObject().Name() + "] Clicked");
    if (!greedy) {
        tutorial->OnStepsCompletionCondition(steps);
        return;
    }
    // Every completion moves the active step on, so the run ends at the first active step that
    // is not listed; the bound only guards against a list that names one step many times.
    for (std::size_t i = 0; i <= steps.size() && tutorial->IsAnyStepActive(steps); ++i) {
        tutorial->OnStepsCompletionCondition(steps);
    }
}

}  // namespace Varko::Tutorial
