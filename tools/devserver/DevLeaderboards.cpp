/*
 * Answers leaderboard requests with scores worked out from constants and the asked ids, so nothing
 * is kept between calls. `Answer` tests the message's runtime type against the two requests it
 * knows, and its result tells the caller whether the message was taken.
 */
#include "tools/devserver/DevLeaderboards.h"

#include "common/codes.pb.h"
#include "game/leaderboards_shared.pb.h"

namespace Varko::DevServer {

namespace {
namespace Msg = ::com::brisenkovald::game::protocol::MsgLeaderboardsShared;
constexpr auto kOk = ::com::brisenkovald::core::protocol::MsgCommon::E_OK;
}  // namespace

bool DevLeaderboards::Answer(const google::protobuf::Message& message, std::int64_t playerId,
                             const std::function<void(const google::protobuf::Message&)>& send) {
    if (const auto* request = dynamic_cast<const Msg::TopRequest*>(&message)) {
        Msg::TopReply reply;
        reply.set_result(kOk);
        reply.set_board(request->board());
        for (int rank = 0; rank < TopRows; ++rank) {
            auto* row = reply.mutable_top()->add_score();
            row->set_user_id(5001 + rank);
            row->set_score(900 - 100 * rank);
            row->set_rank(rank);
        }
        reply.mutable_self_score()->set_user_id(playerId);
        reply.mutable_self_score()->set_rank(SelfRank);
        reply.mutable_self_score()->set_score(SelfScore);
        send(reply);
        return true;
    }
    if (const auto* request = dynamic_cast<const Msg::UserScoresRequest*>(&message)) {
        Msg::UserScoresReply reply;
        reply.set_result(kOk);
        reply.set_board(request->board());
        for (const std::int64_t user : request->user_id()) {
            auto* row = reply.add_scores();
            row->set_user_id(user);
            // Depends on the id alone, so a friend keeps the same score from one request to the
            // next: id 2000 leaves 60 over 97 and gets 600. The player's score is the one sent
            // with the top.
            row->set_score(user == playerId ? SelfScore : 10 * (user % 97));
        }
        send(reply);
        return true;
    }
    return false;
}

}  // namespace Varko::DevServer
