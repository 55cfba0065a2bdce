/*
 * Detaches all listeners at once, so a controller must subscribe again afterwards.
 */
#include "services/ads/RewardedVideoProvider.h"

namespace Varko::Ads {

void RewardedVideoProvider::Reset() {
    AdOpened.Clear();
    AdClosed.Clear();
    AdStarted.Clear();
    AdEnded.Clear();
    AdRewarded.Clear();
    AdError.Clear();
}

}  // namespace Varko::Ads
