#pragma once
// What the navigation reads of the attack and the raid: the location each one is about.

#include <cstdint>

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

/// The raid controller's target location (`ActionRaid.LocationId`). Main thread only.
class IActionRaid {
public:
    virtual ~IActionRaid() = default;
    /// The id of the location under raid.
    [[nodiscard]] virtual std::int32_t LocationId() const = 0;

protected:
    IActionRaid() = default;
    IActionRaid(const IActionRaid&) = default;
    IActionRaid& operator=(const IActionRaid&) = default;
};

}  // namespace Varko::Features
