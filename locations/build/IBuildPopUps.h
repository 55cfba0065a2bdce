#pragma once
// The windows the build screen opens.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "server/protocol/Enums.h"

namespace BrisenKovald::Server {
class ItemOrBonus;
}

namespace Varko::Locations {

/// The pop-up factory's rows of the build screen; `BuildPopUps` opens them over the factory,
/// tests record them. Main thread only.
class IBuildPopUps {
public:
    using Rewards = std::vector<BrisenKovald::Server::ItemOrBonus>;
    /// A build's stars fly in one of five carrier animations, `STAR_CARRIER_TYPE` followed by 0 to
    /// `STAR_CARRIERS` - 1 ("CarrierToPlayer0" ... "CarrierToPlayer4"); the delivery pop-up's
    /// carrier table holds a row for each.
    static constexpr const char* STAR_CARRIER_TYPE = "CarrierToPlayer";
    static constexpr int STAR_CARRIERS = 5;
    virtual ~IBuildPopUps() = default;
    /// The progress-reward chest; `onComplete` once it has closed, or at once when it cannot open.
    virtual void ShowGiftForBuildingEffectNew(const Rewards& rewards, int prizeIndexFromEnd,
                                              std::function<void()> onComplete) = 0;
    virtual void ShowLocationCompletePopup() = 0;
    virtual void ShowCardsWheelPopup() = 0;
    /// Sends one more unit of the same delivery with its carrier and landing callback (called at
    /// once when that unit cannot fly).
    using MoreDeliveries = std::function<void(const std::string& carrierType, std::function<void()> onMoveStop)>;
    /// A delivery of one `itemType` unit from the world point to the HUD; empty when no delivery
    /// pop-up opens or its first unit cannot fly (then `onMoveStop` is never called), else the way
    /// to send more units with the same pop-up.
    virtual MoreDeliveries ShowDeliveryPopup(BrisenKovald::Enums::ItemType itemType, Engine::Vector3 from,
                                             const std::string& carrierType, std::function<void()> onMoveStop) = 0;
};

}  // namespace Varko::Locations
