#pragma once
// What the shop reads of the player's running timed bonuses.

#include "server/protocol/Enums.h"

namespace Varko::Shop {

/// The composition root hands the shop an implementation over the bonus registry.
class IBonusHolder {
public:
    virtual ~IBonusHolder() = default;
    /// A bonus of the type runs now.
    [[nodiscard]] virtual bool HasBonus(BrisenKovald::Enums::BonusType type) const = 0;
};

}  // namespace Varko::Shop
