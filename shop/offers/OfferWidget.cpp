/*
 * Translates between window values and configuration names through one table that serves both
 * directions.
 */
#include "shop/offers/OfferWidget.h"

#include <array>
#include <utility>

namespace Varko::Offers {

namespace {

// The position is the enumeration value: entry 5, "DailyBonus", names the member with value 5. A
// member added or moved there needs the same change here.
constexpr std::array<std::string_view, 25> kNames = {
    "Nothing",         "LoginOffer",          "ReturnBonus",           "Journal",
    "News",            "DailyBonus",          "OfferwallReward",       "VipOffer",
    "VipProlongOffer", "ContractOfferBuy",    "ContractOfferGet",      "FBConnect",
    "ConversionOffer", "ContextualOfferEnergy", "ContextualOfferCoins", "ContextualOfferCards",
    "FriendsPyramid",  "ChallengeOffer",      "RateApp",               "LayerSelectCoins",
    "LayerSelectEnergy", "LayerSelectDiamonds", "TryInterstitial",     "MaxBetEnergyOffer",
    "MiniTournamentCupsQueue",
};

}  // namespace

std::string ToString(OfferWidget widget) {
    // A negative value becomes a huge unsigned index, so the single upper bound check below
    // catches it too.
    const auto index = static_cast<std::size_t>(widget);
    return std::string(index < kNames.size() ? kNames[index] : kNames[0]);
}

std::optional<OfferWidget> TryParseOfferWidget(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<OfferWidget>(i);
    }
    return std::nullopt;
}

}  // namespace Varko::Offers
