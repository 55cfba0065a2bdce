#pragma once
// Forwards the application's pause and resume to the ad-mediation SDK.

#include "engine/Event.h"
#include "engine/scene/Component.h"

namespace Varko::Ads {

/// Carried by the kept scene object "AdsOnPause" that the rewarded-video provider makes.
class AdsOnPause final : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SubscriptionId subscription = 0;
};

}  // namespace Varko::Ads
