#pragma once

#include <cstdint>

#include "core/client/AspectItemClassAttribute.h"
#include "slot/bonuses/BonusAspectBase.h"

namespace Varko::Bonuses {

/// The VIP item (item class `premium`); its actor is the VIP mode, not the bonus holder.
class BonusPremiumAspect final : public BonusAspectBase {
    VARKO_ASPECT_ITEM_CLASS(BonusPremiumAspect, premium)

public:
    /// The item's `num2`: a mask of `PremiumFeature` bits.
    [[nodiscard]] std::int32_t Features() const;
};

}  // namespace Varko::Bonuses
