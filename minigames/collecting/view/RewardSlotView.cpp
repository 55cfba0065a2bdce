/*
 * Extends the item view with a glow and a counter that animates towards a multiplied amount.
 */
#include "minigames/collecting/view/RewardSlotView.h"

#include <memory>

#include "engine/render/ParticleSystem.h"
#include "minigames/collecting/view/CollectEffects.h"
#include "server/items/ItemOrBonus.h"
#include "widgets/packs/ItemOrBonusCounterView.h"

namespace Varko::Collecting::View {

RewardSlotView::RewardSlotView(const RewardSlotView& other)
    : ItemOrBonusView(other), glowEffect(other.glowEffect), counterView(other.counterView) {}

void RewardSlotView::OnCloned(const Engine::CloneMap& map) {
    ItemOrBonusView::OnCloned(map);
    glowEffect = map.Map(glowEffect);
    counterView = map.Map(counterView);
}

// The factor applies to the item held by the base view, which is not replaced here, so factors do
// not pile up: with 5 shown, factor 3 targets 15 and a later factor 2 targets 10, not 30. Bonuses
// and empty slots are left alone.
void RewardSlotView::ShowFactor(std::int32_t factor) {
    auto* counter = counterView.Get();
    const auto& shown = ItemOrBonus();
    if (counter == nullptr || shown == nullptr || shown->IsBonus() || !shown->Item()) return;
    counter->SetTarget(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(shown->Item()->WithFactor(factor), std::nullopt));
}

void RewardSlotView::StartGlow() { CollectEffects::Play(glowEffect); }
void RewardSlotView::StopGlow() { CollectEffects::Stop(glowEffect); }

}  // namespace Varko::Collecting::View
