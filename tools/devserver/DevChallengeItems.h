#pragma once
// The dev server's challenge: one active challenge of a style whose bundles the set holds, its
// location built with tokens, its reward track claimed, its end and its archive.

#include <cstdint>

#include "core/items.pb.h"
#include "tools/devserver/DevFeature.h"
#include "tools/devserver/DevMessagesFwd.h"

namespace Varko::DevServer {

class DevWallet;

/// The challenge's three items (the challenge, its location and its reward track) and the rules a
/// small server plays on them:
/// - a build (`Activate` on the location, the slot's index in arg1) takes the building's cost in
///   tokens, raises the building one level (the next step costs `BuildCostStep` more, up to
///   `MaxBuildingLevel`) and adds the cost to the reward score; a reward level every
///   `ScorePerRewardLevel` points, up to the table's `RewardRows`. Too few tokens answer
///   `ChallengeNoTokens` with the tokens missing;
/// - reaching the table's last level completes the challenge: it ends (its state `finished`);
/// - so does its time running out ("timeTo" reached, seen at the game server's step): the
///   challenge ends unfinished, its reward track as it stands;
/// - a claim (`Collect` on the reward track, the action's flag for the battle-pass line) pays the
///   line's next reward of a level reached and counts it claimed; anything else is refused;
/// - `MarkRead` on an ended challenge archives it: its items and its slot machine are deleted.
/// The tokens the challenge's slot machine pays (`DevBandit` sends its copy of the location) are
/// carried over into the location held here. Every build and claim is the challenge's activity.
/// Main thread only.
class DevChallengeItems final : public DevFeature {
public:
    using Item = ::com::brisenkovald::core::protocol::MsgItems::Item;

    /// The style: the bundles "challenges/<style>/bulk|badge|offer" and "<style>" are in the set.
    static constexpr const char* Style = "Pirates";
    static constexpr std::int32_t ChallengeNumber = 1;
    static constexpr std::int32_t ChallengeItemId = 300;
    static constexpr std::int32_t LocationItemId = 301;
    static constexpr std::int32_t RewardItemId = 302;
    static constexpr std::int32_t Buildings = 3;
    static constexpr std::int32_t InitialTokens = 25;
    static constexpr std::int32_t BuildCostStep = 10;
    static constexpr std::int32_t MaxBuildingLevel = 3;
    static constexpr std::int32_t ScorePerRewardLevel = 10;
    /// Rows of the reward table ("maxRewardNum" + 1).
    static constexpr std::int32_t RewardRows = 2;
    /// The challenge was never played before the log-in: no activity recorded. Its time runs out
    /// `endsInSeconds` after `nowMs`, or in three days when 0.
    DevChallengeItems(DevWallet& wallet, std::int64_t nowMs, std::int32_t endsInSeconds = 0);

    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors);
    /// One reward table in `challenges_rewards` and the battle pass's token factor.
    static void FillShared(com::brisenkovald::game::protocol::MsgConfig::SharedConfig& shared);

    /// The challenge active for three days: `InitialTokens`, no score, `Buildings` buildings.
    void AddInitialState(ItemList& list) override;
    bool Answer(const ApplyAction& action, ItemList& reply) override;
    void Follow(const ApplyAction& action, ItemList& reply) override;
    /// Ends the running challenge once the reply's game time reaches its end time.
    void Tick(ItemList& reply) override;

    [[nodiscard]] const Item& Location() const { return location; }
    [[nodiscard]] bool Ended() const;

private:
    void Build(std::int32_t index, ItemList& reply);
    void Claim(bool extended, ItemList& reply);
    void Archive(ItemList& reply);
    void Played(std::int64_t nowMs);
    void End(const char* why, ItemList& reply);

    DevWallet& wallet;
    Item challenge;
    Item location;
    Item reward;
    /// The tokens of the slot machine's copy of the location when it last sent it.
    std::int32_t machineTokens = InitialTokens;
    bool archived = false;
    /// Game time in milliseconds at which the challenge's time runs out.
    std::int64_t endsAtMs = 0;
};

}  // namespace Varko::DevServer
