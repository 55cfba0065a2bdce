#pragma once
// The dev server's challenge: one active challenge of a style whose bundles the set holds.

#include <cstdint>

#include "tools/devserver/DevMessagesFwd.h"

namespace Varko::DevServer {

/// Fixed items of one challenge (its item, location and reward track), so a run shows them
/// mirrored. No rules are played here.
class DevChallengeItems final {
public:
    /// The style: the bundles "challenges/<style>/bulk|badge|offer" and "<style>" are in the set.
    static constexpr const char* Style = "Pirates";
    static constexpr std::int32_t ChallengeNumber = 1;
    static constexpr std::int32_t ChallengeItemId = 300;
    static constexpr std::int32_t LocationItemId = 301;
    static constexpr std::int32_t RewardItemId = 302;

    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors);
    /// The challenge active for three days, never played: no tokens, no score, three buildings.
    static void AddItems(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int64_t nowMs);
    /// One reward table in `challenges_rewards` and the battle pass's token factor.
    static void FillShared(com::brisenkovald::game::protocol::MsgConfig::SharedConfig& shared);
};

}  // namespace Varko::DevServer
