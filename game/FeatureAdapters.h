#pragma once
// The features' interfaces (core/features and the like) over the managers of the game context: small
// adapters the construction table hands each feature instead of the manager itself.

#include <memory>

namespace Varko::Bonuses {
class BonusHolder;
class PremiumMode;
}
namespace Varko::Features {
class IBonusHolder;
class IChallengeNavigation;
class ICollectingNavigation;
class IHints;
class ILocationDefenceRewards;
class IMenuWindows;
class IMinigameNavigation;
class IPiggyBank;
class IPlayerData;
class IPlayerEnergy;
class IPremiumMode;
class IPrizeWheel;
class IPyramidBonuses;
class IRandomAttackTarget;
class IShop;
class IVarkoBoxController;
}
namespace Varko::Framework::Users {
class UserInfoManager;
}
namespace Varko::Locations {
class ActionAttack;
class IShieldTools;
class LocationManager;
}
namespace Varko::Navigation {
class NavigationManager;
}
namespace Varko::PiggyBank {
class PiggyBankActor;
}
namespace Varko::Player {
class PlayerData;
}
namespace Varko::Pyramid {
class PyramidController;
}
namespace Varko::Services {
class IUserInfoDirectory;
}
namespace Varko::Shop {
class ShopController;
}
namespace Varko::Tutorial {
class HintManager;
}
namespace Varko::Util {
class IAvatarUserDirectory;
}
namespace Varko::VarkoBox {
class VarkoBoxController;
}
namespace Varko::VarkoWheel {
class VarkoWheelController;
}
namespace Varko::Core {

class PopUpFactory;

/// The user directory as the friends list reads it.
[[nodiscard]] std::unique_ptr<Services::IUserInfoDirectory> MakeFriendsUserDirectory(Framework::Users::UserInfoManager& users);

/// The user directory as the avatar preloaders read it.
[[nodiscard]] std::unique_ptr<Util::IAvatarUserDirectory> MakeAvatarDirectory(Framework::Users::UserInfoManager& users);

/// The navigation manager as the challenges push their screens.
[[nodiscard]] std::unique_ptr<Features::IChallengeNavigation> MakeChallengeNavigation(Navigation::NavigationManager& navigation);

/// The shop as the VIP mode uses it: the lots the catalogue hands out, bought through the shop.
[[nodiscard]] std::unique_ptr<Features::IShop> MakePremiumShop(Shop::ShopController& shop);

/// The locations' defence rewards as the VIP collect-all button reads them.
[[nodiscard]] std::unique_ptr<Features::ILocationDefenceRewards> MakeLocationDefenceRewards(Locations::LocationManager& locations);

/// The attack and raid controllers' way to their screens, over the navigation and `Game`.
[[nodiscard]] std::unique_ptr<Features::IMinigameNavigation> MakeMinigameNavigation(Navigation::NavigationManager& navigation);

/// The attack controller's random target as the revenge window reads it.
[[nodiscard]] std::unique_ptr<Features::IRandomAttackTarget> MakeAttackRandomTarget(Locations::ActionAttack& attack);

/// The piggy bank as the profile window and the session start read it.
[[nodiscard]] std::unique_ptr<Features::IPiggyBank> MakePiggyBankState(PiggyBank::PiggyBankActor& actor);

/// The pyramid's bonuses as the main menu's badge reads them; the friends' changes are forwarded.
[[nodiscard]] std::unique_ptr<Features::IPyramidBonuses> MakePyramidBonuses(Pyramid::PyramidController& pyramid);

/// The prize wheel as the main menu shows and opens it; the actor's events are forwarded.
[[nodiscard]] std::unique_ptr<Features::IPrizeWheel> MakeMenuPrizeWheel(VarkoWheel::VarkoWheelController& wheel);

/// The slot machine's windows the main menu opens.
[[nodiscard]] std::unique_ptr<Features::IMenuWindows> MakeMenuWindows(PopUpFactory& factory);

/// The player data's tools, for the shield views.
[[nodiscard]] std::unique_ptr<Locations::IShieldTools> MakePlayerShieldTools(Player::PlayerData& player);

/// The navigation to the collect minigame's screen, for its controller.
[[nodiscard]] std::unique_ptr<Features::ICollectingNavigation> MakeCollectingNavigation(Navigation::NavigationManager& navigation);

/// The player's hints as the prize wheel reads and ends them.
[[nodiscard]] std::unique_ptr<Features::IHints> MakePlayerHints(Tutorial::HintManager& hints);

/// The reward boxes as the player's resources read them; the box updates are forwarded.
[[nodiscard]] std::unique_ptr<Features::IVarkoBoxController> MakeVarkoBoxCounts(VarkoBox::VarkoBoxController& boxes);

/// The VIP mode as the HUD's level panel shows it.
[[nodiscard]] std::unique_ptr<Features::IPremiumMode> MakeHudPremiumMode(Bonuses::PremiumMode& mode);

/// The player's data as the shop and its windows read it; its change events are forwarded.
[[nodiscard]] std::unique_ptr<Features::IPlayerData> MakeShopPlayerData(Player::PlayerData& player);

/// The player's energy as the slot machine reads it.
[[nodiscard]] std::unique_ptr<Features::IPlayerEnergy> MakeBanditPlayerEnergy(Player::PlayerData& player);

/// The bonus registry as the shop and its windows read it; its events are forwarded.
[[nodiscard]] std::unique_ptr<Features::IBonusHolder> MakeShopBonusHolder(Bonuses::BonusHolder& holder);

}  // namespace Varko::Core
