/*
 * Ties a component's update callback to the tutorial's Updated event from Awake to OnDestroy.
 */
#include "progression/tutorial/TutorialFollower.h"

#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialViewContext.h"

namespace Varko::Tutorial {

// Copies only the base, so a clone starts unsubscribed and makes its own subscription in Awake.
TutorialFollower::TutorialFollower(const TutorialFollower& other) : GameBehaviour(other) {}

void TutorialFollower::Awake() {
    subscribedTo = TutorialOrNull();
    if (subscribedTo != nullptr) subscription = subscribedTo->Updated.Subscribe([this] { OnTutorialUpdated(); });
}

void TutorialFollower::OnDestroy() {
    // The handler captures this, so it must be removed before the component goes away.
    if (subscribedTo != nullptr) subscribedTo->Updated.Unsubscribe(subscription);
    subscribedTo = nullptr;
}

}  // namespace Varko::Tutorial
