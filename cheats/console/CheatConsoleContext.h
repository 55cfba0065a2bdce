#pragma once
// What the developer console reaches of the game context: the managers it reads or drives, and
// the composition root's own operations (restart, quit, the version and the connection tools).

#include <cstdint>
#include <optional>
#include <string>

namespace Varko::Ads {
class RewardedVideo;
}
namespace Varko::Bandit {
class BanditManager;
}
namespace Varko::CascadeOffers {
class CascadeOfferController;
}
namespace Varko::Effects {
class EffectSystem;
}
namespace Varko::GoogleGames {
class GoogleGamesManager;
}
namespace Varko::Offers {
class OfferController;
}
namespace Varko::Services {
class ExternalStorage;
}
namespace Varko::Settings {
class GameSettings;
}
namespace Varko::Shop {
class ShopController;
}
namespace Varko::Tutorial {
class HintManager;
class TutorialManager;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class GameSpeedupController;
class LogStats;
class PeerInfo;
class PopUpFactory;
}
namespace Varko::Features {
class IChallenges;
class IScreenNavigation;
}
namespace Varko::Framework {
class ScreenTimeManager;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}
namespace Varko::Framework::Localization {
class LocalizationManager;
}
namespace Varko::Locations {
class LocationManager;
}

namespace Varko::Cheats {

/// A direct connection to a game server, logged in by user name.
struct CheatConnection {
    std::string host;
    std::int32_t port = 0;
    std::string user;
};

/// The game context implements it next to `IViewContext`; the console finds it by a cast. Every
/// getter answers null while its manager does not exist.
class ICheatConsoleContext {
public:
    virtual ~ICheatConsoleContext() = default;

    [[nodiscard]] virtual Client::ServerClient* CheatClientOrNull() = 0;
    [[nodiscard]] virtual const Core::PeerInfo* CheatPeerInfoOrNull() = 0;
    [[nodiscard]] virtual Bandit::BanditManager* CheatBanditOrNull() = 0;
    [[nodiscard]] virtual Features::IChallenges* CheatChallengesOrNull() = 0;
    [[nodiscard]] virtual Locations::LocationManager* CheatLocationsOrNull() = 0;
    [[nodiscard]] virtual const Core::LogStats* CheatLogStatsOrNull() = 0;
    [[nodiscard]] virtual Framework::Bundles::BundleManager* CheatBundlesOrNull() = 0;
    [[nodiscard]] virtual Framework::Localization::LocalizationManager* CheatLocalizationOrNull() = 0;
    [[nodiscard]] virtual Core::GameSpeedupController* CheatSpeedupOrNull() = 0;
    [[nodiscard]] virtual Core::PopUpFactory* CheatPopUpFactoryOrNull() = 0;
    [[nodiscard]] virtual Framework::ScreenTimeManager* CheatScreenTimeOrNull() = 0;
    [[nodiscard]] virtual Features::IScreenNavigation* CheatNavigationOrNull() = 0;
    [[nodiscard]] virtual Shop::ShopController* CheatShopOrNull() = 0;
    [[nodiscard]] virtual Offers::OfferController* CheatOffersOrNull() = 0;
    [[nodiscard]] virtual CascadeOffers::CascadeOfferController* CheatCascadeOrNull() = 0;
    [[nodiscard]] virtual Tutorial::TutorialManager* CheatTutorialOrNull() = 0;
    [[nodiscard]] virtual Tutorial::HintManager* CheatHintsOrNull() = 0;
    [[nodiscard]] virtual Effects::EffectSystem* CheatEffectsOrNull() = 0;
    [[nodiscard]] virtual Settings::GameSettings* CheatSettingsOrNull() = 0;
    [[nodiscard]] virtual Ads::RewardedVideo* CheatRewardedVideoOrNull() = 0;
    [[nodiscard]] virtual GoogleGames::GoogleGamesManager* CheatGoogleGamesOrNull() = 0;
    /// The stored settings (device id, log-on mode).
    [[nodiscard]] virtual Services::ExternalStorage* CheatStorageOrNull() = 0;

    /// The build's version with the stored suffix.
    [[nodiscard]] virtual std::string CheatVersion() = 0;
    /// The player's own user id (item actions' who).
    [[nodiscard]] virtual std::int64_t CheatMyId() = 0;
    /// The environment's user id; throws while no environment is known.
    [[nodiscard]] virtual std::int64_t CheatEnvironmentUserId() = 0;
    /// A debug build, or one whose settings enable the developer path (direct connection, the
    /// device id tools).
    [[nodiscard]] virtual bool CheatDeveloperBuild() = 0;
    /// The game server on the developer's own machine that "login" connects to by default.
    [[nodiscard]] virtual std::string CheatDeveloperHost() = 0;
    /// Stores the direct connection (none: clears it); also clears the token override.
    virtual void CheatSetConnection(const std::optional<CheatConnection>& connection) = 0;
    virtual void CheatSetTokenOverride(std::string token) = 0;
    virtual void CheatSetReferrerId(const std::string& id) = 0;
    virtual void CheatSetVersionSuffix(const std::string& suffix) = 0;
    /// Restarts the game with the reason `Cheat`.
    virtual void CheatRestart() = 0;
    virtual void CheatQuit() = 0;
};

/// The installed context as `ICheatConsoleContext`, or null.
[[nodiscard]] ICheatConsoleContext* CheatContextOrNull();

}  // namespace Varko::Cheats
