/*
 * Answers calls on a challenge module with fixed neutral values, so code that takes one can run
 * with no challenges present. The record look-ups share one helper that clears the caller's record
 * and reports failure, while the name builders join their arguments into paths. Nothing is stored
 * between calls, so they may come in any order.
 */
#pragma once
// A challenge module that knows no challenge: the neutral base of stand-ins and test doubles.

#include "core/features/IChallenges.h"

namespace Varko::Features {

/// Every look-up answers the empty record, every action is refused, nothing is offered.
class NoChallenges : public IChallenges {
public:
    std::vector<Framework::ModuleDeclaration> ModuleDecl() override { return {}; }
    void ModuleInit(Framework::IRequire&) override {}
    void ModuleExit() override {}

    ChallengeId LastNavigatedTo() override { return ChallengeId::Zero; }
    // The default-constructed handle is returned without any routine being started here.
    Engine::RoutineHandle NavigateToLocation(ChallengeId) override { return {}; }
    Engine::RoutineHandle NavigateToBandit(ChallengeId) override { return {}; }
    // The record type needs its `Features::` prefix because inside the class the plain name means
    // this method.
    bool ChallengeInfo(ChallengeId, Features::ChallengeInfo& info) override { return Empty(info); }
    bool LocationInfo(ChallengeId, ChallengeLocationInfo& info) override { return Empty(info); }
    bool RewardInfo(ChallengeId, ChallengeRewardInfo& info) override { return Empty(info); }
    std::vector<ChallengeId> ChallengesIds() override { return {}; }
    std::vector<std::pair<ChallengeId, Features::ChallengeInfo>> ActiveChallenges() override { return {}; }
    bool RewardsAvailableToClaim(ChallengeId) override { return false; }
    std::int32_t RewardTableSize(ChallengeId) override { return 0; }
    std::vector<ChallengeRewardRow> RewardTable(ChallengeId, std::int32_t, std::int32_t) override { return {}; }
    // Null is the normal answer here, so a caller must test it before use.
    const IShopLot* BattlePassShopLotOrNull(ChallengeId) override { return nullptr; }
    bool BuildItem(ChallengeId, Locations::FieldItemPosition) override { return false; }
    bool ClaimReward(ChallengeId, bool) override { return false; }
    bool Archive(ChallengeId) override { return false; }
    bool BadgeAssetsAvailable(const std::string&) override { return false; }
    std::int64_t MaxIdleTimeToOffer() override { return 0; }
    std::vector<ChallengeOffer> Offers() override { return {}; }
    // Style "ice" gives "challenges/ice/bulk"; the style is inserted unchecked.
    std::string ChallengeBundleName(const std::string& style) override { return "challenges/" + style + "/bulk"; }
    std::string BadgeBundleName(const std::string& style) override { return "challenges/" + style + "/badge"; }
    std::string OfferBundleName(const std::string& style) override { return "challenges/" + style + "/offer"; }
    // Style "ice" with "Icon.png" gives "Assets/Varko/Challenges/ice/Icon.png"; no extension is
    // added.
    std::string ChallengeAssetPath(const std::string& style, const std::string& assetName) override {
        return "Assets/Varko/Challenges/" + style + "/" + assetName;
    }

private:
    template <typename Record>
    static bool Empty(Record& record) {
        // Overwriting comes first so that a record reused from an earlier look-up keeps no old
        // values, even if the caller ignores the false.
        record = Record{};
        return false;
    }
};

}  // namespace Varko::Features
