/*
 * Turns a friend's aspect into the one state and reward the screen shows, and maps a tap in that
 * state to the matching request. `Action` raises the wait flag, which keeps `Collectable` false
 * until `UpdateState` clears it. Once the aspect is detached, the methods fall back to empty
 * values and a tap sends nothing.
 */
#include "minigames/pyramid/PyramidFriendInfo.h"

#include "minigames/pyramid/PyramidFriendAspect.h"

namespace Varko::Pyramid {

using BrisenKovald::Server::ItemOrBonus;

namespace {

// Built on `<` alone, so 64-bit stamps are ordered without the overflow or narrowing that a
// subtraction could bring.
template <typename T>
int Compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

PyramidFriendInfo::PyramidFriendInfo(PyramidFriendAspect* aspect) : aspect(aspect) {
    if (aspect != nullptr) {
        // Copied once, so both stay readable after `Detach`.
        userId = aspect->UserId();
        level = aspect->Level();
    }
    UpdateState();
}

void PyramidFriendInfo::UpdateState() {
    waitUpdate = false;
    if (aspect == nullptr) {
        state = PyramidFriendState::Idle;
        bonus = ItemOrBonus::EMPTY;
        return;
    }
    // Invite rewards win over a bonus: a friend with both shows as New with the first reward, and
    // the bonus appears only after an update without rewards.
    if (const auto& rewards = aspect->Rewards(); !rewards.empty()) {
        state = PyramidFriendState::New;
        bonus = rewards.front();
    } else if (aspect->Bonus().IsEmpty()) {
        state = aspect->Active() ? PyramidFriendState::Idle : PyramidFriendState::Inactive;
        bonus = ItemOrBonus::EMPTY;
    } else {
        state = PyramidFriendState::Bonus;
        bonus = ItemOrBonus(aspect->Bonus(), std::nullopt);
    }
}

void PyramidFriendInfo::Action() {
    if (aspect != nullptr) {
        switch (state) {
            case PyramidFriendState::Inactive: aspect->SlapFriend(); break;
            case PyramidFriendState::Bonus: aspect->CollectBonus(); break;
            case PyramidFriendState::New: aspect->ClaimInviteReward(); break;
            case PyramidFriendState::Idle: break;
        }
    }
    waitUpdate = true;
}

int PyramidFriendInfo::CompareTo(const PyramidFriendInfo& other) const {
    if (state != other.state) return Compare(static_cast<std::int32_t>(state), static_cast<std::int32_t>(other.state));
    // The order promised in the header runs from the greatest down: an empty reward returns 1 and
    // so precedes a set one, and of the counts 50 and 20 the 50 comes first.
    if (bonus.IsEmpty() != other.bonus.IsEmpty()) return bonus.IsEmpty() ? 1 : -1;
    if (bonus.IsBonus() != other.bonus.IsBonus()) return bonus.IsBonus() ? -1 : 1;
    if (bonus.ItemCount() != other.bonus.ItemCount()) return Compare(bonus.ItemCount(), other.bonus.ItemCount());
    return Compare(LastSeen(), other.LastSeen());
}

std::string PyramidFriendInfo::TimestampId() const { return aspect != nullptr ? aspect->TimestampId() : std::string(); }

bool PyramidFriendInfo::HasTimer() const { return LastSeen() > 0; }

bool PyramidFriendInfo::Collectable() const {
    return !waitUpdate && (state == PyramidFriendState::Bonus || state == PyramidFriendState::New);
}

std::int64_t PyramidFriendInfo::LastSeen() const { return aspect != nullptr ? aspect->LastSeen() : 0; }

}  // namespace Varko::Pyramid
