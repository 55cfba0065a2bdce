/*
 * Opens the VIP offer from the profile's button. The click listener lives from enabling to
 * disabling, and each click asks `CanBuyVip` anew, so a button left visible while VIP runs only
 * writes a log line.
 */
#include "slot/vip/VipBuyButton.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "slot/vip/PremiumMode.h"
#include "slot/vip/VipPopUps.h"
#include "slot/vip/VipViewContext.h"

namespace Varko::Profiles::View {

void VipBuyButton::OnEnable() {
    if (Engine::Button* button = buyButton.Get()) {
        // Remembered apart from `buyButton`, so `OnDisable` removes the listener from the button
        // that got it even if the public reference has changed since.
        listened = button;
        clickId = button->OnClick().AddListener([this] { OnClick(); });
    }
}

void VipBuyButton::OnDisable() {
    if (Engine::Button* button = listened.Get()) button->OnClick().RemoveListener(clickId);
    listened = nullptr;
}

bool VipBuyButton::CanBuyVip() const {
    Bonuses::IVipViewContext* context = Bonuses::VipContextOrNull();
    Bonuses::PremiumMode* mode = context != nullptr ? context->PremiumModeOrNull() : nullptr;
    if (mode == nullptr) return false;
    if (context->TutorialActive() || context->IsHintActive("hintHidePremium") || mode->IsEnabled()) return false;
    return mode->FindShopLot() != nullptr;
}

void VipBuyButton::OnClick() {
    if (!CanBuyVip()) {
        Engine::Log::Info("[VipBuyButton] no VIP offer now (the VIP runs, or a tutorial or hint hides it)");
        return;
    }
    if (Bonuses::PremiumMode* mode = Bonuses::PremiumModeOrNull()) Bonuses::VipPopUps::ShowVipOffer(mode->PopUpFactory(), nullptr);
}

}  // namespace Varko::Profiles::View
