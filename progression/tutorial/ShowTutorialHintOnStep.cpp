/*
 * Watches the tutorial's Updated event while enabled and shows the hint when a listed step becomes
 * active. UpdateHint picks the step, remembers it and either shows the hint directly or queues it
 * on the action queue. A queued hint may run much later, so it holds only a weak link to the
 * component and checks everything again before showing.
 */
#include "progression/tutorial/ShowTutorialHintOnStep.h"

#include <limits>

#include "core/actions/ActionQueue.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialStepAsset.h"
#include "progression/tutorial/TutorialStepList.h"
#include "progression/tutorial/TutorialViewContext.h"

namespace Varko::Tutorial {

// The remembered step is copied, so a clone does not show the hint again for it. The subscription
// and the self pointer belong to one instance and are left out.
ShowTutorialHintOnStep::ShowTutorialHintOnStep(const ShowTutorialHintOnStep& other)
    : GameBehaviour(other),
      stepList(other.stepList),
      hint(other.hint),
      awaitPopups(other.awaitPopups),
      awaitBlockerOrNull(other.awaitBlockerOrNull),
      hintStepOrNull(other.hintStepOrNull) {}

void ShowTutorialHintOnStep::OnEnable() {
    if (!self) self = std::make_shared<ShowTutorialHintOnStep*>(this);
    subscribedTo = TutorialOrNull();
    if (subscribedTo != nullptr) subscription = subscribedTo->Updated.Subscribe([this] { UpdateHint(); });
    UpdateHint();
}

void ShowTutorialHintOnStep::OnDisable() {
    // Unsubscribes from the manager that was subscribed to, not from whichever one is current now.
    if (subscribedTo != nullptr) subscribedTo->Updated.Unsubscribe(subscription);
    subscribedTo = nullptr;
}

void ShowTutorialHintOnStep::OnDestroy() {
    if (self) *self = nullptr;
}

void ShowTutorialHintOnStep::UpdateHint() {
    TutorialManager* tutorial = RunningOrNull();
    if (tutorial == nullptr) return;
    std::shared_ptr<const TutorialStepAsset> active;
    for (const auto& step : stepList) {
        if (step && tutorial->IsStepActive(*step)) {
            active = step;
            break;
        }
    }
    if (!active || (hintStepOrNull && hintStepOrNull->Same(*active))) return;
    // Remembered before anything is shown, so further updates on the same step return above.
    hintStepOrNull = active;
    if (!awaitPopups) {
        if (hint) tutorial->ActiveStepHint(*hint.Get());
        return;
    }
    if (awaitBlockerOrNull) tutorial->ActiveStepHint(*awaitBlockerOrNull.Get());
    IProgressionViewContext* context = ProgressionContextOrNull();
    Core::ActionQueue* queue = context != nullptr ? context->ActionQueueOrNull() : nullptr;
    if (queue == nullptr) return;
    // If step A is queued and step B becomes active before the action runs, hintStepOrNull is B by
    // then; A's action returns and B's own action shows the hint.
    queue->Enqueue(std::numeric_limits<std::int32_t>::min(), Core::PopUpFactory::NO_PUPUPS,
                   [weak = std::weak_ptr<ShowTutorialHintOnStep*>(self), step = active] {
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

}  // namespace Varko::Tutorial
