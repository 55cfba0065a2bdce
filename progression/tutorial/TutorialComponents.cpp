/*
 * Connects scene objects to the tutorial manager in both directions. Clicks, enables and disables
 * pass step lists to OnStepsCompletionCondition, while the manager's Updated event makes hints and
 * followers query it again. RunningOrNull guards the completers and hints, which do nothing
 * without a running tutorial; the finish and step objects still set their visibility then.
 * Subscribers keep a plain pointer to the manager, so it has to outlive their subscriptions.
 */
#include "progression/tutorial/TutorialComponents.h"

#include <limits>

#include "core/actions/ActionQueue.h"
#include "engine/Log.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialStepAsset.h"
#include "progression/tutorial/TutorialViewContext.h"

namespace Varko::Tutorial {

namespace {

/// The running tutorial, or null while none runs (or no context is installed).
TutorialManager* RunningOrNull() {
    // Looked up anew on each call, since the tutorial can end between two events.
    TutorialManager* tutorial = TutorialOrNull();
    return tutorial != nullptr && tutorial->Active() ? tutorial : nullptr;
}

}  // namespace

// Joins the names for the log: steps A, an unset one and B give "A, null, B", and an empty list
// gives an empty text.
std::string StepNames(const StepList& steps) {
    std::string names;
    for (const auto& step : steps) {
        if (!names.empty()) names += ", ";
        names += step ? step->Name() : std::string("null");
    }
    return names;
}

// CompleteStepOnClick -------------------------------------------------------------------------------

void CompleteStepOnClick::Awake() {
    auto* trigger = GetGameObject().GetComponent<Engine::EventTrigger>();
    // Reuses a trigger already on the object, so entries added by others stay in place.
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
        // Passes the whole list in a single call; it is the greedy branch that repeats.
        tutorial->OnStepsCompletionCondition(steps);
        return;
    }
    // Every completion moves the active step on, so the run ends at the first active step that
    // is not listed; the bound only guards against a list that names one step many times.
    for (std::size_t i = 0; i <= steps.size() && tutorial->IsAnyStepActive(steps); ++i) {
        // With three listed steps the loop makes at most four passes, i = 0 to 3, and stops
        // earlier once no listed step is active.
        tutorial->OnStepsCompletionCondition(steps);
    }
}

// CompleteStepOnEnable / OnDisable ---------------------------------------------------------------------

void CompleteStepOnEnable::OnEnable() {
    TutorialManager* tutorial = RunningOrNull();
    // Enabling before the tutorial runs reports nothing, and the report is not made up for later;
    // the object has to be enabled again.
    if (tutorial == nullptr) return;
    Engine::Log::Info("[Tutorial] [" + GetGameObject().Name() + "] Complete steps on enable (enabled): " + StepNames(steps));
    tutorial->OnStepsCompletionCondition(steps);
}

void CompleteStepOnDisable::OnEnable() {
    // Logged without asking for a running tutorial, unlike the click component's enable log.
    Engine::Log::Info("[Tutorial] [" + GetGameObject().Name() + "] Complete steps on disable: " + StepNames(steps));
}

void CompleteStepOnDisable::OnDisable() {
    TutorialManager* tutorial = RunningOrNull();
    if (tutorial == nullptr) return;
    Engine::Log::Info("[Tutorial] [" + GetGameObject().Name() + "] Complete steps on disable (disabled): " + StepNames(steps));
    tutorial->OnStepsCompletionCondition(steps);
}

// Step hints -------------------------------------------------------------------------------------------

void ShowTutorialHintOnEnable::OnEnable() {
    TutorialManager* tutorial = RunningOrNull();
    // An unset hint ends the call here, before it could be dereferenced below.
    if (tutorial == nullptr || !hint) return;
    if (tutorial->IsAnyStepActive(stepList)) tutorial->ActiveStepHint(*hint.Get());
}

ShowTutorialHintOnStep::ShowTutorialHintOnStep(const ShowTutorialHintOnStep& other)
    : GameBehaviour(other),
      stepList(other.stepList),
      hint(other.hint),
      awaitPopups(other.awaitPopups),
      awaitBlockerOrNull(other.awaitBlockerOrNull),
      hintStepOrNull(other.hintStepOrNull) {}

void ShowTutorialHintOnStep::OnEnable() {
    // Made once and kept over later disables and enables, so actions queued earlier still find the
    // component.
    if (!self) self = std::make_shared<ShowTutorialHintOnStep*>(this);
    subscribedTo = TutorialOrNull();
    if (subscribedTo != nullptr) subscription = subscribedTo->Updated.Subscribe([this] { UpdateHint(); });
    // A listed step may already be active, and no update need follow the subscription, so the
    // state is checked once right away.
    UpdateHint();
}

void ShowTutorialHintOnStep::OnDisable() {
    if (subscribedTo != nullptr) subscribedTo->Updated.Unsubscribe(subscription);
    subscribedTo = nullptr;
}

void ShowTutorialHintOnStep::OnDestroy() {
    // Clears the shared cell, so a queued action sees null even while the component's memory still
    // exists.
    if (self) *self = nullptr;
}

void ShowTutorialHintOnStep::UpdateHint() {
    TutorialManager* tutorial = RunningOrNull();
    if (tutorial == nullptr) return;
    std::shared_ptr<const TutorialStepAsset> active;
    for (const auto& step : stepList) {
        if (step && tutorial->IsStepActive(*step)) {
            // List order decides: the first active entry wins, and unset entries are skipped.
            active = step;
            break;
        }
    }
    // With no listed step active, the remembered step is kept. Returning to that same step later
    // therefore does not show the hint again, while a different listed step does.
    if (!active || (hintStepOrNull && hintStepOrNull->Same(*active))) return;
    hintStepOrNull = active;
    if (!awaitPopups) {
        if (hint) tutorial->ActiveStepHint(*hint.Get());
        return;
    }
    // The blocker goes through the same call as the hint, but at once, to cover the time until the
    // queue reaches the action.
    if (awaitBlockerOrNull) tutorial->ActiveStepHint(*awaitBlockerOrNull.Get());
    IProgressionViewContext* context = ProgressionContextOrNull();
    Core::ActionQueue* queue = context != nullptr ? context->ActionQueueOrNull() : nullptr;
    // Without a context or queue the hint is not shown for this step, as the step is already
    // remembered.
    if (queue == nullptr) return;
    queue->Enqueue(std::numeric_limits<std::int32_t>::min(), Core::PopUpFactory::NO_PUPUPS,
                   [weak = std::weak_ptr<ShowTutorialHintOnStep*>(self), step = active] {
                       // The lock fails once the component is freed, and the cell holds null once
                       // OnDestroy has run; both cases give a null component.
                       const auto owner = weak.lock();
                       ShowTutorialHintOnStep* component = owner ? *owner : nullptr;
                       TutorialManager* running = RunningOrNull();
                       if (component == nullptr || running == nullptr || !component->hint) return;
                       // Only the step it was queued for, and only while that step is active.
                       if (!component->hintStepOrNull || !component->hintStepOrNull->Same(*step)) return;
                       if (!running->IsStepActive(*step)) return;
                       running->ActiveStepHint(*component->hint.Get());
                   });
}

// Followers ---------------------------------------------------------------------------------------------

TutorialFollower::TutorialFollower(const TutorialFollower& other) : GameBehaviour(other) {}

// Subscribes in Awake rather than OnEnable because followers switch off their own object. If they
// unsubscribed on disable, they would miss the update that should switch it on again.
void TutorialFollower::Awake() {
    subscribedTo = TutorialOrNull();
    if (subscribedTo != nullptr) subscription = subscribedTo->Updated.Subscribe([this] { OnTutorialUpdated(); });
}

void TutorialFollower::OnDestroy() {
    // The counterpart of Awake: without it the manager would call into a destroyed follower.
    if (subscribedTo != nullptr) subscribedTo->Updated.Unsubscribe(subscription);
    subscribedTo = nullptr;
}

void ActiveAfterTutorialStep::OnTutorialUpdated() {
    TutorialManager* tutorial = RunningOrNull();
    // Keeps the current visibility when no tutorial runs, unlike TutorialStepObject, which
    // switches off.
    if (!step || tutorial == nullptr) return;
    GetGameObject().SetActive(tutorial->IsStepActiveOrPassed(*step));
}

void ActiveAfterTutorialFinish::OnTutorialUpdated() {
    TutorialManager* tutorial = TutorialOrNull();
    // A missing manager counts as finished, so the object shows.
    GetGameObject().SetActive(tutorial == nullptr || !tutorial->Active());
}

void TutorialStepObject::Awake() {
    // Applies the current state first, since otherwise the object would keep its template's
    // visibility until the next update.
    OnTutorialUpdated();
    TutorialFollower::Awake();
}

void TutorialStepObject::OnTutorialUpdated() {
    TutorialManager* tutorial = RunningOrNull();
    const bool on = tutorial != nullptr && tutorial->IsAnyStepActive(steps);
    // Skips SetActive when the object's own flag already matches, so repeated updates cause no
    // needless activation calls.
    if (GetGameObject().ActiveSelf() != on) GetGameObject().SetActive(on);
}

// HudBlocker ----------------------------------------------------------------------------------------------

HudBlocker::HudBlocker() {
    // A function-local static is initialized once, so later instances do not register the handler
    // again.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<HudBlocker>("HideAndDestroy", &HudBlocker::HideAndDestroy);
        return true;
    }();
    (void)registered;
}

void HudBlocker::HideAndDestroy() { Engine::Object::Destroy(&GetGameObject()); }

}  // namespace Varko::Tutorial
