/*
 * Adds tournament points to a slot machine's answer after the fact: it looks through the
 * notifications already in the reply, so the spin's result must be there before Follow runs. The
 * score lives in the held copy of the item and builds up from spin to spin.
 */
#include "tools/devserver/DevTournament.h"

#include "engine/Log.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevBandit.h"

namespace Varko::DevServer {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::NotificationType;

void DevTournament::Follow(const ApplyAction& action, ItemList& reply) {
    // Without a running tournament (no item at log-in) nothing scores.
    if (tournament.id() == 0 || action.choice() != static_cast<std::int32_t>(ActionChoice::Activate)) return;
    if (action.item() != DevBandit::SlotItemId && action.item() != DevBandit::ChallengeSlotItemId) return;
    for (auto& notify : *reply.mutable_notifies()) {
        const auto type = static_cast<NotificationType>(notify.notification_type());
        // The main machine's result carries what its line won (arg3); the challenge's, its tokens.
        const bool won = (type == NotificationType::BanditResult && notify.arg3() > 0) ||
                         (type == NotificationType::ChallengeBanditResult && notify.args_size() > 3 && notify.args(3) > 0);
        if (!won) continue;
        // arg2 is the bet, so a winning bet of 5 scores 50 points.
        const std::int32_t points = PointsPerBet * notify.arg2();
        notify.set_arg4(static_cast<double>(points));
        // Raised before the item is copied into the reply, so the client gets the new total.
        tournament.set_num1(tournament.num1() + points);
        *reply.add_changed() = tournament;
        Engine::Log::InfoF("[DevServer] [Tournament] the win scores {0} points: {1}", points, tournament.num1());
        // One action scores once, for the first winning result found.
        return;
    }
}

}  // namespace Varko::DevServer
