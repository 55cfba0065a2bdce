#pragma once
// What the revenge window reads of the attack: its random target.

#include <cstdint>

namespace Varko::Features {

/// The attack item's random target (`ActionAttack.FriendTarget`, `RandomTargetId`,
/// `SelectRandomTarget`). Main thread only.
class IRandomAttackTarget {
public:
    virtual ~IRandomAttackTarget() = default;
    /// The attack item's flag; false while there is no attack item.
    [[nodiscard]] virtual bool FriendTarget() const = 0;
    [[nodiscard]] virtual std::int64_t RandomTargetId() const = 0;
    /// Asks the server for the random target; nothing without an attack item.
    virtual void SelectRandomTarget() = 0;

protected:
    IRandomAttackTarget() = default;
    IRandomAttackTarget(const IRandomAttackTarget&) = default;
    IRandomAttackTarget& operator=(const IRandomAttackTarget&) = default;
};

}  // namespace Varko::Features
