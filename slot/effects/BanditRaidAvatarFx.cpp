/*
 * Fills a raid line with its target's user widget, bank amount and reward multiplier, skipping
 * whichever part the template leaves unset.
 */
#include "slot/effects/BanditRaidAvatarFx.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/features/IUserView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "widgets/effects/RewardAndComboView.h"

namespace Varko::FX::Bandit {

void BanditRaidAvatarFx::Init(std::int64_t userId, std::int64_t bank, std::int32_t bet, std::int32_t chainBet) {
    if (Engine::GameObject* widget = userWidget.Get()) {
        // Looks the component up by interface, so any widget that can show a user fits; one
        // without it is left as it is.
        if (auto* user = widget->GetComponent<Features::IUserView>()) user->ShowUser(userId);
    }
    if (Framework::TextFormatEntity* text = labelBank.Get()) text->SetFormatItem(Framework::TextFormatItem::FromNumber("text", bank, 9));
    if (Effects::RewardAndComboView* view = rewardMultiplier.Get()) view->Init(bet, chainBet);
}

void BanditRaidAvatarFx::ChangeSorting(std::string_view layer) {
    if (Engine::Canvas* target = canvas.Get()) target->SetSortingLayerName(layer);
}

void BanditRaidAvatarFx::OnCloned(const Engine::CloneMap& map) {
    GameBehaviour::OnCloned(map);
    // Until mapped, these references lead into the source's hierarchy, and Init would write there.
    // A new reference needs its own line.
    userWidget = map.Map(userWidget);
    labelBank = map.Map(labelBank);
    rewardMultiplier = map.Map(rewardMultiplier);
    canvas = map.Map(canvas);
}

}  // namespace Varko::FX::Bandit
