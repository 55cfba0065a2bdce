/*
 * Keeps the energy view in step with the player through two routes: SyncIfAllowed copies the
 * model's values when neither the hub nor a running count forbids it, and the counter handlers
 * animate the view in between. Awake finds the player and the hub, OnEnable subscribes and syncs,
 * and OnDisable undoes the subscriptions. A sync that was refused is tried again on the hub's
 * unblock or when the view's count completes.
 */
#include "hud/bars/BanditEnergyBar.h"

#include "engine/Log.h"
#include "hud/HudViewContext.h"
#include "hud/bars/EnergyBarView.h"
#include "progression/player/PlayerData.h"
#include "widgets/WidgetContext.h"

namespace Varko::Hud {

void BanditEnergyBar::Awake() {
    if (IHudViewContext* context = HudContextOrNull()) playerData = context->PlayerOrNull();
    // The hub has to be set before OnEnable, since BarSync::Subscribe does nothing without one.
    bars.SetEffects(Framework::Widgets::EffectSystemOrNull());
    currentEnergyMax = 0;
}

void BanditEnergyBar::OnEnable() {
    bars.Subscribe([this] { SyncIfAllowed(); },
                   [this](BarSync::ItemType type, std::int64_t delta, float time) { OnAnimateCounter(type, delta, time); });
    if (playerData != nullptr) {
        energyId = playerData->energyChanged.Subscribe([this](std::int32_t) { OnEnergyChanged(); });
        regenerationId = playerData->evEnegyAddedByTimeout.Subscribe([this](std::int32_t added) { OnEnergyAddedByTimeout(added); });
    }
    if (Bandit::EnergyBarView* energy = view.Get()) {
        // The listener holds a Ref instead of a bare `this`, so a completion that arrives after
        // the bar is gone does nothing.
        animCompleteId = energy->evAnimComplete.AddListener([self = Engine::Ref<BanditEnergyBar>(this)] {
            if (BanditEnergyBar* bar = self.Get()) bar->SyncIfAllowed();
        });
    }
    SyncIfAllowed();
}

void BanditEnergyBar::OnDisable() {
    bars.Unsubscribe();
    if (playerData != nullptr) {
        if (energyId != 0) playerData->energyChanged.Unsubscribe(energyId);
        if (regenerationId != 0) playerData->evEnegyAddedByTimeout.Unsubscribe(regenerationId);
    }
    energyId = 0;
    regenerationId = 0;
    if (Bandit::EnergyBarView* energy = view.Get()) energy->evAnimComplete.RemoveListener(animCompleteId);
    animCompleteId = 0;
    SyncIfAllowed();
}

void BanditEnergyBar::OnDestroy() { bars.Unsubscribe(); }

bool BanditEnergyBar::SyncAllowed() const {
    const Bandit::EnergyBarView* energy = view.Get();
    return energy != nullptr && bars.Allowed(energy->IsAnimating());
}

void BanditEnergyBar::SyncIfAllowed() {
    if (playerData == nullptr || !SyncAllowed()) return;
    const int energy = playerData->Energy();
    const int max = playerData->EnergyMax();
    // Both values must match to skip the update; a change of the maximum alone still repaints.
    if (energy == currentEnergyCount && max == currentEnergyMax) return;
    Bandit::EnergyBarView* energyView = view.Get();
    energyView->SetTotalCount(max);
    energyView->SetCount(energy);
    currentEnergyCount = energy;
    currentEnergyMax = max;
    Engine::Log::InfoF("BanditEnergyBar SyncIfAllowed   SetCount{0}  SetTotalCount {1}", energy, max);
}

void BanditEnergyBar::OnEnergyChanged() {
    Bandit::EnergyBarView* energy = view.Get();
    // A new maximum goes to the view at once, even during a count or a block; only the energy
    // count waits. If the maximum goes from 20 to 25 mid-count, the total becomes 25 now and the
    // count follows at a later sync.
    if (playerData != nullptr && energy != nullptr && playerData->EnergyMax() != currentEnergyMax) {
        currentEnergyMax = playerData->EnergyMax();
        energy->SetTotalCount(currentEnergyMax);
    }
    SyncIfAllowed();
}

void BanditEnergyBar::OnAnimateCounter(BarSync::ItemType type, std::int64_t delta, float animTime) {
    if (type != BarSync::ItemType::energy) return;
    Bandit::EnergyBarView* energy = view.Get();
    if (energy == nullptr) return;
    // The target builds on the view's own NewCount, not on the player's energy: NewCount 10 and
    // delta 3 give 13.
    const std::int64_t target = energy->NewCount() + delta;
    energy->AnimateCount(target, animTime);
    Engine::Log::InfoF("BanditEnergyBar OnAnimateCounter   animTime{0}  AnimateCount to {1}+{2}", animTime, target, delta);
}

void BanditEnergyBar::OnEnergyAddedByTimeout(std::int32_t added) {
    if (Bandit::EnergyBarView* energy = view.Get()) energy->ForceAnimate(added);
}

}  // namespace Varko::Hud

