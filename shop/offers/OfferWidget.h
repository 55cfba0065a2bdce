#pragma once
// The windows the offer-window scheduler can show, by the names its configuration uses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Varko::Offers {

enum class OfferWidget : std::int32_t {
    Nothing = 0,
    LoginOffer = 1,
    ReturnBonus = 2,
    Journal = 3,
    News = 4,
    DailyBonus = 5,
    OfferwallReward = 6,
    VipOffer = 7,
    VipProlongOffer = 8,
    ContractOfferBuy = 9,
    ContractOfferGet = 10,
    FBConnect = 11,
    ConversionOffer = 12,
    ContextualOfferEnergy = 13,
    ContextualOfferCoins = 14,
    ContextualOfferCards = 15,
    FriendsPyramid = 16,
    ChallengeOffer = 17,
    RateApp = 18,
    LayerSelectCoins = 19,
    LayerSelectEnergy = 20,
    LayerSelectDiamonds = 21,
    TryInterstitial = 22,
    MaxBetEnergyOffer = 23,
    MiniTournamentCupsQueue = 24,
};

/// The member's name; "Nothing" for a value outside the enumeration.
[[nodiscard]] std::string ToString(OfferWidget widget);
/// The member of exactly that name, or none.
[[nodiscard]] std::optional<OfferWidget> TryParseOfferWidget(std::string_view name);

}  // namespace Varko::Offers
