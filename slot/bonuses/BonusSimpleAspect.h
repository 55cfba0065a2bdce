#pragma once

#include "core/client/AspectItemClassAttribute.h"
#include "slot/bonuses/BonusAspectBase.h"

namespace Varko::Bonuses {

/// A factor bonus (item class `bonus`): slot coins, gold bars, scores, shop, challenge tokens,
/// extra reel symbols, multiple attacks.
class BonusSimpleAspect final : public BonusAspectBase {
    VARKO_ASPECT_ITEM_CLASS(BonusSimpleAspect, bonus)

public:
    /// The item's `num2` in thousandths: 1500 is 1.5.
    [[nodiscard]] float Factor() const;
};

}  // namespace Varko::Bonuses
