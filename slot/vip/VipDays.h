#pragma once
// The length in days that the VIP windows show.

#include <cstdint>
#include <optional>

namespace Varko::Features {
class IShopLot;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bonuses {

class PremiumMode;

/// While VIP is on, its length; otherwise the length of the lot's first VIP bonus; in whole
/// days (86 400 s, rounded down). None when neither applies.
[[nodiscard]] std::optional<std::int64_t> VipDays(const PremiumMode& mode, const Features::IShopLot* lot);

/// Writes `VipDays` under "days" into the label (when there is a label and a value).
void FillVipDays(Framework::TextFormatEntity* label, const PremiumMode& mode, const Features::IShopLot* lot);

}  // namespace Varko::Bonuses
