#pragma once
// What the offer windows reach of the features beside the shop: the player's account-link
// reward, the social log-in and the way to the shuffle duel.

#include <optional>
#include <vector>

#include "server/items/ItemOrBonus.h"

namespace Varko::Offers {

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the windows find it there with `Contexts::Find`. Main thread only.
class IOfferViewContext {
public:
    virtual ~IOfferViewContext() = default;
    /// The reward for linking a social account; none while there is no link reward.
    [[nodiscard]] virtual std::optional<std::vector<BrisenKovald::Server::ItemOrBonus>> LinkRewardOrNull() = 0;
    /// Starts the social log-in with Facebook; it ends later on the main thread.
    virtual void SocialLoginFacebook() = 0;
    virtual void NavigateToShuffle() = 0;
};

/// The installed context as `IOfferViewContext`, or null.
[[nodiscard]] IOfferViewContext* InstalledOfferContextOrNull();

}  // namespace Varko::Offers
