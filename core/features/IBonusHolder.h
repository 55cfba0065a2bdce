#pragma once
// What features outside the slot machine read of the player's running timed bonuses.

#include "server/protocol/Enums.h"

namespace Varko::Features {

/// The composition root hands an implementation over the bonus registry (the shop holds it).
class IBonusHolder {
public:
    virtual ~IBonusHolder() = default;
    /// A bonus of the type runs now.
    [[nodiscard]] virtual bool HasBonus(BrisenKovald::Enums::BonusType type) const = 0;
};

}  // namespace Varko::Features
