/*
 * Gives the cheat console one object through which it can reach the game's managers without
 * including their headers. The context owns none of them: it keeps references to the pointers that
 * hold them, and the inline getters read the current pointer on every call. A manager created,
 * replaced or destroyed after construction is therefore seen by the next call, with nothing to
 * update here. Those pointers must outlive the context, and a pointer handed out is valid only as
 * long as the manager behind it.
 */
#pragma once
// What the scene components behind `Cheats::ICheatConsoleContext` reach of the game context.

#include <memory>

#include "cheats/console/CheatConsoleContext.h"

namespace Varko::Services {
// Forward declarations are enough in this header, since binding a reference to a `std::unique_ptr`
// and calling `get()` do not need the complete type. Code that calls into a manager, or converts
// its pointer to a base class, does need it and has to include the manager's header.
class ExternalStorage;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}
namespace Varko::Framework::Localization {
class LocalizationManager;
}
namespace Varko::GoogleGames {
class GoogleGamesManager;
}
namespace Varko::Tutorial {
class HintManager;
class TutorialManager;
}  // namespace Varko::Tutorial
namespace Varko::Navigation {
class NavigationManager;
}
namespace Varko::Locations {
class LocationManager;
}
namespace Varko::Framework::Users {
class UserInfoManager;
}
namespace Varko::Shop {
class ShopController;
}
namespace Varko::Effects {
class EffectSystem;
}
namespace Varko::Framework {
class ScreenTimeManager;
}
namespace Varko::Bandit {
class BanditManager;
}
namespace Varko::Ads {
class RewardedVideo;
}
namespace Varko::Offers {
class OfferController;
}
namespace Varko::CascadeOffers {
class CascadeOfferController;
}
namespace Varko::Settings {
class GameSettings;
}
namespace Varko::Challenge {
class ChallengesImpl;
}
namespace Varko::Core {

class GameDirector;
class GameSpeedupController;
class LogStats;
class PeerInfo;
class PopUpFactory;

/// `Cheats::ICheatConsoleContext` over the managers `GameContext` owns. It reaches `LogStats`, `ExternalStorage`,
/// `ServerClient`, `PeerInfo`, `BundleManager`, `LocalizationManager`, `GoogleGamesManager`, `HintManager`,
/// `PopUpFactory`, `NavigationManager`, `LocationManager`, `UserInfoManager`, `ShopController`, `EffectSystem`,
/// `ScreenTimeManager`, `BanditManager`, `TutorialManager`, `RewardedVideo`, `OfferController`,
/// `CascadeOfferController`, `GameSettings`, `ChallengesImpl`, `GameSpeedupController`, `GameDirector`. Each getter
/// answers null while its manager does not exist. Made and registered once by the game context; main thread only.
class CheatConsoleContext final : public Cheats::ICheatConsoleContext {
public:
    // Every argument must be a lasting variable. A const reference also accepts a temporary, for
    // example a `std::unique_ptr` returned by value, and the member would dangle once the
    // construction expression ends. The managers may still be missing at this point, because the
    // constructor only binds references. If `client` is empty now and filled later,
    // `CheatClientOrNull()` answers null before and the new client after.
    CheatConsoleContext(Core::LogStats* const& logStats,
                        const std::unique_ptr<Services::ExternalStorage>& externalStorage,
                        const std::unique_ptr<Client::ServerClient>& client,
                        const std::unique_ptr<Core::PeerInfo>& peerInfo,
                        const std::unique_ptr<Framework::Bundles::BundleManager>& bundleManager,
                        const std::unique_ptr<Framework::Localization::LocalizationManager>& localizationManager,
                        const std::unique_ptr<GoogleGames::GoogleGamesManager>& googleGamesManager,
                        const std::unique_ptr<::Varko::Tutorial::HintManager>& hintManager,
                        const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
                        const std::unique_ptr<Navigation::NavigationManager>& navigationManager,
                        const std::unique_ptr<Locations::LocationManager>& locationManager,
                        const std::unique_ptr<Framework::Users::UserInfoManager>& userInfoManager,
                        const std::unique_ptr<Shop::ShopController>& shop,
                        const std::unique_ptr<Effects::EffectSystem>& effectSystem,
                        const std::unique_ptr<Framework::ScreenTimeManager>& screenTimeManager,
                        const std::unique_ptr<::Varko::Bandit::BanditManager>& bandit,
                        const std::unique_ptr<::Varko::Tutorial::TutorialManager>& tutorial,
                        const std::unique_ptr<Ads::RewardedVideo>& rewardedVideo,
                        const std::unique_ptr<::Varko::Offers::OfferController>& offers,
                        const std::unique_ptr<::Varko::CascadeOffers::CascadeOfferController>& cascadeOffers,
                        const std::unique_ptr<Settings::GameSettings>& gameSettings,
                        const std::unique_ptr<Challenge::ChallengesImpl>& challenges,
                        const std::unique_ptr<Core::GameSpeedupController>& gameSpeedupController,
                        const std::unique_ptr<GameDirector>& director)
        : logStats(logStats),
          externalStorage(externalStorage),
          client(client),
          peerInfo(peerInfo),
          bundleManager(bundleManager),
          localizationManager(localizationManager),
          googleGamesManager(googleGamesManager),
          hintManager(hintManager),
          popUpFactory(popUpFactory),
          navigationManager(navigationManager),
          locationManager(locationManager),
          userInfoManager(userInfoManager),
          shop(shop),
          effectSystem(effectSystem),
          screenTimeManager(screenTimeManager),
          bandit(bandit),
          tutorial(tutorial),
          rewardedVideo(rewardedVideo),
          offers(offers),
          cascadeOffers(cascadeOffers),
          gameSettings(gameSettings),
          challenges(challenges),
          gameSpeedupController(gameSpeedupController),
          director(director) {}

    // Ownership stays with the referenced holder, so callers must not delete the result, and
    // should ask again rather than keep it past a point where the manager may be replaced.
    [[nodiscard]] Client::ServerClient* CheatClientOrNull() override { return client.get(); }
    // The const in the return type is what makes this read-only; the const on the holder covers
    // just the pointer, not the object it points to.
    [[nodiscard]] const Core::PeerInfo* CheatPeerInfoOrNull() override { return peerInfo.get(); }
    // The leading `::` starts the lookup at the global namespace, so a name declared nearer to
    // `Varko::Core` cannot capture this one.
    [[nodiscard]] ::Varko::Bandit::BanditManager* CheatBanditOrNull() override { return bandit.get(); }
    // A `ChallengesImpl*` cannot turn into a `Features::IChallenges*` in this header: the forward
    // declaration shows no relation between the two types, so the body has to sit where
    // `ChallengesImpl` is complete.
    [[nodiscard]] Features::IChallenges* CheatChallengesOrNull() override;
    [[nodiscard]] Locations::LocationManager* CheatLocationsOrNull() override { return locationManager.get(); }
    [[nodiscard]] const Core::LogStats* CheatLogStatsOrNull() override { return logStats; }
    [[nodiscard]] Framework::Bundles::BundleManager* CheatBundlesOrNull() override { return bundleManager.get(); }
    [[nodiscard]] Framework::Localization::LocalizationManager* CheatLocalizationOrNull() override {
        return localizationManager.get();
    }
    [[nodiscard]] Core::GameSpeedupController* CheatSpeedupOrNull() override { return gameSpeedupController.get(); }
    [[nodiscard]] Core::PopUpFactory* CheatPopUpFactoryOrNull() override { return popUpFactory.get(); }
    [[nodiscard]] Framework::ScreenTimeManager* CheatScreenTimeOrNull() override { return screenTimeManager.get(); }
    // Cannot be inline either: `NavigationManager` is incomplete here, so no interface pointer can
    // be formed from it.
    [[nodiscard]] Features::IScreenNavigation* CheatNavigationOrNull() override;
    [[nodiscard]] Shop::ShopController* CheatShopOrNull() override { return shop.get(); }
    [[nodiscard]] ::Varko::Offers::OfferController* CheatOffersOrNull() override { return offers.get(); }
    [[nodiscard]] ::Varko::CascadeOffers::CascadeOfferController* CheatCascadeOrNull() override {
        return cascadeOffers.get();
    }
    [[nodiscard]] ::Varko::Tutorial::TutorialManager* CheatTutorialOrNull() override { return tutorial.get(); }
    [[nodiscard]] ::Varko::Tutorial::HintManager* CheatHintsOrNull() override { return hintManager.get(); }
    [[nodiscard]] Effects::EffectSystem* CheatEffectsOrNull() override { return effectSystem.get(); }
    [[nodiscard]] Settings::GameSettings* CheatSettingsOrNull() override { return gameSettings.get(); }
    [[nodiscard]] Ads::RewardedVideo* CheatRewardedVideoOrNull() override { return rewardedVideo.get(); }
    [[nodiscard]] GoogleGames::GoogleGamesManager* CheatGoogleGamesOrNull() override {
        return googleGamesManager.get();
    }
    [[nodiscard]] Services::ExternalStorage* CheatStorageOrNull() override { return externalStorage.get(); }
    [[nodiscard]] std::string CheatVersion() override;
    [[nodiscard]] std::int64_t CheatMyId() override;
    [[nodiscard]] std::int64_t CheatEnvironmentUserId() override;
    [[nodiscard]] bool CheatDeveloperBuild() override;
    [[nodiscard]] std::string CheatDeveloperHost() override;
    // The optional makes "no connection" a value of its own, so a caller can pass `std::nullopt`
    // instead of inventing an empty `CheatConnection`.
    void CheatSetConnection(const std::optional<Cheats::CheatConnection>& connection) override;
    // Taken by value, unlike the strings below, so a caller that is done with its string can move
    // it in and avoid a copy.
    void CheatSetTokenOverride(std::string token) override;
    void CheatSetReferrerId(const std::string& id) override;
    void CheatSetVersionSuffix(const std::string& suffix) override;
    void CheatRestart() override;
    void CheatQuit() override;

private:
    // A reference to a pointer, not a copy of it, so later changes to the variable are seen. The
    // type must match exactly: passing a pointer to a derived class would make a temporary
    // `LogStats*` for the reference to bind to, and that temporary would be gone after
    // construction.
    Core::LogStats* const& logStats;
    // Reference members cannot be reseated, so the context stays tied to these holders for life
    // and has no copy assignment. The const blocks resetting a holder through this class, yet
    // leaves the manager itself mutable, which is why getters can return non-const pointers.
    const std::unique_ptr<Services::ExternalStorage>& externalStorage;
    const std::unique_ptr<Client::ServerClient>& client;
    const std::unique_ptr<Core::PeerInfo>& peerInfo;
    const std::unique_ptr<Framework::Bundles::BundleManager>& bundleManager;
    const std::unique_ptr<Framework::Localization::LocalizationManager>& localizationManager;
    const std::unique_ptr<GoogleGames::GoogleGamesManager>& googleGamesManager;
    const std::unique_ptr<::Varko::Tutorial::HintManager>& hintManager;
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    const std::unique_ptr<Navigation::NavigationManager>& navigationManager;
    const std::unique_ptr<Locations::LocationManager>& locationManager;
    const std::unique_ptr<Framework::Users::UserInfoManager>& userInfoManager;
    const std::unique_ptr<Shop::ShopController>& shop;
    const std::unique_ptr<Effects::EffectSystem>& effectSystem;
    const std::unique_ptr<Framework::ScreenTimeManager>& screenTimeManager;
    const std::unique_ptr<::Varko::Bandit::BanditManager>& bandit;
    const std::unique_ptr<::Varko::Tutorial::TutorialManager>& tutorial;
    const std::unique_ptr<Ads::RewardedVideo>& rewardedVideo;
    const std::unique_ptr<::Varko::Offers::OfferController>& offers;
    const std::unique_ptr<::Varko::CascadeOffers::CascadeOfferController>& cascadeOffers;
    const std::unique_ptr<Settings::GameSettings>& gameSettings;
    const std::unique_ptr<Challenge::ChallengesImpl>& challenges;
    const std::unique_ptr<Core::GameSpeedupController>& gameSpeedupController;
    const std::unique_ptr<GameDirector>& director;
};

}  // namespace Varko::Core
