#pragma once
// The advert network as the rewarded-video controller sees it.

#include <string>

#include "engine/Event.h"

namespace Varko::Ads {

/// Raises its six events on the main thread. Implementations extend `Reset`.
class RewardedVideoProvider {
public:
    RewardedVideoProvider() = default;
    virtual ~RewardedVideoProvider() = default;
    RewardedVideoProvider(const RewardedVideoProvider&) = delete;
    RewardedVideoProvider& operator=(const RewardedVideoProvider&) = delete;

    /// Removes every listener from the six events.
    virtual void Reset();
    virtual void Init() = 0;
    virtual void ValidateIntegration() = 0;
    [[nodiscard]] virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    Engine::Event<> AdOpened;
    Engine::Event<> AdClosed;
    Engine::Event<> AdStarted;
    Engine::Event<> AdEnded;
    Engine::Event<> AdRewarded;
    Engine::Event<> AdError;
};

}  // namespace Varko::Ads
