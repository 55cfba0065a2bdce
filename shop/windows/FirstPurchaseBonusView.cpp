/*
 * Keeps a bonus by value and turns its factor into a whole percent for a label. SetBonusAspect
 * skips an equal bonus, and ShownPercent changes only with a redraw.
 */
#include "shop/windows/FirstPurchaseBonusView.h"

#include <cmath>
#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"

namespace Varko::Shop::View {

namespace {

// Two empty values are equal, and an empty one differs from a set one. Only the fields compared
// here can make a redraw happen.
bool SameBonus(const std::optional<Features::BonusInfo>& a, const std::optional<Features::BonusInfo>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->Type == b->Type && a->Factor == b->Factor && a->CustomStyle == b->CustomStyle &&
           a->DurationSec == b->DurationSec && a->Simple == b->Simple;
}

}  // namespace

void FirstPurchaseBonusView::SetBonusAspect(std::optional<Features::BonusInfo> value) {
    if (SameBonus(value, bonusAspect)) return;
    bonusAspect = std::move(value);
    InvalidateState();
}

std::int32_t FirstPurchaseBonusView::Percent(const std::optional<Features::BonusInfo>& bonus) {
    if (!bonus || !bonus->Simple) return 0;
    // Adding a half before floor rounds halves up for negative values too: 1.125 gives 13 and
    // 0.875 gives -12, where std::round would give -13.
    return static_cast<std::int32_t>(std::floor((bonus->Factor - 1.0F) * 100.0F + 0.5F));
}

void FirstPurchaseBonusView::OnUpdateState() {
    shownPercent = Percent(bonusAspect);
    if (Framework::TextFormatEntity* label = percentTextFormat.Get()) {
        label->SetFormatItem(Framework::TextFormatItem::FromRawText("percent", std::to_string(shownPercent)));
    }
}

}  // namespace Varko::Shop::View
