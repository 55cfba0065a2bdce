/*
 * Fills the short VIP buy window each time it is enabled, and blocks the HUD bars for as long as
 * it stays enabled. Mode and lot are looked up again on each enable and each purchase click, so
 * neither is held between them.
 */
#include "slot/vip/VipWindowBuy.h"

#include "assets/text/TextFormatEntity.h"
#include "core/features/IShop.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "slot/vip/PremiumMode.h"
#include "slot/vip/VipDays.h"
#include "slot/vip/VipViewContext.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Bonuses {

VipWindowBuy::VipWindowBuy(const VipWindowBuy& other)
    : WindowBaseView(other), priceLabel(other.priceLabel), totalTimeLabel(other.totalTimeLabel) {}

// The copy constructor leaves both labels pointing at the source window's objects; mapping them
// here redirects them to the clone's own, so that a clone does not write into its template.
void VipWindowBuy::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    priceLabel = map.Map(priceLabel);
    totalTimeLabel = map.Map(totalTimeLabel);
}

void VipWindowBuy::OnEnable() {
    WindowBaseView::OnEnable();
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        Engine::Log::Info("[VipWindowBuy] [OnEnable] BlockBars");
        effects->BlockBars();
    }
    PremiumMode* mode = PremiumModeOrNull();
    const Features::IShopLot* lot = mode != nullptr ? mode->FindShopLot() : nullptr;
    if (lot == nullptr) {
        Engine::Log::Error("[VipWindowBuy] [OnEnable] No shop lot");
        if (priceLabel.Get() != nullptr) Engine::Object::Destroy(&GetGameObject());
    } else if (Engine::TextLabel* price = priceLabel.Get()) {
        price->SetText(lot->InAppPriceString());
    }
    // This is also reached without a lot, so `FillVipDays` may be given null for it.
    if (mode != nullptr) FillVipDays(totalTimeLabel.Get(), *mode, lot);
}

// Mirrors `OnEnable` in reverse: the bars are released before the base class is disabled.
void VipWindowBuy::OnDisable() {
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        Engine::Log::Info("[VipWindowBuy] [OnDisable] UnblockBars");
        effects->UnblockBars();
    }
    WindowBaseView::OnDisable();
}

void VipWindowBuy::BuyClick() {
    PremiumMode* mode = PremiumModeOrNull();
    if (mode == nullptr) return;
    if (const Features::IShopLot* lot = mode->FindShopLot()) mode->Shop().BuyInApp(*lot, nullptr);
}

}  // namespace Varko::Bonuses
