#pragma once

#include <optional>
#include <string>

#include "core/client/AspectItemClassAttribute.h"
#include "slot/bonuses/BonusAspectBase.h"

namespace Varko::Bonuses {

/// The cheaper-lots bonus (item class `bonusLots`): the shop shows the named lot groups on its
/// energy and diamonds pages while it runs.
class BonusShopCostAspect final : public BonusAspectBase {
    VARKO_ASPECT_ITEM_CLASS(BonusShopCostAspect, bonusLots)

public:
    /// The descriptor's "energy"; none when absent.
    [[nodiscard]] std::optional<std::string> ReplaceEnergyGroup() const;
    /// The descriptor's "diamonds"; none when absent.
    [[nodiscard]] std::optional<std::string> ReplaceDiamondsGroup() const;
    [[nodiscard]] std::string ReplaceCoinsGroup() const { return {}; }
    [[nodiscard]] std::string ReplacePremiumGroup() const { return {}; }
};

}  // namespace Varko::Bonuses
