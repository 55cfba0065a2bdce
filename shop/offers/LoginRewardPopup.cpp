/*
 * Shows the claimable link reward and collects it. `Show` stores the reward and the collect
 * function, and `OnUpdateState` passes the reward to the list view. Enabling and disabling the
 * component bracket a block on the HUD bars, and each disabling also raises the hide event through
 * which the `hideAction` given to `Show` runs.
 */
#include "shop/offers/LoginRewardPopup.h"

#include "assets/config/GameConfig.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/IShopViewContext.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/packs/ItemOrBonusFixedListView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Offers {

namespace Inventory = Framework::Inventory;

LoginRewardPopup::LoginRewardPopup(const LoginRewardPopup& other)
    : StateComponent(other), windowView(other.windowView), rewardView(other.rewardView) {}

void LoginRewardPopup::OnCloned(const Engine::CloneMap& map) {
    windowView = map.Map(windowView);
    rewardView = map.Map(rewardView);
}

LoginRewardPopup* LoginRewardPopup::Show(Core::PopUpFactory& factory, std::vector<BrisenKovald::Server::ItemOrBonus> reward,
                                         std::function<void()> hideAction, std::function<void()> collectFunc) {
    Core::PopUpFactory::LogShow("ShowLoginReward");
    Engine::GameObject& object =
        Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->LoginRewardPopup));
    auto& popup = Core::PopUpFactory::Require<LoginRewardPopup>(object);
    popup.SetReward(std::move(reward));
    popup.SetCollectFunc(std::move(collectFunc));
    // The popup is its own key, so a later subscription under the same key would replace this
    // action.
    if (hideAction) popup.HidePopupEvent().Subscribe(&popup, [action = std::move(hideAction)](LoginRewardPopup&) { action(); });
    return &popup;
}

void LoginRewardPopup::SetReward(std::vector<BrisenKovald::Server::ItemOrBonus> value) {
    reward = std::move(value);
    InvalidateState();
}

void LoginRewardPopup::SetCollectFunc(std::function<void()> value) {
    collectFunc = std::move(value);
    InvalidateState();
}

void LoginRewardPopup::OnEnable() {
    StateComponent::OnEnable();
    // `barsBlocked` records that this window holds a block, so enabling it again adds no second
    // one. Without an effect system the flag stays false and `OnDisable` releases nothing.
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull(); effects != nullptr && !barsBlocked) {
        effects->BlockBars();
        barsBlocked = true;
    }
}

void LoginRewardPopup::OnDisable() {
    StateComponent::OnDisable();
    if (barsBlocked) {
        barsBlocked = false;
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
    }
    // Raised after the bars are released, so handlers run when this window's block is already
    // gone.
    hidePopupEvent.Invoke(*this);
}

void LoginRewardPopup::OnUpdateState() {
    if (Inventory::ItemOrBonusFixedListView* view = rewardView.Get()) view->SetPack(Inventory::ItemOrBonusPackView::MakePack(reward));
}

void LoginRewardPopup::Collect() {
    if (collectFunc) collectFunc();
    // The window may already be hiding, for instance after a second press; hiding is then not
    // started again.
    if (Core::WindowBaseView* window = windowView.Get(); window != nullptr && !window->Hiding()) window->HideAndDestroy();
}

void LoginRewardPopup::CollectReward(std::int32_t viewIndex) {
    Inventory::ItemOrBonusFixedListView* list = rewardView.Get();
    // With three views shown, indices 0 to 2 pass; -1 and 3 return without a delivery.
    if (list == nullptr || viewIndex < 0 || static_cast<std::size_t>(viewIndex) >= list->ItemOrBonusViews().size()) return;
    Shop::IShopViewContext* context = Shop::InstalledShopContextOrNull();
    // `deliveryPopup` is the member kept between calls, so that successive items can share one
    // carrier.
    Inventory::ItemOrBonusDeliveryPopup::DeliverViewToHud(deliveryPopup, context != nullptr ? context->PopUpFactoryOrNull() : nullptr,
                                                          list->ItemOrBonusViews()[static_cast<std::size_t>(viewIndex)].Get());
}

}  // namespace Varko::Offers
