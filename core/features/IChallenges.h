#pragma once
// What other features reach of the challenge module, found in the module registry.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/features/ChallengeId.h"
#include "core/features/ChallengeRecords.h"
#include "core/modules/IModule.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"

namespace Varko::Features {

class IShopLot;

/// A challenge the offer scheduler and the start-up sequence may advertise.
struct ChallengeOffer {
    ChallengeId Id;
    /// The style as the server names it.
    std::string Style;
    /// "challenges/<mapped style>/offer".
    std::string BundleName;
};

/// The challenge module as other features see it (registered under this type). Record changes
/// reach observers through `IActors` (see ChallengeRecords.h).
class IChallenges : public virtual Framework::IModule {
public:
    /// The challenge at the top of the module's own navigation stack; `ChallengeId::Zero` when the
    /// stack is empty. Only challenges whose screen the navigation accepted are on it.
    [[nodiscard]] virtual ChallengeId LastNavigatedTo() = 0;
    /// Enters the challenge's location; the navigation's handle, or an empty one when rejected.
    virtual Engine::RoutineHandle NavigateToLocation(ChallengeId id) = 0;
    /// Opens the challenge's slot machine; the same handle rules.
    virtual Engine::RoutineHandle NavigateToBandit(ChallengeId id) = 0;

    /// The challenge's records: true and the record, or false and the empty record for an id
    /// without one.
    virtual bool ChallengeInfo(ChallengeId id, Features::ChallengeInfo& info) = 0;
    virtual bool LocationInfo(ChallengeId id, ChallengeLocationInfo& info) = 0;
    virtual bool RewardInfo(ChallengeId id, ChallengeRewardInfo& info) = 0;
    /// Every challenge known, in the order the server created them.
    [[nodiscard]] virtual std::vector<ChallengeId> ChallengesIds() = 0;
    /// The active, unlocked challenges whose badge bundle is loaded, in the module's order.
    [[nodiscard]] virtual std::vector<std::pair<ChallengeId, Features::ChallengeInfo>> ActiveChallenges() = 0;

    /// Some reward of the challenge's track can be claimed now.
    [[nodiscard]] virtual bool RewardsAvailableToClaim(ChallengeId id) = 0;
    /// Rows of the reward table; 0 for an id without a reward record.
    [[nodiscard]] virtual std::int32_t RewardTableSize(ChallengeId id) = 0;
    /// Rows [start, start + count) of the reward table; a negative count means to the end.
    /// Throws std::out_of_range ("start", "count") for rows past the end.
    [[nodiscard]] virtual std::vector<ChallengeRewardRow> RewardTable(ChallengeId id, std::int32_t start,
                                                                      std::int32_t count) = 0;

    /// The shop lot that sells the challenge's battle pass, or null.
    [[nodiscard]] virtual const IShopLot* BattlePassShopLotOrNull(ChallengeId id) = 0;

    // Player actions: false, and nothing sent, for an id without the item.
    virtual bool BuildItem(ChallengeId id, Locations::FieldItemPosition position) = 0;
    /// Claims the next reward of the regular line (false) or of the battle-pass line (true).
    virtual bool ClaimReward(ChallengeId id, bool extended) = 0;
    /// Marks the challenge read on the server.
    virtual bool Archive(ChallengeId id) = 0;

    /// The style's badge bundle is loaded.
    [[nodiscard]] virtual bool BadgeAssetsAvailable(const std::string& style) = 0;
    /// Milliseconds of idleness after which a played challenge asks for attention again.
    [[nodiscard]] virtual std::int64_t MaxIdleTimeToOffer() = 0;

    /// The challenges to advertise: none while the tutorial runs; active ones that were never
    /// played or idle for longer than the configured time.
    [[nodiscard]] virtual std::vector<ChallengeOffer> Offers() = 0;

    // Names of a style's bundles and assets (the style-map's replacement of the style).
    [[nodiscard]] virtual std::string ChallengeBundleName(const std::string& style) = 0;
    [[nodiscard]] virtual std::string BadgeBundleName(const std::string& style) = 0;
    [[nodiscard]] virtual std::string OfferBundleName(const std::string& style) = 0;
    [[nodiscard]] virtual std::string ChallengeAssetPath(const std::string& style, const std::string& assetName) = 0;

    /// Raised when the player enters a challenge's location, with the challenge's status.
    Engine::Event<ChallengeStatus> evChallengeLocationEnter;
    /// Raised when what `ActiveChallenges` yields may have changed for the challenge: its record
    /// changed or went, or its badge bundle arrived (a challenge counts as active only with it, and
    /// the bundle may come after everything that reads the list has looked).
    Engine::Event<ChallengeId> evActiveChallengesChanged;
};

}  // namespace Varko::Features
