#pragma once

#include <cstdint>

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
    /// The factor in whole percent, truncated toward zero: `num2` / 10, taken from the integer so
    /// that 1010 reads 101 (the single-precision factor times 100 in double reads 100).
    [[nodiscard]] std::int64_t Percents() const;
};

}  // namespace Varko::Bonuses
