/*
 * Fills one row of the reward list, giving the item view a shared copy of the reward and the label
 * the formatted chance.
 */
#include "minigames/varkobox/VarkoBoxRewardInfoWidget.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::VarkoBox {

void VarkoBoxRewardInfoWidget::OnCloned(const Engine::CloneMap& map) {
    reward = map.Map(reward);
    probability = map.Map(probability);
}

std::string VarkoBoxRewardInfoWidget::FormatProbability(double value) {
    // NaN and infinity would otherwise be printed as words.
    if (!std::isfinite(value)) value = 0.0;
    // to_chars never reads the locale: the point stays a point under any culture.
    char buffer[64];
    // Rounds to two decimals, so 33.333 gives "33.33". A value too long for the buffer, such as
    // 1e100 with its 101 digits before the point, makes the conversion fail and yields "0.00".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0.00");
}

bool VarkoBoxRewardInfoWidget::Set(const VarkoBoxRewardInfo& info) {
    if (auto* view = reward.Get()) view->SetItemOrBonus(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(info.reward));
    if (auto* text = probability.Get()) {
        text->SetFormatItem(Framework::TextFormatItem::FromRawText("probability", FormatProbability(info.probability)));
    }
    return true;
}

}  // namespace Varko::VarkoBox
