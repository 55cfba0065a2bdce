#pragma once
// The dev server's team competition: a race of two teams beside the challenge, the player in the
// leading one, scored by the challenge's slot machine; the race's result and its claim.

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "tools/devserver/DevFeature.h"
#include "tools/devserver/DevMessagesFwd.h"

namespace google::protobuf {
class Message;
}

namespace Varko::DevServer {

class DevWallet;

/// A scripted race, as a small server runs one: every spin of the challenge's slot machine adds
/// `PointsPerBet` × bet to the player's score and to his team, while the rival team gains
/// `RivalPointsPerBet` × bet. The race goes to the first team that reaches `FinishScore`, or ends
/// at its end time: the running item is then removed and the result item sent, which the
/// player's Collect pays and removes. Fresh per log-in; main thread only.
class DevCompetition final : public DevFeature {
public:
    using Item = com::brisenkovald::core::protocol::MsgItems::Item;
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;
    using ApplyAction = com::brisenkovald::core::protocol::MsgItems::ApplyAction;

    static constexpr std::int32_t ItemId = 804;
    static constexpr std::int32_t CupItemId = 807;
    static constexpr std::int32_t MyTeam = 0;
    /// At log-in: team 0 has 120 points, team 1 has 95; the player scored 25 and stands 41st.
    static constexpr std::array<std::int64_t, 2> StartTeamScores{120, 95};
    static constexpr std::int32_t StartScore = 25;
    static constexpr std::int32_t StartRank = 40;
    static constexpr std::int32_t PointsPerBet = 10;
    static constexpr std::int32_t RivalPointsPerBet = 5;
    static constexpr std::int64_t FinishScore = 150;
    /// The winners' prize, coins in thousands (as the coins item counts them).
    static constexpr std::int32_t RewardCoins = 30;
    /// The server's top list: user ids and scores.
    static constexpr std::array<std::pair<std::int64_t, std::int32_t>, 3> TopRows{{{4001, 60}, {4002, 41}, {4003, 33}}};

    /// `wallet` holds the coins the result pays.
    explicit DevCompetition(DevWallet& wallet) : wallet(wallet) {}

    static void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors);
    /// The running race, two days left (at the list's system time).
    void AddInitialState(ItemList& list) override;
    /// The pushed score history (a day of six-hour periods) and top list that follow the items.
    static void SendMessages(std::int64_t nowMs, const std::function<void(const google::protobuf::Message&)>& send);

    /// Collect on the result item. False for any other action.
    bool Answer(const ApplyAction& action, ItemList& answer) override;
    /// A challenge spin that was played scores the race.
    void Follow(const ApplyAction& action, ItemList& answer) override;
    /// The race ends at its end time.
    void Tick(ItemList& reply) override;

    [[nodiscard]] bool Running() const { return running; }
    [[nodiscard]] bool ResultHeld() const { return resultHeld; }

    [[nodiscard]] std::int32_t Score() const { return score; }
    [[nodiscard]] const std::array<std::int64_t, 2>& TeamScores() const { return teams; }

private:
    /// The running item as it stands.
    [[nodiscard]] Item RaceItem() const;
    void Finish(ItemList& answer);

    DevWallet& wallet;
    std::array<std::int64_t, 2> teams = StartTeamScores;
    std::int32_t score = StartScore;
    std::int32_t rank = StartRank;
    std::int64_t endMs = 0;
    bool running = false;
    bool resultHeld = false;
    /// What the result pays when collected (thousands).
    std::int32_t resultCoins = 0;
};

}  // namespace Varko::DevServer
