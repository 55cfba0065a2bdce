#pragma once
// The base of the components that follow the tutorial for their whole life.

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"

namespace Varko::Tutorial {

class TutorialManager;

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

}  // namespace Varko::Tutorial
