#pragma once
// The challenge module: the three challenge items mirrored as records, their timers and badge
// bundles, the challenge screens the player is in, the player's actions and the reward tables.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "challenges/challenge/AspectDataModule.h"
#include "challenges/challenge/ChallengeAspect.h"
#include "challenges/challenge/ChallengeLocationAspect.h"
#include "challenges/challenge/ChallengeRewardAspect.h"
#include "challenges/challenge/ChallengesClientConfig.h"
#include "core/features/IChallenges.h"
#include "core/modules/IData.h"
#include "engine/Event.h"
#include "server/protocol/Enums.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace com::brisenkovald::game::protocol::MsgConfig {
class SharedConfig;
}
namespace Engine {
class GameObject;
}
namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}
namespace Varko::Core {
class ActionQueue;
class Timers;
}
namespace Varko::Features {
class IChallengeNavigation;
class IShopCatalog;
class IShopLot;
}
namespace Varko::Framework {
class IActors;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}

namespace Varko::Challenge {

class ChallengeRewardTables;

/// The one implementation of `IChallenges`, the context's `Challenges` (row 70). Registered as a
/// module after `IActors`; on `ModuleInit` it becomes an observer of its own records. `Reset` on
/// restart. Main thread only.
class ChallengesImpl final : public Features::IChallenges,
                             public Framework::IDataObserver<Features::ChallengeId, Features::ChallengeInfoRecord>,
                             public Framework::IDataObserver<Features::ChallengeId, Features::ChallengeLocationRecord>,
                             public Framework::IDataObserver<Features::ChallengeId, Features::ChallengeRewardRecord> {
public:
    using ChallengeId = Features::ChallengeId;
    using InfoRecord = Features::ChallengeInfoRecord;
    using LocationRecord = Features::ChallengeLocationRecord;
    using RewardRecord = Features::ChallengeRewardRecord;
    using ChallengeData = AspectDataModule<ChallengeId, ChallengeAspect, Features::ChallengeInfo>;
    using LocationData = AspectDataModule<ChallengeId, ChallengeLocationAspect, Features::ChallengeLocationInfo>;
    using RewardData = AspectDataModule<ChallengeId, ChallengeRewardAspect, Features::ChallengeRewardInfo>;
    using ItemNotify = ::com::brisenkovald::core::protocol::MsgItems::ItemNotify;
    using SharedConfig = ::com::brisenkovald::game::protocol::MsgConfig::SharedConfig;
    /// The bundles of a style, and the screen made from them once loaded.
    using BundlesOf = std::function<std::vector<std::string>(const std::string& style)>;
    using ContentOf = std::function<Engine::GameObject*(const std::string& style, Framework::Bundles::BundleManager&)>;
    /// Opens the battle-pass purchase offer of a challenge (its reward screens provide it).
    using BattlePassOffer = std::function<void(IChallenges&, ChallengeId, std::int32_t factor)>;

    enum class BundleStatus : std::int32_t { None = 0, Loading = 1, Failed = 2, Loaded = 3 };

    /// Priority of the navigation home when the challenge the player is in ends or goes.
    static constexpr std::int32_t kNavigateHomePriority = 2147483547;
    static constexpr std::int32_t kOverPopupPriority = 500;

    /// Registers, in order: the shared- and client-configuration handlers, the three data modules
    /// as actors of the challenge, challenge-location and challenge-reward items, the
    /// notification handler. Every service outlives the module.
    ChallengesImpl(Client::ServerClient& client, Core::Timers& timers, Core::ActionQueue& actions,
                   Framework::Bundles::BundleManager& bundles, const Features::IShopCatalog& shop,
                   Features::IChallengeNavigation& navigation, std::function<bool()> tutorialActive);
    ~ChallengesImpl() override;
    ChallengesImpl(const ChallengesImpl&) = delete;
    ChallengesImpl& operator=(const ChallengesImpl&) = delete;

    /// Restart: forgets the records (telling no observer), the reward tables, the badge states and
    /// the shown over pop-ups; the navigation stack, the configuration and the factor stay.
    void Reset();
    void SetBattlePassOffer(BattlePassOffer offer) { battlePassOffer = std::move(offer); }

    // Module
    [[nodiscard]] std::vector<Framework::ModuleDeclaration> ModuleDecl() override;
    void ModuleInit(Framework::IRequire& require) override;
    void ModuleExit() override;
    [[nodiscard]] std::vector<Framework::ActorDeclaration> ActorDecl() override;

    // IChallenges
    ChallengeId LastNavigatedTo() override;
    Engine::RoutineHandle NavigateToLocation(ChallengeId id) override;
    Engine::RoutineHandle NavigateToBandit(ChallengeId id) override;
    bool ChallengeInfo(ChallengeId id, Features::ChallengeInfo& info) override;
    bool LocationInfo(ChallengeId id, Features::ChallengeLocationInfo& info) override;
    bool RewardInfo(ChallengeId id, Features::ChallengeRewardInfo& info) override;
    std::vector<ChallengeId> ChallengesIds() override;
    std::vector<std::pair<ChallengeId, Features::ChallengeInfo>> ActiveChallenges() override;
    bool RewardsAvailableToClaim(ChallengeId id) override;
    std::int32_t RewardTableSize(ChallengeId id) override;
    std::vector<Features::ChallengeRewardRow> RewardTable(ChallengeId id, std::int32_t start, std::int32_t count) override;
    bool BuildItem(ChallengeId id, Locations::FieldItemPosition position) override;
    bool ClaimReward(ChallengeId id, bool extended) override;
    bool Archive(ChallengeId id) override;
    std::vector<Features::ChallengeOffer> Offers() override;
    std::string ChallengeBundleName(const std::string& style) override;
    std::string BadgeBundleName(const std::string& style) override;
    std::string OfferBundleName(const std::string& style) override;
    std::string ChallengeAssetPath(const std::string& style, const std::string& assetName) override;

    /// Pushes a challenge screen: the id goes on the navigation stack only when the navigation
    /// accepts the screen, and leaves it when the screen is reclaimed.
    Engine::RoutineHandle Navigate(ChallengeId id, const BundlesOf& bundles, ContentOf content, bool enterLocation);
    const Features::IShopLot* BattlePassShopLotOrNull(ChallengeId id) override;
    /// The style-map's replacement of a style (the style itself without one); empty when either
    /// name breaks the asset-name rule: such a style has no bundles or assets.
    [[nodiscard]] std::string GetMappedStyle(const std::string& style) const;
    [[nodiscard]] bool GetReversedForStyle(const std::string& style) const;
    [[nodiscard]] static std::string ChallengeTimerId(ChallengeId id);
    [[nodiscard]] static std::string IdleTimerId(ChallengeId id);
    [[nodiscard]] BundleStatus BadgeStatus(ChallengeId id) const;
    bool BadgeAssetsAvailable(const std::string& style) override;
    std::int64_t MaxIdleTimeToOffer() override { return config.idleTimeToOffer; }
    [[nodiscard]] const ChallengesClientConfig& Config() const { return config; }
    [[nodiscard]] std::int32_t BattlePassTokenFactor() const { return battlePassTokenFactor; }

    [[nodiscard]] ChallengeData& ChallengesInfo() { return *challengesInfo; }
    [[nodiscard]] LocationData& LocationsInfo() { return *locationsInfo; }
    [[nodiscard]] RewardData& RewardsInfo() { return *rewardsInfo; }

    // Observers of the records
    void OnDataChanged(const ChallengeId& id, const InfoRecord& data, const InfoRecord& prevOrDefault) override;
    void OnDataRemoved(const ChallengeId& id, const InfoRecord& data) override;
    void OnDataChanged(const ChallengeId&, const LocationRecord&, const LocationRecord&) override {}
    void OnDataRemoved(const ChallengeId&, const LocationRecord&) override {}
    void OnDataChanged(const ChallengeId&, const RewardRecord&, const RewardRecord&) override {}
    void OnDataRemoved(const ChallengeId&, const RewardRecord&) override {}

    void HandleSharedConfig(const SharedConfig& shared);
    void HandleClientConfig(const Client::ClientConfig& clientConfig);
    void HandleNotification(BrisenKovald::Enums::NotificationType type, const ItemNotify& notify);

private:
    void LoadBadge(ChallengeId id, const std::string& style);
    void OnChallengeEndedOrRemoved(ChallengeId id);
    void OnChallengeEnter(ChallengeId id, bool enterLocation);
    void OnChallengeExit(ChallengeId id);
    [[nodiscard]] bool InChallenge(ChallengeId id) const;
    /// An instance of the style's asset from the loaded bundles (throws `AssetNotFoundException`).
    Engine::GameObject* InstantiateAsset(const std::string& style, const std::string& assetName);

    Client::ServerClient& client;
    Core::Timers& timers;
    Core::ActionQueue& actions;
    Framework::Bundles::BundleManager& bundles;
    const Features::IShopCatalog& shop;
    Features::IChallengeNavigation& navigation;
    std::function<bool()> tutorialActive;
    Framework::IActors* actors = nullptr;

    std::unique_ptr<ChallengeData> challengesInfo;
    std::unique_ptr<LocationData> locationsInfo;
    std::unique_ptr<RewardData> rewardsInfo;

    ChallengesClientConfig config;
    std::unique_ptr<ChallengeRewardTables> rewardTables;
    std::int32_t battlePassTokenFactor = 1;
    std::map<std::int32_t, BundleStatus> badgeBundles;
    std::set<std::int32_t> overPopupShown;
    std::vector<ChallengeId> navStack;
    bool autoNavigateScheduled = false;
    BattlePassOffer battlePassOffer;
    /// Bumped by `Reset`: a badge load that reports back after a restart is ignored.
    std::uint64_t generation = 0;
};

}  // namespace Varko::Challenge
