#pragma once
// The directory of players' public data by user id, and its change channel.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "core/timers/ChannelEvent.h"
#include "core/timers/IChannel.h"
#include "engine/Event.h"

namespace google::protobuf {
class Message;
}
namespace Varko::Client {
class ServerClient;
}

namespace Varko::Framework::Users {

class UserInfo;

/// Holds the player's own record and the record of every other player some screen asked about.
/// A record is handed out at once, empty, and filled when the server's `UserInfo` arrives; each
/// unknown id is requested once for the whole run (there is no retry and no expiry). The channel
/// (`ChannelId::UserInfoManager`) raises the user id of every record just updated.
///
/// Made once by the game context (row 24); the constructor registers one message handler (the
/// server's `UserInfo` and the log-in reply). A restart calls `Clear`. Main thread only.
class UserInfoManager final : public IChannel {
public:
    explicit UserInfoManager(Client::ServerClient& client);
    ~UserInfoManager() override;
    UserInfoManager(const UserInfoManager&) = delete;
    UserInfoManager& operator=(const UserInfoManager&) = delete;

    /// The player's own record (its id is 0 until the log-in reply).
    [[nodiscard]] const std::shared_ptr<UserInfo>& MyInfo() const { return myInfo; }
    [[nodiscard]] std::int64_t MyId() const { return myId; }
    /// Raised after the own id may have changed (set, cleared, or the directory ending), so a
    /// watcher of `MyId` need not ask it every frame.
    [[nodiscard]] Engine::Event<>& MyIdChanged() { return myIdChanged; }

    /// Never null. 0: a new empty record, not kept, nothing requested; the own id: the own
    /// record; a kept id: its record; otherwise a new record is kept and requested.
    [[nodiscard]] std::shared_ptr<UserInfo> GetUserInfo(std::int64_t userId);
    /// Queues a `RequestUserInfo` for the id; it leaves at the end of the frame.
    void RequestUserInfo(std::int64_t userId);
    /// Nothing for 0; otherwise the own id, and the own record is requested.
    void SetMyId(std::int64_t id);
    /// Fills the record of the message's user (kept even when nobody asked), then raises the
    /// channel with its id.
    void UpdateUserInfo(const google::protobuf::Message& message);
    void HandleMessage(const google::protobuf::Message& message);
    /// On restart: no records, own id 0, a new own record (holders of the old one keep a record
    /// that is no longer updated).
    void Clear();

    /// Number of records kept (the own one not counted).
    [[nodiscard]] std::size_t Count() const { return userInfoMap.size(); }

    // IChannel
    [[nodiscard]] ChannelEvent& changed() override { return changedEvent; }

private:
    ChannelEvent changedEvent;
    Engine::Event<> myIdChanged;
    Client::ServerClient& client;
    std::unordered_map<std::int64_t, std::shared_ptr<UserInfo>> userInfoMap;
    std::shared_ptr<UserInfo> myInfo;
    std::int64_t myId = 0;
};

}  // namespace Varko::Framework::Users
