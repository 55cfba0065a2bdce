/*
 * Switches a set of scene objects on while VIP can be bought and off otherwise. Enabling
 * subscribes to the mode's `EvChanged` and applies the state at once; each later change runs
 * `UpdateState`, which asks `CanBuyVip` and sets every target alike.
 */
#include "slot/vip/VipActivator.h"

#include "engine/scene/GameObject.h"
#include "slot/vip/PremiumMode.h"
#include "slot/vip/VipViewContext.h"

namespace Varko::Util::UI {

bool VipActivator::CanBuyVip() {
    Bonuses::IVipViewContext* context = Bonuses::VipContextOrNull();
    Bonuses::PremiumMode* mode = context != nullptr ? context->PremiumModeOrNull() : nullptr;
    if (mode == nullptr) return false;
    // The context needs no check of its own here: a non-null mode came from it.
    return !context->TutorialActive() && !context->IsHintActive("hintHidePremium") && !mode->IsEnabled() &&
           mode->FindShopLot() != nullptr;
}

void VipActivator::OnCloned(const Engine::CloneMap& map) {
    for (auto& target : targets) target = map.Map(target);
}

void VipActivator::OnEnable() {
    if ((subscribed = Bonuses::PremiumModeOrNull()) != nullptr) {
        changedId = subscribed->EvChanged.Subscribe([this] { UpdateState(); });
    }
    UpdateState();
}

void VipActivator::OnDisable() {
    // The stored pointer is only compared until it proves to be the current mode, as a replaced
    // one may be gone.
    if (subscribed != nullptr && subscribed == Bonuses::PremiumModeOrNull()) subscribed->EvChanged.Unsubscribe(changedId);
    subscribed = nullptr;
}

void VipActivator::UpdateState() {
    const bool active = CanBuyVip();
    for (const auto& ref : targets) {
        if (Engine::GameObject* target = ref.Get()) target->SetActive(active);
    }
}

}  // namespace Varko::Util::UI
