#pragma once
// The interstitial placements; a member's name is the placement name on the advert network and
// the key of the client configuration.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Varko::Ads {

enum class InterstitialPlacement : std::int32_t {
    None = 0,
    ContextOffer = 1,
    ConversionOffer = 2,
    Attack = 3,
    Raid = 4,
    Collect = 5,
    VarkoBox = 6,
    Challenge = 7,
    ChallengeAutoSpins = 8,
    ChallengeStopAutoSpins = 9,
    BanditLeave = 10,
};

/// The member name; a number outside the enumeration as its digits.
[[nodiscard]] std::string ToString(InterstitialPlacement placement);
/// The member of that exact name; none for any other text.
[[nodiscard]] std::optional<InterstitialPlacement> TryParseInterstitialPlacement(std::string_view name);

}  // namespace Varko::Ads
