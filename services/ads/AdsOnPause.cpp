/*
 * Keeps one pause subscription while the component is enabled. An id of 0 means none, so a
 * repeated enable does not forward each pause twice.
 */
#include "services/ads/AdsOnPause.h"

#include "engine/Application.h"
#include "platform/ads/IronSource.h"

namespace Varko::Ads {

void AdsOnPause::OnEnable() {
    if (subscription != 0) return;
    subscription = Engine::Application::PauseChanged().Subscribe(
        [](bool paused) { Platform::Ads::IronSource::Instance().OnApplicationPause(paused); });
}

void AdsOnPause::OnDisable() {
    Engine::Application::PauseChanged().Unsubscribe(subscription);
    subscription = 0;
}

}  // namespace Varko::Ads
