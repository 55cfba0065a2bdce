#pragma once
// What the collect minigame's screen does with the slot machine's collect win effect.

#include <functional>

#include "engine/Event.h"

namespace Varko::Features {

/// Implemented by the effect on the object tagged "Varko/FX/ActionIcon". Main thread only.
class ICollectWinEffect {
public:
    virtual ~ICollectWinEffect() = default;
    /// Plays the place animation.
    virtual void Place() = 0;
    /// `handler` runs each time the place animation has ended.
    virtual Engine::SubscriptionId SubscribeAfterPlace(std::function<void()> handler) = 0;
    virtual void UnsubscribeAfterPlace(Engine::SubscriptionId id) = 0;

protected:
    ICollectWinEffect() = default;
    ICollectWinEffect(const ICollectWinEffect&) = default;
    ICollectWinEffect& operator=(const ICollectWinEffect&) = default;
};

}  // namespace Varko::Features
