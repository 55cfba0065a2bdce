#pragma once
// The advert network as the interstitials controller sees it.

#include <string>

#include "engine/Event.h"

namespace Varko::Ads {

/// Raises its seven events on the main thread.
class InterstitialProvider {
public:
    InterstitialProvider() = default;
    virtual ~InterstitialProvider() = default;
    InterstitialProvider(const InterstitialProvider&) = delete;
    InterstitialProvider& operator=(const InterstitialProvider&) = delete;

    [[nodiscard]] virtual bool IsInterstitialReady() = 0;
    virtual void Init() = 0;
    virtual void Reset() = 0;
    virtual void LoadAds() = 0;
    virtual void ShowAd(const std::string& placement) = 0;

    Engine::Event<> AdReadyEvent;
    Engine::Event<> AdLoadFailedEvent;
    Engine::Event<> AdShowSucceededEvent;
    Engine::Event<> AdShowFailedEvent;
    Engine::Event<> AdClickedEvent;
    Engine::Event<> AdOpenedEvent;
    Engine::Event<> AdClosedEvent;
};

}  // namespace Varko::Ads
