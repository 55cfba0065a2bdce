#pragma once
// The dev server's competitions: a personal event on the slot machine with a time bonus, a
// running league tournament with its status and neighbours. The mini-tournament is
// `DevMiniTournament`'s, the team competition `DevCompetition`'s.

#include <cstdint>
#include <functional>
#include <string>

#include "tools/devserver/DevMessagesFwd.h"

namespace google::protobuf {
class Message;
}

namespace Varko::DevServer {

/// Fixed state, so a run shows each competition mirrored; no rules are played here.
class DevChallenges final {
public:
    static constexpr std::int32_t PersonalEventItemId = 800;
    static constexpr std::int32_t TimeBonusItemId = 801;
    static constexpr std::int32_t TournamentItemId = 802;
    /// The duel's item, which `DevShuffle` sends and plays; its descriptor is described here.
    static constexpr std::int32_t DuelItemId = 805;

    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors);
    static void AddItems(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int64_t nowMs);
    /// The pushed messages that follow the initial items: the tournament's status and neighbours
    /// (the player among them).
    static void SendMessages(std::int64_t playerId, std::int64_t nowMs, const std::function<void(const google::protobuf::Message&)>& send);
};

}  // namespace Varko::DevServer
