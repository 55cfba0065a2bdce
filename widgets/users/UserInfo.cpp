/*
 * Copies a server message into a player's record and then notifies its listeners. The plain fields
 * are overwritten by each update, while the extra values come as keyed variants read through the
 * bounds-checked getters.
 */
#include "widgets/users/UserInfo.h"

#include "common/shared.pb.h"
#include "core/client.pb.h"

namespace Varko::Framework::Users {

std::shared_ptr<UserInfo> UserInfo::CreateMe() {
    auto me = std::make_shared<UserInfo>();
    me->isMe = true;
    return me;
}

bool UserInfo::GetVariantBool(const Variant& variant, int index) {
    return index >= 0 && index < variant.flag_size() ? variant.flag(index) : false;
}

std::int32_t UserInfo::GetVariantInt(const Variant& variant, int index) {
    return index >= 0 && index < variant.num_size() ? variant.num(index) : 0;
}

std::string UserInfo::GetVariantString(const Variant& variant, int index) {
    return index >= 0 && index < variant.str_size() ? variant.str(index) : std::string();
}

void UserInfo::Update(const Message& message) {
    id = message.user_id();
    name = message.name();
    avatar = message.avatar();
    joinTime = message.create_time();
    referrerUser = message.referrer_user();
    // Recomputed on each update, so a later message with user id 0 makes a record unavailable
    // again unless it is the own one.
    available = message.user_id() != 0 || isMe;
    // Unknown keys are ignored. A known key with an empty list resets its field to false or 0,
    // unlike a missing key, which leaves the field alone.
    for (const Variant& variant : message.additional()) {
        const std::string& key = variant.id();
        if (key == "anonymous") {
            anonymous = GetVariantBool(variant, 0);
        } else if (key == "level") {
            level = GetVariantInt(variant, 0);
        } else if (key == "currentLocationId") {
            currentLocationId = GetVariantInt(variant, 0);
        } else if (key == "premium") {
            premium = GetVariantBool(variant, 0);
        }
    }
    // Handlers run after the fields are set, so they see the complete new record. Permanent
    // handlers come first, then the two one-shot events.
    changed.Invoke(*this);
    if (!changedOneShot.Empty()) {
        changedOneShot.Invoke(*this);
        changedOneShot.Clear();
    }
    if (!avatarChangedOneShot.Empty()) {
        avatarChangedOneShot.Invoke();
        avatarChangedOneShot.Clear();
    }
}

}  // namespace Varko::Framework::Users
