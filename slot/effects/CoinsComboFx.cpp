/*
 * Fills the chain badge's texts from a win, skipping a text that is absent.
 */
#include "slot/effects/CoinsComboFx.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/features/BanditWinInfo.h"

namespace Varko::FX::Bandit {

void CoinsComboFx::Init(const Varko::Bandit::BanditWinInfo& winInfo) {
    // The first symbol alone picks the wording, so the combination must not be empty.
    const bool bags = winInfo.combination.front() == BrisenKovald::Enums::BanditSlot::Bag;
    if (Framework::TextFormatEntity* count = comboCount.Get()) {
        count->SetFormatItem(Framework::TextFormatItem::FromTextId("text", bags ? textIdBags : textIdCoins));
    }
    if (Framework::TextFormatEntity* amount = comboAmount.Get()) {
        amount->SetFormatItem(Framework::TextFormatItem::FromNumber("count", winInfo.chainFactor, 4));
    }
    if (Framework::TextFormatEntity* count = comboCount.Get()) {
        // The index starts at 0 for a chain of two, so 0 shows 2 and 3 shows 5.
        count->SetFormatItem(Framework::TextFormatItem::FromNumber("count", winInfo.chainIndex + 2, 4));
    }
}

void CoinsComboFx::OnCloned(const Engine::CloneMap& map) {
    comboAmount = map.Map(comboAmount);
    comboCount = map.Map(comboCount);
}

}  // namespace Varko::FX::Bandit
