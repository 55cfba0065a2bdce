/*
 * Keeps one shared record per user id and fills it from server messages. GetUserInfo hands out an
 * empty record and queues a request; the reply comes back through HandleMessage to UpdateUserInfo,
 * which fills that same object and raises the id, so earlier holders see the new data. The own
 * record lives in myInfo, outside the map, and is chosen by comparing ids with myId.
 */
#include "widgets/users/UserInfoManager.h"

#include "core/client.pb.h"
#include "core/client/ServerClient.h"
#include "engine/Log.h"
#include "server/facade/ServerCommands.h"
#include "server/protocol/ClientSessionMessages.h"
#include "widgets/users/UserInfo.h"

namespace Varko::Framework::Users {

namespace MsgClient = com::brisenkovald::core::protocol::MsgClient;

UserInfoManager::UserInfoManager(Client::ServerClient& client) : client(client), myInfo(UserInfo::CreateMe()) {
    client.RegisterMessageHandler([this](const google::protobuf::Message& message) { HandleMessage(message); });
}

// Whoever read the own id through this directory reads 0 from now on.
UserInfoManager::~UserInfoManager() { myIdChanged.Invoke(); }

std::shared_ptr<UserInfo> UserInfoManager::GetUserInfo(std::int64_t userId) {
    if (userId == 0) return std::make_shared<UserInfo>(0);
    if (userId == myId) return myInfo;
    if (const auto found = userInfoMap.find(userId); found != userInfoMap.end()) return found->second;
    auto record = std::make_shared<UserInfo>(userId);
    // Stored before the request, so a second call for the same id finds this record and sends
    // nothing.
    userInfoMap.emplace(userId, record);
    RequestUserInfo(userId);
    return record;
}

void UserInfoManager::RequestUserInfo(std::int64_t userId) {
    Engine::Log::InfoF("[UserInfoManager] requesting #{0}", userId);
    client.PushCommand(BrisenKovald::Server::ServerCommand_SendMessage{std::make_shared<const MsgClient::RequestUserInfo>(
        BrisenKovald::Protocol::ClientSessionMessages::MakeRequestUserInfo(userId))});
}

void UserInfoManager::SetMyId(std::int64_t id) {
    if (id == 0) return;
    // The id is set before the event, so a listener that reads MyId gets the new value.
    myId = id;
    myInfo->UpdateId(id);
    RequestUserInfo(id);
    myIdChanged.Invoke();
}

void UserInfoManager::UpdateUserInfo(const google::protobuf::Message& message) {
    // The cast is unchecked: the caller must pass a MsgClient::UserInfo, as HandleMessage does
    // after its dynamic_cast.
    const auto& info = static_cast<const MsgClient::UserInfo&>(message);
    const std::int64_t userId = info.user_id();
    Engine::Log::InfoF("[UserInfoManager] updating #{0}", userId);
    std::shared_ptr<UserInfo> record;
    if (userId == myId) {
        record = myInfo;
    } else if (const auto found = userInfoMap.find(userId); found != userInfoMap.end()) {
        record = found->second;
    } else {
        record = std::make_shared<UserInfo>(userId);
        userInfoMap.emplace(userId, record);
    }
    // Filled before the event, so listeners that repaint at once read the new values.
    record->Update(info);
    changedEvent.Invoke(userId);
}

void UserInfoManager::HandleMessage(const google::protobuf::Message& message) {
    if (dynamic_cast<const MsgClient::UserInfo*>(&message) != nullptr) {
        UpdateUserInfo(message);
    } else if (const auto* reply = dynamic_cast<const MsgClient::LoginReply*>(&message); reply != nullptr && reply->id() != 0) {
        SetMyId(reply->id());
    }
}

void UserInfoManager::Clear() {
    userInfoMap.clear();
    myId = 0;
    myInfo = UserInfo::CreateMe();
    myIdChanged.Invoke();
}

}  // namespace Varko::Framework::Users
