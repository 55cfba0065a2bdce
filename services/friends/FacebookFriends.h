#pragma once
// The player's Facebook friends who play the game, resolved to game users through the server,
// and the weighted choice of a friend as the next attack or raid target.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/timers/IChannel.h"
#include "services/friends/FacebookFriendsRecords.h"
#include "services/friends/IUserInfoDirectory.h"

namespace google::protobuf {
class Message;
}
namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}  // namespace Varko::Client

namespace Varko::Services {

class IFacebookGraph;
struct FacebookGraphResult;

/// One resolved friend.
struct FacebookFriend {
    std::string FacebookName;
    std::string FacebookId;
    /// The game user's record from the directory, filled on demand.
    std::shared_ptr<IUserInfo> Info;
};

/// The friends list, one per game context; a change channel that raises `changed` (always with
/// key 0) when the list is cleared or filled.
///
/// `Initialize` pages through the Graph API's "/me/friends" and sends the collected Facebook ids
/// to the server in one `ResolveSocialIdRequest`; the reply turns the ids that belong to game
/// users into `Friends`, in page order (ids the server does not know are left out). States:
/// Empty -> Receiving -> Ready, or back to Empty after a Graph API error or an unreadable page.
/// A forced `Initialize` starts over from any state and the pages of the older load are ignored.
/// At most `MAX_FRIENDS` friends are collected per load. Main thread only.
class FacebookFriends final : public Framework::IChannel {
public:
    enum class LogLevel : int { Default = 0, Full = 1 };
    enum class Mode : int { Empty = 0, Receiving = 1, Ready = 2 };

    /// Bounds what a load collects: the Graph API's own limit of friends per account.
    static constexpr std::size_t MAX_FRIENDS = 5000;

    /// Registers the message and client-configuration handlers with `client` (they do nothing
    /// once the list is gone). The three arguments outlive the list.
    FacebookFriends(Client::ServerClient& client, IUserInfoDirectory& userInfoManager, IFacebookGraph& facebook);
    ~FacebookFriends() override;
    FacebookFriends(const FacebookFriends&) = delete;
    FacebookFriends& operator=(const FacebookFriends&) = delete;

    void Initialize(bool forceReload, LogLevel level);
    /// The list is complete.
    [[nodiscard]] bool Ready() const { return mode == Mode::Ready; }
    [[nodiscard]] Mode GetMode() const { return mode; }

    /// Weighted choice between a random target and a friend, sent through the slot machine's
    /// aspect: `SetupFriend(facebook id, user id)`, or ("", 0) for no friend target.
    template <typename TBanditAspect>
    void SetupNextAttackTarget(TBanditAspect& aspect) {
        Send(aspect, PickTargetOrNull(matchingAttackRandomWeight, matchingAttackFriendWeight, "Attack"));
    }
    /// The same with the raid weights, through the raid aspect.
    template <typename TActionRaidAspect>
    void SetupNextRaidTarget(TActionRaidAspect& aspect) {
        Send(aspect, PickTargetOrNull(matchingRaidRandomWeight, matchingRaidFriendWeight, "Raid"));
    }

    [[nodiscard]] Framework::ChannelEvent& changed() override { return changedEvent; }

    void HandleMessage(const google::protobuf::Message& message);
    void HandleClientConfig(const std::shared_ptr<const Client::ClientConfig>& config);

    /// The friend a choice with these weights picks, or null for a random target (logs the pick).
    /// r is uniform in [0, random + n × friend); a friend is picked when r falls in the friends'
    /// share, r ≥ random.
    [[nodiscard]] const FacebookFriend* PickTargetOrNull(std::int32_t randomWeight, std::int32_t friendWeight,
                                                         std::string_view kind);

    [[nodiscard]] std::int32_t AttackFriendWeight() const { return matchingAttackFriendWeight; }
    [[nodiscard]] std::int32_t AttackRandomWeight() const { return matchingAttackRandomWeight; }
    [[nodiscard]] std::int32_t RaidFriendWeight() const { return matchingRaidFriendWeight; }
    [[nodiscard]] std::int32_t RaidRandomWeight() const { return matchingRaidRandomWeight; }

    /// The resolved friends, read directly by the friends screens.
    std::vector<FacebookFriend> Friends;

private:
    using FriendInfoList = std::vector<FacebookFriendInfo>;

    template <typename TAspect>
    static void Send(TAspect& aspect, const FacebookFriend* target) {
        if (target) {
            aspect.SetupFriend(target->FacebookId, target->Info ? target->Info->Id() : 0);
        } else {
            aspect.SetupFriend(std::string(), 0);
        }
    }

    void Log(LogLevel level, std::string_view text) const;
    void GetFriendsPlayingThisGame(const std::string* after);
    void OnFriendsPage(const std::shared_ptr<FriendInfoList>& list, const FacebookGraphResult& result);
    void ResolveFacebookFriends();

    Framework::ChannelEvent changedEvent;
    LogLevel logLevel = LogLevel::Default;
    Mode mode = Mode::Empty;
    /// The pages of the load waiting for the server; null when none waits.
    std::shared_ptr<FriendInfoList> friendsInfo;
    std::int32_t matchingAttackFriendWeight = 0;
    std::int32_t matchingAttackRandomWeight = 1;
    std::int32_t matchingRaidFriendWeight = 0;
    std::int32_t matchingRaidRandomWeight = 1;
    Client::ServerClient& client;
    IUserInfoDirectory& userInfoManager;
    IFacebookGraph& facebook;
    /// Graph API answers after the list is gone do nothing.
    std::shared_ptr<FacebookFriends*> self;
};

}  // namespace Varko::Services
