#pragma once
// What the navigation reads of the attack and the raid: the location each one is about.

#include <cstdint>

#include "engine/Event.h"

namespace Varko::Features {

/// The attack controller's target location (`ActionAttack.LocationId`). Main thread only.
class IActionAttack {
public:
    virtual ~IActionAttack() = default;
    /// The id of the location under attack.
    [[nodiscard]] virtual std::int32_t LocationId() const = 0;

protected:
    IActionAttack() = default;
    IActionAttack(const IActionAttack&) = default;
    IActionAttack& operator=(const IActionAttack&) = default;
};

/// The raid controller's target (`ActionRaid`): its location, the target user and bank. The
/// defaults answer as without a raid item (no target, bank 0, never updated). Main thread only.
class IActionRaid {
public:
    virtual ~IActionRaid() = default;
    /// The id of the location under raid.
    [[nodiscard]] virtual std::int32_t LocationId() const = 0;
    /// Whether the raid has a target (`TargetOrNull` is set).
    [[nodiscard]] virtual bool HasTarget() const { return false; }
    /// The target's user id; 0 without a raid item.
    [[nodiscard]] virtual std::int64_t TargetId() const { return 0; }
    /// The amount of the target's bank; 0 without a raid item.
    [[nodiscard]] virtual std::int64_t Bank() const { return 0; }
    /// Raised at the end of each raid item update.
    [[nodiscard]] virtual Engine::Event<>& UpdatedEvent() {
        static Engine::Event<> never;
        return never;
    }

protected:
    IActionRaid() = default;
    IActionRaid(const IActionRaid&) = default;
    IActionRaid& operator=(const IActionRaid&) = default;
};

}  // namespace Varko::Features
