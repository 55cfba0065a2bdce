#pragma once
// What the scene components behind `Offers::IOfferViewContext` reach of the game context.

#include <memory>

#include "shop/offers/IOfferViewContext.h"

namespace Varko::Profiles {
class ProfileManager;
}
namespace Varko::Navigation {
class NavigationManager;
}
namespace Varko::Player {
class PlayerData;
}
namespace Varko::Core {

/// `Offers::IOfferViewContext` over the managers `GameContext` owns. It reaches `ProfileManager`, `NavigationManager`,
/// `PlayerData`. Each getter answers null while its manager does not exist. Made and registered once by the game
/// context; main thread only.
class OfferContext final : public Offers::IOfferViewContext {
public:
    OfferContext(const std::unique_ptr<Profiles::ProfileManager>& profileManager,
                 const std::unique_ptr<Navigation::NavigationManager>& navigationManager,
                 const std::unique_ptr<::Varko::Player::PlayerData>& player)
        : profileManager(profileManager), navigationManager(navigationManager), player(player) {}

    [[nodiscard]] std::optional<std::vector<BrisenKovald::Server::ItemOrBonus>> LinkRewardOrNull() override;
    void SocialLoginFacebook() override;
    void NavigateToShuffle() override;

private:
    const std::unique_ptr<Profiles::ProfileManager>& profileManager;
    const std::unique_ptr<Navigation::NavigationManager>& navigationManager;
    const std::unique_ptr<::Varko::Player::PlayerData>& player;
};

}  // namespace Varko::Core
