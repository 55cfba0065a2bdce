/*
 * Fills and refreshes a window that shows either the running VIP or the one for sale. `Start`
 * makes the first fill; after that `EvChanged` repeats the whole of it through `ValidateVipState`,
 * while a catalogue update redoes just the price. `IsEnabled` picks the feature set and whether a
 * fill writes the price or the timer. The subscriptions and the block on the bars last from
 * `OnEnable` to `OnDisable`. References may be empty, so the same class also serves a window
 * without a price or a buy button.
 */
#include "slot/vip/VipOfferWindow.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "assets/text/TimerFormat.h"
#include "core/features/IShop.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"
#include "slot/vip/PremiumMode.h"
#include "slot/vip/VipDays.h"
#include "slot/vip/VipViewContext.h"

namespace Varko::Bonuses {

namespace {

constexpr const char* kHideCollectAll = "hideCollectAll";

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

// Leaves `vipActive`, the subscription pointers and their ids at their defaults: a copy that took
// the pointers and ids over would unsubscribe the original's handlers when disabled. A new
// reference field has to be added both here and in `OnCloned`.
VipOfferWindow::VipOfferWindow(const VipOfferWindow& other)
    : WindowBaseView(other),
      EnergyNum(other.EnergyNum),
      EnergyTime(other.EnergyTime),
      ShieldsNum(other.ShieldsNum),
      ActionAd(other.ActionAd),
      CollectAll(other.CollectAll),
      titles(other.titles),
      buttonBuy(other.buttonBuy),
      timerTextFormat(other.timerTextFormat),
      priceLabel(other.priceLabel),
      totalTimeLabel(other.totalTimeLabel),
      energyBase(other.energyBase),
      energyWill(other.energyWill),
      shieldsWill4(other.shieldsWill4),
      shieldsWill5(other.shieldsWill5),
      shieldsWas3(other.shieldsWas3),
      shieldsWas4(other.shieldsWas4),
      shieldsWas5(other.shieldsWas5) {}

void VipOfferWindow::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    // The copied references still name the source's objects; mapping turns them to those of the
    // clone.
    for (Engine::Ref<Engine::GameObject>* ref : {&EnergyNum, &EnergyTime, &ShieldsNum, &ActionAd, &CollectAll, &buttonBuy,
                                                  &shieldsWill4, &shieldsWill5, &shieldsWas3, &shieldsWas4, &shieldsWas5}) {
        *ref = map.Map(*ref);
    }
    for (auto& title : titles) title = map.Map(title);
    timerTextFormat = map.Map(timerTextFormat);
    priceLabel = map.Map(priceLabel);
    totalTimeLabel = map.Map(totalTimeLabel);
    energyBase = map.Map(energyBase);
    energyWill = map.Map(energyWill);
}

void VipOfferWindow::OnEnable() {
    WindowBaseView::OnEnable();
    if (PremiumMode* mode = PremiumModeOrNull()) {
        subscribed = mode;
        changedId = mode->EvChanged.Subscribe([this] { ValidateVipState(); });
        catalogEvent = &mode->Shop().CatalogUpdateEvent();
        catalogId = catalogEvent->Subscribe([this] { UpdatePrice(); });
    }
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        Engine::Log::Info("[VipOfferWindow] [OnEnable] BlockBars");
        effects->BlockBars();
    }
}

void VipOfferWindow::OnDisable() {
    // Both events are reached through the mode, so neither is touched unless the subscribed mode
    // is still the current one. The pointers are cleared either way.
    if (subscribed != nullptr && subscribed == PremiumModeOrNull()) {
        subscribed->EvChanged.Unsubscribe(changedId);
        if (catalogEvent != nullptr) catalogEvent->Unsubscribe(catalogId);
    }
    subscribed = nullptr;
    catalogEvent = nullptr;
    // Stands outside the mode check, like its counterpart in `OnEnable`, so bars blocked while
    // there was no mode are released too.
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        Engine::Log::Info("[VipOfferWindow] [OnDisable] UnblockBars");
        effects->UnblockBars();
    }
    WindowBaseView::OnDisable();
}

void VipOfferWindow::Start() {
    WindowBaseView::Start();
    ValidateVipState();
}

bool VipOfferWindow::CheckFeature(std::int32_t mask) const {
    const PremiumMode* mode = PremiumModeOrNull();
    // Without a mode every feature line is hidden.
    if (mode == nullptr) return false;
    return mode->IsEnabled() ? mode->CheckCurrent(mask) : mode->CheckNext(mask);
}

void VipOfferWindow::ValidateVipState() {
    const auto line = [this](const Engine::Ref<Engine::GameObject>& object, PremiumFeature feature, bool extra = true) {
        SetActive(object, extra && CheckFeature(static_cast<std::int32_t>(feature)));
    };
    IVipViewContext* context = VipContextOrNull();
    line(EnergyNum, PremiumFeature::EnergyNum);
    line(EnergyTime, PremiumFeature::EnergyTime);
    line(ShieldsNum, PremiumFeature::ShieldsNum);
    line(ActionAd, PremiumFeature::ActionAd);
    line(CollectAll, PremiumFeature::CollectAll, context == nullptr || !context->IsHintActive(kHideCollectAll));

    int number = 0;
    // Has to follow the switching of the lines, since only titles active in the hierarchy are
    // counted: with the EnergyTime line hidden, EnergyNum gets 1 and ShieldsNum gets 2.
    for (const auto& ref : titles) {
        Framework::TextFormatEntity* title = ref.Get();
        if (title == nullptr || !title->GetGameObject().ActiveInHierarchy()) continue;
        title->SetFormatItem(Framework::TextFormatItem::FromRawText("num", std::to_string(++number)));
    }
    FillData();
}

void VipOfferWindow::FillData() {
    PremiumMode* mode = PremiumModeOrNull();
    if (mode == nullptr) return;
    IVipViewContext* context = VipContextOrNull();
    if (Engine::TextLabel* label = energyWill.Get()) label->SetText(std::to_string(mode->FeatureValue(PremiumFeature::EnergyNum)));
    if (Engine::TextLabel* label = energyBase.Get()) label->SetText(std::to_string(context ? context->EnergyBaseMaxNum() : 0));
    const std::int32_t shields = mode->FeatureValue(PremiumFeature::ShieldsNum);
    // A feature that is not configured reads 0 and shows neither of these two; 4 shows the first,
    // 5 or more the second. With a base of 3 and a value of 5 the line shows `shieldsWas3` and
    // `shieldsWill5`.
    SetActive(shieldsWill4, shields == 4);
    SetActive(shieldsWill5, shields > 4);
    const std::int32_t shieldsBase = context ? context->ShieldsBaseMaxNum() : 0;
    SetActive(shieldsWas3, shieldsBase == 3);
    SetActive(shieldsWas4, shieldsBase == 4);
    SetActive(shieldsWas5, shieldsBase > 4);

    const bool enabled = mode->IsEnabled();
    const Features::IShopLot* lot = mode->FindShopLot();
    if (!enabled && lot != nullptr) {
        if (Framework::TextFormatEntity* price = priceLabel.Get()) {
            price->SetFormatItem(Framework::TextFormatItem::FromRawText("price", lot->InAppPriceString()));
        }
    }
    if (enabled) {
        if (Framework::TextFormatEntity* timer = timerTextFormat.Get()) {
            timer->SetFormatItem(Framework::TextFormatItem::FromTimer("timer", mode->TimerId(), Util::TimerFormat::DDHHMMSS));
        }
    }
    vipActive.Invoke(enabled);
    FillVipDays(totalTimeLabel.Get(), *mode, lot);
}

void VipOfferWindow::UpdatePrice() {
    PremiumMode* mode = PremiumModeOrNull();
    Framework::TextFormatEntity* price = priceLabel.Get();
    if (mode == nullptr || price == nullptr) return;
    // Without a lot the label keeps the last price written.
    if (const Features::IShopLot* lot = mode->FindShopLot()) {
        price->SetFormatItem(Framework::TextFormatItem::FromRawText("price", lot->InAppPriceString()));
    }
}

void VipOfferWindow::BuyClick() {
    if (PremiumMode* mode = PremiumModeOrNull()) {
        if (const Features::IShopLot* lot = mode->FindShopLot()) {
            mode->Shop().BuyInAppWithCascade(*lot, nullptr, nullptr, true, 1.0);
        }
    }
    // The window closes with OK whether or not a lot was found; the outcome of the purchase is not
    // looked at here.
    SetCloseStatus(Core::DialogCompleteState::OK);
    if (!Hiding()) HideAndDestroy();
}

}  // namespace Varko::Bonuses
