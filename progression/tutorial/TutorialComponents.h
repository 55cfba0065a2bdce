#pragma once
// The tutorial's scene components: they complete steps, show step hints and switch objects by
// the active step. All do nothing while no tutorial runs, except where said.

#include <memory>
#include <string>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class EventTrigger;
class GameObject;
struct PointerEventData;
}

namespace Varko::Tutorial {

class TutorialManager;
class TutorialStepAsset;

using StepList = std::vector<std::shared_ptr<const TutorialStepAsset>>;

/// The step names joined by ", ".
[[nodiscard]] std::string StepNames(const StepList& steps);

/// A click on its object completes the first listed step that is active; a greedy one goes on
/// while any listed step is active, so it completes a run of consecutive listed steps.
class CompleteStepOnClick : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CompleteStepOnClick)
    StepList steps;
    bool greedy = false;

    /// What a pointer click does; a button may bind it too.
    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;
};

class CompleteStepOnEnable : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CompleteStepOnEnable)
    StepList steps;

protected:
    void OnEnable() override;
};

/// Logs its steps when enabled (tutorial or not); completes them when disabled.
class CompleteStepOnDisable : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CompleteStepOnDisable)
    StepList steps;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class ShowTutorialHintOnEnable : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ShowTutorialHintOnEnable)
    StepList stepList;
    Engine::Ref<Engine::GameObject> hint;

protected:
    void OnEnable() override;
};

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

/// Subscribes to the tutorial's changes for its whole life (not only while enabled).
class TutorialFollower : public Framework::GameBehaviour {
protected:
    TutorialFollower() = default;
    TutorialFollower(const TutorialFollower&);
    void Awake() override;
    void OnDestroy() override;
    virtual void OnTutorialUpdated() = 0;

private:
    TutorialManager* subscribedTo = nullptr;
    Engine::SubscriptionId subscription = 0;
};

/// While the tutorial runs, its object is on exactly when the step is active or passed.
class ActiveAfterTutorialStep : public TutorialFollower {
public:
    ENGINE_CLONEABLE(ActiveAfterTutorialStep)
    std::shared_ptr<const TutorialStepAsset> step;

protected:
    void OnEnable() override { OnTutorialUpdated(); }
    void OnTutorialUpdated() override;
};

/// Its object is on exactly while no tutorial runs.
class ActiveAfterTutorialFinish : public TutorialFollower {
public:
    ENGINE_CLONEABLE(ActiveAfterTutorialFinish)

protected:
    void OnEnable() override { OnTutorialUpdated(); }
    void OnTutorialUpdated() override;
};

/// Its object is on exactly while the tutorial runs and one of its steps is active.
class TutorialStepObject : public TutorialFollower {
public:
    ENGINE_CLONEABLE(TutorialStepObject)
    StepList steps;

protected:
    void Awake() override;
    void OnTutorialUpdated() override;
};

/// The receiver of "HideAndDestroy" on step hints that block the HUD.
class HudBlocker : public Engine::Component {
public:
    ENGINE_CLONEABLE(HudBlocker)
    HudBlocker();
    HudBlocker(const HudBlocker& other) : Engine::Component(other) {}
    void HideAndDestroy();
};

}  // namespace Varko::Tutorial
