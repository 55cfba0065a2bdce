#pragma once
// The public data of one player, filled from the server's `UserInfo` message.

#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "services/friends/IUserInfoDirectory.h"
#include "widgets/avatars/IAvatarImages.h"

namespace com::brisenkovald::core::protocol::MsgClient {
class UserInfo;
}
namespace com::brisenkovald::core::protocol::MsgShared {
class Variant;
}

namespace Varko::Framework::Users {

/// One player's record. Handed out at once, empty, and filled when the server answers; views
/// never wait for it. A new record has an empty name and avatar, every number 0 and every flag
/// false. Extra values that a message does not carry keep their previous values.
///
/// It is also what the friends list and the avatar preloader read of a user (`IUserInfo`,
/// `IAvatarUser`). Main thread only.
class UserInfo final : public Services::IUserInfo, public Util::IAvatarUser {
public:
    using Message = com::brisenkovald::core::protocol::MsgClient::UserInfo;
    using Variant = com::brisenkovald::core::protocol::MsgShared::Variant;

    UserInfo() = default;
    explicit UserInfo(std::int64_t id) : id(id) {}
    UserInfo(const UserInfo&) = delete;
    UserInfo& operator=(const UserInfo&) = delete;

    /// A new record with `IsMe` set.
    [[nodiscard]] static std::shared_ptr<UserInfo> CreateMe();

    /// Sets the id only.
    void UpdateId(std::int64_t value) { id = value; }
    /// Fills the record from the server's message, then raises `changed` and, once, the
    /// one-shot handlers.
    void Update(const Message& message);

    /// The element at `index` of the variant's list; false, 0 or "" outside the list.
    [[nodiscard]] static bool GetVariantBool(const Variant& variant, int index);
    [[nodiscard]] static std::int32_t GetVariantInt(const Variant& variant, int index);
    [[nodiscard]] static std::string GetVariantString(const Variant& variant, int index);

    /// Filled by an update whose user id is not 0 (the own record by any update).
    [[nodiscard]] bool Available() const override { return available; }
    [[nodiscard]] bool Anonymous() const { return anonymous; }
    [[nodiscard]] std::int32_t CurrentLocationId() const { return currentLocationId; }
    /// The user's VIP state.
    [[nodiscard]] bool Premium() const { return premium; }
    [[nodiscard]] std::int64_t Id() const override { return id; }
    [[nodiscard]] std::string Name() const override { return name; }
    [[nodiscard]] std::string Avatar() const override { return avatar; }
    /// The server's `create_time` of the user.
    [[nodiscard]] std::int64_t JoinTime() const { return joinTime; }
    [[nodiscard]] std::int32_t Level() const { return level; }
    [[nodiscard]] bool IsMe() const { return isMe; }
    [[nodiscard]] std::int64_t ReferrerUser() const { return referrerUser; }

    /// Raised after every update with the record.
    Engine::Event<UserInfo&> changed;
    /// Raised once, after the next update, then emptied: a handler added while it is raised is
    /// dropped with the others and never runs.
    Engine::Event<UserInfo&> changedOneShot;

    /// The one-shot notification without the record (avatars).
    [[nodiscard]] Engine::Event<>& ChangedOneShot() override { return avatarChangedOneShot; }

private:
    bool available = false;
    bool anonymous = false;
    std::int32_t currentLocationId = 0;
    bool premium = false;
    std::int64_t id = 0;
    std::string name;
    std::string avatar;
    std::int64_t joinTime = 0;
    std::int32_t level = 0;
    bool isMe = false;
    std::int64_t referrerUser = 0;
    Engine::Event<> avatarChangedOneShot;
};

}  // namespace Varko::Framework::Users
