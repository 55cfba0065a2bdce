#pragma once
// The pyramid screen's model of one friend: its state, the reward it shows and the tap's action.

#include <cstdint>
#include <string>

#include "server/items/ItemOrBonus.h"

namespace Varko::Pyramid {

class PyramidFriendAspect;

enum class PyramidFriendState : std::int32_t {
    Idle = 0,
    Inactive = 1,
    Bonus = 2,
    New = 3,
};

/// Made by the screen for each friend it lists; lives as long as the screen. The state changes
/// only through `UpdateState` (after each update of the friend) and `Action` (a tap).
class PyramidFriendInfo final {
public:
    /// Takes the user id and the level from the aspect and runs `UpdateState`.
    explicit PyramidFriendInfo(PyramidFriendAspect* aspect);

    /// New with an invite reward (showing the first), Idle or Inactive without a bonus, else
    /// Bonus; clears `WaitUpdate`.
    void UpdateState();
    /// Inactive slaps, Bonus collects, New claims, Idle sends nothing; always sets `WaitUpdate`.
    void Action();
    /// The lists' order: by state, then an empty reward before a set one, then a reward without a
    /// timed bonus before one with it, then the greater count, then the later last-seen stamp.
    /// Negative, 0 or positive as this one is smaller, equal or greater.
    [[nodiscard]] int CompareTo(const PyramidFriendInfo& other) const;

    [[nodiscard]] std::int64_t UserId() const { return userId; }
    [[nodiscard]] std::int32_t Level() const { return level; }
    [[nodiscard]] PyramidFriendAspect* Aspect() const { return aspect; }
    [[nodiscard]] PyramidFriendState State() const { return state; }
    [[nodiscard]] const BrisenKovald::Server::ItemOrBonus& Bonus() const { return bonus; }
    /// An action was sent and no update has come yet.
    [[nodiscard]] bool WaitUpdate() const { return waitUpdate; }
    /// The friend's last-seen stamp name; empty without an aspect.
    [[nodiscard]] std::string TimestampId() const;
    /// The friend has a last-seen stamp.
    [[nodiscard]] bool HasTimer() const;
    /// Not waiting, and a bonus or an invite reward to take.
    [[nodiscard]] bool Collectable() const;
    /// Forgets the aspect once its friend is removed (the aspect goes with its item).
    void Detach() { aspect = nullptr; }

private:
    [[nodiscard]] std::int64_t LastSeen() const;

    std::int64_t userId = 0;
    std::int32_t level = 0;
    PyramidFriendAspect* aspect = nullptr;
    PyramidFriendState state = PyramidFriendState::Idle;
    BrisenKovald::Server::ItemOrBonus bonus = BrisenKovald::Server::ItemOrBonus::EMPTY;
    bool waitUpdate = false;
};

}  // namespace Varko::Pyramid
