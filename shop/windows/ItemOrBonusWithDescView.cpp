/*
 * Extends the inherited item-or-bonus redraw with a description label. A redraw goes through the
 * base view first, then picks one of three cases from the entry on show (bonus, item, or neither)
 * and passes the label its placeholder values. Text ids are built from the enum's name in lower
 * case, so translations are found by key.
 */
#include "shop/windows/ItemOrBonusWithDescView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "server/items/ItemOrBonus.h"
#include "server/protocol/Enums.h"
#include "widgets/WidgetContext.h"

namespace Varko::Shop::View {

namespace {

// Takes its argument by value and rewrites that copy in place. The `unsigned char` parameter
// matters: `std::tolower` is undefined for negative values, which a plain `char` above 127 may
// hold.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void ItemOrBonusWithDescView::OnCloned(const Engine::CloneMap& map) {
    ItemOrBonusView::OnCloned(map);
    descriptionText = map.Map(descriptionText);
}

void ItemOrBonusWithDescView::OnUpdateState() {
    ItemOrBonusView::OnUpdateState();
    Framework::TextFormatEntity* label = descriptionText.Get();
    // The label is optional; without one the base redraw still stands.
    if (label == nullptr) return;
    using Framework::TextFormatItem;
    const auto& shown = ItemOrBonus();
    if (shown && shown->IsBonus()) {
        const BrisenKovald::Server::BonusDesc& bonus = *shown->Bonus();
        // For a factor of 1.255, "percents" gets 125, since the fraction is cut and not rounded.
        // The duration is multiplied by 1000 before formatting, so 90 becomes 90000, widened to 64
        // bits first so that the product cannot overflow 32 bits.
        label->SetFormatItems({
            TextFormatItem::FromTextId("text", "ui.bonuses." + Lower(BrisenKovald::Enums::ToString(bonus.Type()))),
            TextFormatItem::FromRawText("factor", Framework::Widgets::FormatNumber(bonus.Factor())),
            TextFormatItem::FromRawText(
                "percents", Framework::Widgets::FormatNumber(static_cast<std::int64_t>(std::trunc(bonus.Factor() * 100)), 0)),
            TextFormatItem::FromRawText(
                "duration", Framework::Widgets::FormatDDdHHhMMm(static_cast<std::int64_t>(bonus.Duration()) * 1000, 1)),
        });
    } else if (shown && shown->IsItem()) {
        label->SetFormatItem(TextFormatItem::FromTextId("text", "ui.items." + Lower(BrisenKovald::Enums::ToString(shown->ItemType()))));
    } else {
        label->SetFormatItem(TextFormatItem::FromTextId("text", ""));
    }
}

}  // namespace Varko::Shop::View
