#pragma once
// Shows a step hint when one of its steps becomes active.

#include <memory>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "progression/tutorial/TutorialStepList.h"

namespace Engine {
class GameObject;
}

namespace Varko::Tutorial {

class TutorialManager;
class TutorialStepAsset;

/// Shows the hint of the first listed step that becomes active, once per step: at once, or with
/// `awaitPopups` after the last pop-up closed (its blocker, when set, shows at once meanwhile).
class ShowTutorialHintOnStep : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ShowTutorialHintOnStep)
    ShowTutorialHintOnStep() = default;
    ShowTutorialHintOnStep(const ShowTutorialHintOnStep& other);

    StepList stepList;
    Engine::Ref<Engine::GameObject> hint;
    bool awaitPopups = false;
    Engine::Ref<Engine::GameObject> awaitBlockerOrNull;
    std::shared_ptr<const TutorialStepAsset> hintStepOrNull;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateHint();

    TutorialManager* subscribedTo = nullptr;
    Engine::SubscriptionId subscription = 0;
    /// Lives as long as the component, so a queued hint of a destroyed component does nothing.
    std::shared_ptr<ShowTutorialHintOnStep*> self;
};

}  // namespace Varko::Tutorial
