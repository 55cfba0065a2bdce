#pragma once
// The points the dev server's league tournament pays for the slot machines' wins.

#include <cstdint>

#include "core/items.pb.h"
#include "tools/devserver/DevFeature.h"

namespace Varko::DevServer {

/// The tournament item (`DevChallenges::TournamentItemId`), its score num1. A spin of the main
/// machine whose line pays, and a spin of the challenge's machine that wins tokens, score
/// `PointsPerBet` × the bet: the result carries them (arg4) for the slot screen's score effect, and
/// the item is sent again with its score raised. The place (num2) stays. Fresh per log-in; main
/// thread only.
class DevTournament final : public DevFeature {
public:
    using Item = ::com::brisenkovald::core::protocol::MsgItems::Item;

    static constexpr std::int32_t PointsPerBet = 10;

    /// `tournament` as the log-in sent it.
    explicit DevTournament(Item tournament) : tournament(std::move(tournament)) {}

    bool Answer(const ApplyAction& action, ItemList& reply) override {
        (void)action;
        (void)reply;
        return false;
    }
    /// A winning result of either machine scores.
    void Follow(const ApplyAction& action, ItemList& reply) override;

    [[nodiscard]] std::int32_t Score() const { return tournament.num1(); }

private:
    Item tournament;
};

}  // namespace Varko::DevServer
