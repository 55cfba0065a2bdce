/*
 * Loads the player's Facebook friends, has the game server resolve their social ids to user ids,
 * and draws weighted matchmaking targets from the result. Initialize starts a load, OnFriendsPage
 * gathers the pages and requests further ones, ResolveFacebookFriends sends the collected ids, and
 * HandleMessage fills Friends from the server's reply. The list in friendsInfo ties these steps
 * together: it holds the pending friends, and its pointer identifies the load, so late pages of an
 * older load can be told apart. mode goes from Empty through Receiving to Ready and returns to
 * Empty on a failed request or page. The weights for the draws arrive separately with the client
 * configuration.
 */
#include "services/friends/FacebookFriends.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/client/MessageCast.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/json/Json.h"
#include "game/social.pb.h"
#include "server/facade/ServerCommands.h"
#include "server/protocol/SocialIds.h"
#include "services/friends/IFacebookGraph.h"

namespace Varko::Services {

namespace MsgSocial = com::brisenkovald::game::protocol::MsgSocial;

namespace {

// Empty text counts as blank too, since the search then finds nothing.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

}  // namespace

FacebookFriends::FacebookFriends(Client::ServerClient& client, IUserInfoDirectory& userInfoManager,
                                 IFacebookGraph& facebook)
    : client(client),
      userInfoManager(userInfoManager),
      facebook(facebook),
      self(std::make_shared<FacebookFriends*>(this)) {
    // The handlers capture a weak pointer to self instead of this. The object owns the strong
    // reference, so once it is destroyed lock() gives null and a handler still registered does
    // nothing.
    std::weak_ptr<FacebookFriends*> weak = self;
    client.RegisterMessageHandler([weak](const google::protobuf::Message& message) {
        if (const auto alive = weak.lock()) (*alive)->HandleMessage(message);
    });
    client.RegisterClientConfigHandler([weak](const std::shared_ptr<const Client::ClientConfig>& config) {
        if (const auto alive = weak.lock()) (*alive)->HandleClientConfig(config);
    });
}

FacebookFriends::~FacebookFriends() = default;

void FacebookFriends::Log(LogLevel level, std::string_view text) const {
    // A text passes when its level is not above the configured one. Blank texts are dropped here,
    // so callers can pass an error or link field without testing it first.
    if (IsBlank(text) || static_cast<int>(logLevel) < static_cast<int>(level)) return;
    Engine::Log::Info("[FacebookFriends] " + std::string(text));
}

void FacebookFriends::Initialize(bool forceReload, LogLevel level) {
    // Stored before the log-in check, so the new level applies even when the call goes no further.
    logLevel = level;
    if (!facebook.IsLoggedIn()) {
        Log(LogLevel::Full, "FB not logged");
        return;
    }
    // A load that is running or finished is left alone unless a reload is forced. A failure sets
    // the mode back to Empty, so the next plain call tries again.
    if (mode != Mode::Empty && !forceReload) return;
    // Listeners hear about the clearing only if there was something to clear; a first load raises
    // no event here.
    if (!Friends.empty()) {
        Friends.clear();
        changedEvent.Invoke(0);
    }
    // A new list rather than a cleared one: requests of an earlier load still hold the old
    // pointer, and OnFriendsPage recognises their pages by it. Clearing the shared list would let
    // old pages mix into the new load.
    friendsInfo = std::make_shared<FriendInfoList>();
    // Set before the request, because a request that throws puts the mode back to Empty; setting
    // it afterwards would leave the load marked as running.
    mode = Mode::Receiving;
    GetFriendsPlayingThisGame(nullptr);
}

void FacebookFriends::GetFriendsPlayingThisGame(const std::string* after) {
    Log(LogLevel::Default, "Request friends");
    std::map<std::string, std::string> parameters;
    // Null asks for the first page. Otherwise the cursor is copied into the parameters at once, so
    // the caller's string is not needed after this call.
    if (after) parameters["after"] = *after;
    parameters["debug"] = logLevel == LogLevel::Full ? "all" : "warning";
    std::weak_ptr<FacebookFriends*> weak = self;
    try {
        // The callback carries its own reference to the list of this load, which is compared with
        // the current friendsInfo when the page arrives.
        facebook.Get("/me/friends", parameters, [weak, list = friendsInfo](const FacebookGraphResult& result) {
            if (const auto alive = weak.lock()) (*alive)->OnFriendsPage(list, result);
        });
    } catch (const std::exception&) {
        Engine::Log::Error("[FacebookFriends] [GetFriendsPlayingThisGame] exception");
        mode = Mode::Empty;
    }
}

void FacebookFriends::OnFriendsPage(const std::shared_ptr<FriendInfoList>& list, const FacebookGraphResult& result) {
    if (!list || list != friendsInfo) return;  // a newer load started
    Log(LogLevel::Full, result.Error);
    FaceBookFriendsReply reply;
    try {
        const Engine::Json::Value json = Engine::Json::Parse(result.RawResult);
        // Valid JSON can still be an array or a bare value. Throwing here sends that case down the
        // same path as a parse error.
        if (!json.is_object()) throw Engine::JsonParseException("the reply is not an object");
        ReadJson(json, reply);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[FacebookFriends] [GetFriendsPlayingThisGame] Parse error: ") + e.what() +
                           "\n" + result.RawResult);
        mode = Mode::Empty;
        return;
    }
    for (const auto& message : reply.debug.messages) {
        Log(LogLevel::Full, message.type + ": " + message.message);
        Log(LogLevel::Full, message.link);
    }
    // An error record with code 0 does not count as a failure, and the page is processed normally.
    if (reply.error && reply.error->code != 0) {
        Engine::Log::ErrorF("[FacebookFriends] [GetFriendsPlayingThisGame] {0} #{1}\n{2} ", reply.error->type,
                            reply.error->code, reply.error->message);
        mode = Mode::Empty;
        return;
    }
    // A reply is outside input: the load keeps at most MAX_FRIENDS, and stops paging there.
    const std::size_t room = MAX_FRIENDS - std::min(MAX_FRIENDS, friendsInfo->size());
    // With a limit of 100 and 90 friends held, a page of 25 has room for 10, so only its first 10
    // are kept. The min in the line above keeps the unsigned subtraction from wrapping around.
    const std::size_t taken = std::min(room, reply.data.size());
    friendsInfo->insert(friendsInfo->end(), reply.data.begin(),
                        reply.data.begin() + static_cast<std::ptrdiff_t>(taken));
    Log(LogLevel::Default, Engine::Format("Received {0} friends", reply.data.size()));
    for (std::size_t i = 0; i < taken; ++i) {
        Log(LogLevel::Full, "Friend " + reply.data[i].id + " @ '" + reply.data[i].name + "'");
    }
    const bool full = friendsInfo->size() >= MAX_FRIENDS;
    // Another page is requested only when the reply has both a next link and a cursor and the list
    // still has room. The link only signals that more exists; the cursor is what is sent.
    if (!reply.paging.next.empty() && !reply.paging.cursors.after.empty() && !full) {
        Log(LogLevel::Full, "Has next friends");
        GetFriendsPlayingThisGame(&reply.paging.cursors.after);
        return;
    }
    // After the warning the code goes on to resolve the friends collected so far; reaching the
    // limit is not a failure.
    if (full && !reply.paging.next.empty()) {
        Engine::Log::WarningF("[FacebookFriends] [GetFriendsPlayingThisGame] Stopped paging at {0} friends",
                              MAX_FRIENDS);
    }
    ResolveFacebookFriends();
}

void FacebookFriends::ResolveFacebookFriends() {
    // With nobody to resolve, the server is not asked and the load ends here.
    if (!friendsInfo || friendsInfo->empty()) {
        Log(LogLevel::Default, "No friends to resolve. Become Ready.");
        friendsInfo.reset();  // no load waits for the server
        mode = Mode::Ready;
        return;
    }
    Log(LogLevel::Default, Engine::Format("Request resolve {0} friends", friendsInfo->size()));
    auto request = std::make_shared<MsgSocial::ResolveSocialIdRequest>();
    // Ids go out in list order. HandleMessage rebuilds the same sequence from friendsInfo, which
    // stays in place until the reply arrives.
    for (const auto& info : *friendsInfo) request->add_social_id(info.id);
    client.PushCommand(BrisenKovald::Server::ServerCommand_SendMessage{std::move(request)});
}

void FacebookFriends::HandleMessage(const google::protobuf::Message& message) {
    std::unique_ptr<MsgSocial::ResolveSocialIdReply> holder;
    const auto* reply = Client::AsMessage<MsgSocial::ResolveSocialIdReply>(message, holder);
    // Other message types end here, and so does a resolve reply that no load waits for, such as a
    // second one after friendsInfo was released.
    if (!reply || !friendsInfo) return;
    Log(LogLevel::Default, Engine::Format("ResolveSocialIdReply for {0} friends", reply->social_id_size()));

    std::vector<std::string> requested;
    std::unordered_map<std::string, std::string> names;  // the first name a page gave an id
    requested.reserve(friendsInfo->size());
    for (const auto& info : *friendsInfo) {
        requested.push_back(info.id);
        names.emplace(info.id, info.name);
    }
    std::unordered_set<std::string> known;
    // Starting from the friends already present keeps a Facebook id from entering the list twice;
    // insert below reports false for a known id.
    for (const auto& present : Friends) known.insert(present.FacebookId);
    // In request order; a social id the reply lists twice keeps its first user id.
    for (const auto& [socialId, userId] : BrisenKovald::Protocol::SocialIds::Resolve(requested, *reply)) {
        if (!known.insert(socialId).second) continue;
        const std::string& name = names[socialId];
        Friends.push_back(FacebookFriend{name, socialId, userInfoManager.GetUserInfo(userId)});
        Log(LogLevel::Full, Engine::Format("{0} @ '{1}' => [{2}]", socialId, name, userId));
    }
    // The load is closed before the event is raised, so listeners see Ready and the full list. A
    // listener that forces a reload creates a new friendsInfo, which a reset after the event would
    // destroy.
    friendsInfo.reset();
    mode = Mode::Ready;
    changedEvent.Invoke(0);
}

void FacebookFriends::HandleClientConfig(const std::shared_ptr<const Client::ClientConfig>& config) {
    if (!config) return;
    // A negative specific weight means "use the general one", while 0 is a real weight: specific
    // -1 with general 5 gives 5, and specific 0 gives 0.
    const auto pick = [](std::int32_t specific, std::int32_t general) { return specific >= 0 ? specific : general; };
    matchingAttackRandomWeight = pick(config->matchingAttackRandomWeight, config->matchingRandomWeight);
    matchingAttackFriendWeight = pick(config->matchingAttackFriendWeight, config->matchingFriendWeight);
    matchingRaidRandomWeight = pick(config->matchingRaidRandomWeight, config->matchingRandomWeight);
    matchingRaidFriendWeight = pick(config->matchingRaidFriendWeight, config->matchingFriendWeight);
}

// Draws first whether to take a friend at all, then which one. With random weight 10 and five
// friends of weight 4, the bound is 10 + 5 * 4 = 30; r runs from 0 to 29, and 11 to 29 select a
// friend. Null means no friend was drawn. The result points into Friends, so it must not be kept
// across a change of that list.
const FacebookFriend* FacebookFriends::PickTargetOrNull(std::int32_t randomWeight, std::int32_t friendWeight,
                                                         std::string_view kind) {
    if (Friends.empty()) return nullptr;
    // In 64 bits: weights come from the server and a large list must not overflow the sum.
    const std::int64_t bound = static_cast<std::int64_t>(randomWeight) +
                               static_cast<std::int64_t>(Friends.size()) * static_cast<std::int64_t>(friendWeight);
    // Fits the sum to the int range of the generator: 100000 friends of weight 100000 make
    // 10000000000, which is cut to 2147483647, and a negative sum becomes 0. The later test uses
    // the unclamped bound, so a sum of 0 or less never yields a friend.
    const auto clampedBound = static_cast<int>(std::clamp<std::int64_t>(bound, 0, std::numeric_limits<int>::max()));
    const int r = Engine::Random::Range(0, clampedBound);  // 0 when the bound is 0
    // A friend only when r is strictly above the random weight: r equal to it is still the random
    // side, so with one friend and both weights 1 the friend is never drawn. With no weight at all
    // (bound 0, r 0) there is no friends' share.
    if (r <= randomWeight || r >= bound) return nullptr;
    // The second draw gives each friend the same chance, whatever r was. Its upper end is
    // exclusive, which keeps the index inside the list.
    const FacebookFriend& target = Friends[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(std::min<std::size_t>(Friends.size(), std::numeric_limits<int>::max()))))];
    // A friend may have no user info; the 0 and the empty name stand in for it in the log line
    // only, and the friend is still returned.
    const std::int64_t userId = target.Info ? target.Info->Id() : 0;
    const std::string userName = target.Info ? target.Info->Name() : std::string();
    Log(LogLevel::Default, Engine::Format("Setup next friend {0} target: {1} @ '{2}' aka [{3}] '{4}'", kind,
                                          target.FacebookId, target.FacebookName, userId, userName));
    return &target;
}

}  // namespace Varko::Services
