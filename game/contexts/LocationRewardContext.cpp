/*
 * Gives location rewards the shop's windows and rewarded videos, with null or false as the answer
 * when the manager is missing.
 */
#include "game/contexts/LocationRewardContext.h"

#include <utility>

#include "core/features/IPlayerData.h"
#include "core/features/IPromoController.h"
#include "core/speedup/GameSpeedupController.h"
#include "locations/model/LocationManager.h"
#include "popups/factory/PopUpFactory.h"
#include "services/ads/RewardedVideo.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/ShopPopupFactory.h"

namespace Varko::Core {

Features::IShopWindows* LocationRewardContext::ShopWindowsOrNull() const {
    return shop ? &shop->PopupFactory() : nullptr;
}

bool LocationRewardContext::ShowRewardedVideo(Ads::RewardVideoPlacement placement,
                                              std::function<void(bool)> onComplete) {
    // The null test short-circuits: without a video manager `onComplete` is destroyed uncalled, so
    // the caller has to act on the false result.
    return rewardedVideo != nullptr && rewardedVideo->ShowRewardedVideo(placement, std::move(onComplete));
}

}  // namespace Varko::Core
