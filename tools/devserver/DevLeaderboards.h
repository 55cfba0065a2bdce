#pragma once
// The dev server's leaderboards: a small scripted top for every board and a score for every
// friend asked for, so the leaderboard screen fills in a run.

#include <cstdint>
#include <functional>

namespace google::protobuf {
class Message;
}

namespace Varko::DevServer {

class DevLeaderboards final {
public:
    /// The rows of every board's top: ids from 5001, scores from 900 down by 100.
    static constexpr int TopRows = 5;
    /// The player's own place (0-based) and score, below the top.
    static constexpr std::int32_t SelfRank = 11;
    static constexpr std::int64_t SelfScore = 120;

    /// Answers a `TopRequest` with the scripted top of its board, a `UserScoresRequest` with a
    /// score for each asked id; false (nothing sent) for any other message.
    static bool Answer(const google::protobuf::Message& message, std::int64_t playerId,
                       const std::function<void(const google::protobuf::Message&)>& send);
};

}  // namespace Varko::DevServer
