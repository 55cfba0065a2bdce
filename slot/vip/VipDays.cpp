/*
 * Works out the length in days that the VIP windows show and writes it into a label.
 */
#include "slot/vip/VipDays.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/features/IShopCatalog.h"
#include "slot/vip/PremiumMode.h"

namespace Varko::Bonuses {

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

}  // namespace

std::optional<std::int64_t> VipDays(const PremiumMode& mode, const Features::IShopLot* lot) {
    // A running item wins over the lot. The integer division drops the part day: 604 800 s gives
    // 7, 90 000 s gives 1.
    if (mode.IsEnabled()) return mode.DurationSec() / kSecondsPerDay;
    if (lot == nullptr) return std::nullopt;
    for (const auto& bonus : lot->Bonuses()) {
        if (bonus.Type() == BrisenKovald::Enums::BonusType::Premium) return std::int64_t{bonus.Duration()} / kSecondsPerDay;
    }
    return std::nullopt;
}

void FillVipDays(Framework::TextFormatEntity* label, const PremiumMode& mode, const Features::IShopLot* lot) {
    if (label == nullptr) return;
    const std::optional<std::int64_t> days = VipDays(mode, lot);
    // With no value the label keeps what it showed before instead of getting a 0.
    if (days) label->SetFormatItem(Framework::TextFormatItem::FromNumber("days", *days, 0));
}

}  // namespace Varko::Bonuses
