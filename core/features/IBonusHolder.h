#pragma once
// What features outside the slot machine read of the player's running timed bonuses.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "server/protocol/Enums.h"

namespace Varko::Features {

/// One running bonus as the features outside the slot machine see it.
struct BonusInfo {
    BrisenKovald::Enums::BonusType Type{};
    /// A factor bonus (the simple bonus): `Factor` is meaningful.
    bool Simple = false;
    float Factor = 1.0F;
    /// The descriptor text "style"; empty when absent.
    std::string CustomStyle;
    std::int32_t DurationSec = 0;
    /// A shop-cost bonus: the groups that take the place of the energy and the diamond lots.
    bool ShopCost = false;
    std::optional<std::string> ReplaceEnergyGroup;
    std::optional<std::string> ReplaceDiamondsGroup;
};

/// The composition root hands an implementation over the bonus registry (the shop holds it).
/// Main thread only.
class IBonusHolder {
public:
    virtual ~IBonusHolder() = default;
    /// A bonus of the type runs now.
    [[nodiscard]] virtual bool HasBonus(BrisenKovald::Enums::BonusType type) const = 0;
    /// The first running bonus of the type (in the order the bonuses were added), or none.
    [[nodiscard]] virtual std::optional<BonusInfo> TryGetOneBonus(BrisenKovald::Enums::BonusType /*type*/) const {
        return std::nullopt;
    }
    /// Every running bonus of the type, in that order.
    [[nodiscard]] virtual std::vector<BonusInfo> TryGetBonuses(BrisenKovald::Enums::BonusType /*type*/) const {
        return {};
    }

    /// Raised with the bonus type after a bonus was added to or removed from the registry.
    Engine::Event<BrisenKovald::Enums::BonusType> EvAdded;
    Engine::Event<BrisenKovald::Enums::BonusType> EvRemoved;
};

}  // namespace Varko::Features
