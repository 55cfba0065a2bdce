/*
 * Fills and runs a window that offers several ways to get one resource. Show creates it from the
 * configured template and sets the resource; OnExpose then subscribes to the sources that can
 * change the offers and hooks up the buttons. Those sources only invalidate the state, and
 * OnUpdateState works out everything visible again from the current contexts. The button handlers
 * start their action and close the window, while OnDispose undoes what OnExpose attached.
 */
#include "shop/offers/ResourceOfferPopup.h"

#include "assets/config/GameConfig.h"
#include "core/counters/Counters.h"
#include "core/features/IShuffleController.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/social/FacebookSdk.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/windows/WindowBaseView.h"
#include "services/ads/AdvRewardActors.h"
#include "services/ads/RewardedVideo.h"
#include "shop/IShopViewContext.h"
#include "shop/catalog/ShopCatalog.h"
#include "shop/catalog/ShopController.h"
#include "shop/offers/IOfferViewContext.h"
#include "shop/offers/ResourceOfferIconView.h"
#include "shop/windows/ShopLotPriceView.h"
#include "shop/windows/ShopLotViewBase.h"
#include "shop/windows/ShopPopupFactory.h"
#include "widgets/ads/AdsViewContext.h"
#include "widgets/items/ItemUnitView.h"

namespace Varko::Offers {

namespace {

using Resource = BrisenKovald::Enums::ItemType;

constexpr const char* NO_ADS_HINT = "noAds";

/// The advert offer of the resource (coins or energy), or null.
Ads::IAdvReward* AdvRewardOrNull(Resource type) {
    // Diamonds have no advert offer, so they end in null, which hides the advert button and makes
    // its handler return early.
    Ads::IAdsViewContext* ads = Ads::AdsContextOrNull();
    if (ads == nullptr) return nullptr;
    if (type == Resource::coins) return ads->AdvCoinsOrNull();
    if (type == Resource::energy) return ads->AdvEnergyOrNull();
    return nullptr;
}

Core::Counters* CountersOrNull() {
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    return context != nullptr ? context->CountersOrNull() : nullptr;
}

void ShowItem(Framework::Inventory::ItemUnitView* view, std::int64_t count, Resource type) {
    if (view == nullptr) return;
    view->SetItemCount(count);
    view->SetItemType(type);
}

Features::IShuffleController* ShuffleOrNull() {
    Shop::IShopViewContext* context = Shop::InstalledShopContextOrNull();
    return context != nullptr ? context->ShopShuffleOrNull() : nullptr;
}

void SetVisible(Engine::Button* button, bool visible) {
    if (button != nullptr) button->GetGameObject().SetActive(visible);
}

}  // namespace

// The bindings and subscriptions are left out on purpose of ownership: they belong to the source's
// listeners, and a clone attaches its own in OnExpose.
ResourceOfferPopup::ResourceOfferPopup(const ResourceOfferPopup& other)
    : StateComponent(other),
      windowView(other.windowView),
      adButton(other.adButton),
      loginButton(other.loginButton),
      shopButton(other.shopButton),
      shuffleButton(other.shuffleButton),
      adItemView(other.adItemView),
      loginItemView(other.loginItemView),
      shopLotPriceView(other.shopLotPriceView),
      shopBadgeObject(other.shopBadgeObject),
      iconView(other.iconView),
      itemType(other.itemType) {}

// The copy constructor took over the source's references, and each goes through the clone map
// here. A new scene reference needs a line in both places, or the clone would keep pointing at the
// source's object.
void ResourceOfferPopup::OnCloned(const Engine::CloneMap& map) {
    windowView = map.Map(windowView);
    adButton = map.Map(adButton);
    loginButton = map.Map(loginButton);
    shopButton = map.Map(shopButton);
    shuffleButton = map.Map(shuffleButton);
    adItemView = map.Map(adItemView);
    loginItemView = map.Map(loginItemView);
    shopLotPriceView = map.Map(shopLotPriceView);
    shopBadgeObject = map.Map(shopBadgeObject);
    iconView = map.Map(iconView);
}

Core::WindowBaseView* ResourceOfferPopup::Show(Core::PopUpFactory& factory, Resource itemType) {
    Core::PopUpFactory::LogShow("ShowNoEnergyPopup");
    Engine::GameObject& object =
        Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->NoEnergyPopup));
    auto& popup = Core::PopUpFactory::Require<ResourceOfferPopup>(object);
    // The setter invalidates only when the type differs from the one copied from the template;
    // OnExpose invalidates in either case.
    popup.SetItemType(itemType);
    Core::PopUpFactory::SendOfferShowed("LayerSelect_" + BrisenKovald::Enums::ToString(itemType));
    return object.GetComponentInChildren<Core::WindowBaseView>(true);
}

void ResourceOfferPopup::SetItemType(Resource value) {
    if (value == itemType) return;
    itemType = value;
    InvalidateState();
}

std::string ResourceOfferPopup::GetGroupId() const {
    const Shop::ShopController* shop = Shop::View::ShopLotViewBase::ShopOrNull();
    if (shop == nullptr) return {};
    switch (itemType) {
        case Resource::coins: return shop->CoinsGroupId;
        case Resource::energy: return shop->EnergyGroupId;
        case Resource::diamonds: return shop->DiamondGroupId;
        default: return {};
    }
}

Shop::Catalog::ShopLotPtr ResourceOfferPopup::GetShopLotOrNull() const {
    const Shop::ShopController* shop = Shop::View::ShopLotViewBase::ShopOrNull();
    if (shop == nullptr) return nullptr;
    const Shop::Catalog::ShopCatalog::LotList* lots = shop->Catalog().GetGroupOrNull(GetGroupId(), std::nullopt);
    // A missing group and an empty one both give null, so front() is never called on an empty
    // list.
    return lots != nullptr && !lots->empty() ? lots->front() : nullptr;
}

ResourceOfferPopup::ShopPageType ResourceOfferPopup::GetShopPageType() const {
    switch (itemType) {
        case Resource::coins: return ShopPageType::Coins;
        case Resource::energy: return ShopPageType::Energy;
        case Resource::diamonds: return ShopPageType::Diamonds;
        default: return ShopPageType::LastOpen;
    }
}

void ResourceOfferPopup::OnExpose() {
    StateComponent::OnExpose();
    if (Ads::IAdsViewContext* ads = Ads::AdsContextOrNull()) {
        // Both adverts are watched whichever resource is set, because the type may change while
        // the window is exposed. The redraw picks the one that applies.
        for (Ads::IAdvReward* reward : {ads->AdvCoinsOrNull(), ads->AdvEnergyOrNull()}) {
            if (reward != nullptr) subscriptions.Add(reward->EvUpdated, [this] { InvalidateState(); });
        }
        if (Engine::Event<const std::string&>* hints = ads->HintChangedOrNull()) {
            subscriptions.Add(*hints, [this](const std::string& key) {
                // Other hints do not affect what this window shows, so they cause no redraw.
                if (key == NO_ADS_HINT) InvalidateState();
            });
        }
    }
    if (Features::IShuffleController* shuffle = ShuffleOrNull()) {
        subscriptions.Add(shuffle->EvAvailabilityChanged, [this] { InvalidateState(); });
    }
    Bind(boundAd, adButton.Get(), &ResourceOfferPopup::OnAdButton);
    Bind(boundLogin, loginButton.Get(), &ResourceOfferPopup::OnLoginButton);
    Bind(boundShop, shopButton.Get(), &ResourceOfferPopup::OnShopButton);
    Bind(boundShuffle, shuffleButton.Get(), &ResourceOfferPopup::OnShuffleButton);
    // Sources may have changed before these subscriptions existed, so one redraw is requested
    // regardless.
    InvalidateState();
}

void ResourceOfferPopup::OnDispose() {
    StateComponent::OnDispose();
    subscriptions.Clear();
    // The click listeners capture this popup, so they are removed here rather than left on the
    // buttons after disposal.
    for (Binding* binding : {&boundAd, &boundLogin, &boundShop, &boundShuffle}) Unbind(*binding);
}

void ResourceOfferPopup::Bind(Binding& binding, Engine::Button* button, void (ResourceOfferPopup::*handler)()) {
    // A missing button leaves the binding in its default state, and Unbind then finds no button to
    // detach from.
    if (button == nullptr) return;
    binding.button = button;
    binding.id = button->OnClick().AddListener([this, handler] { (this->*handler)(); });
}

void ResourceOfferPopup::Unbind(Binding& binding) {
    // The stored id removes just this popup's listener and leaves others on the button alone.
    // Resetting the record afterwards makes a repeated Unbind do nothing.
    if (Engine::Button* button = binding.button.Get()) button->OnClick().RemoveListener(binding.id);
    binding = {};
}

void ResourceOfferPopup::OnUpdateState() {
    Ads::IAdsViewContext* ads = Ads::AdsContextOrNull();
    const Ads::IAdvReward* advert = AdvRewardOrNull(itemType);
    const bool noAds = ads != nullptr && ads->IsHintActive(NO_ADS_HINT);
    // Without an ads context the advert is null as well, so the button is hidden even though noAds
    // is false in that case.
    SetVisible(adButton.Get(), advert != nullptr && !noAds && advert->Active());
    // The item view is filled even while its button is hidden; without an advert the count is 0.
    ShowItem(adItemView.Get(), advert != nullptr ? advert->Count() : 0, itemType);

    IOfferViewContext* offers = InstalledOfferContextOrNull();
    std::optional<BrisenKovald::Server::ItemOrBonus> linkItem;
    if (const auto linkReward = offers != nullptr ? offers->LinkRewardOrNull() : std::nullopt) {
        // The first plain item of this resource wins. For coins, a reward of a bonus, 50 coins and
        // 20 coins shows 50, as bonuses are skipped and amounts are not added up.
        for (const auto& entry : *linkReward) {
            if (!entry.IsBonus() && entry.ItemType() == itemType) {
                linkItem = entry;
                break;
            }
        }
    }
    SetVisible(loginButton.Get(), linkItem.has_value() && !Platform::FacebookSdk::Instance().IsLoggedIn());
    ShowItem(loginItemView.Get(), linkItem ? linkItem->ItemCount() : 0, itemType);

    const Shop::Catalog::ShopLotPtr lot = GetShopLotOrNull();
    // A null lot is passed on too, so the price view is told when there is nothing to sell.
    if (Shop::View::ShopLotPriceView* price = shopLotPriceView.Get()) price->SetShopLot(lot);
    const Features::IShuffleController* shuffle = ShuffleOrNull();
    SetVisible(shuffleButton.Get(), shuffle != nullptr && shuffle->IsFeatureAvailable());
    if (Engine::GameObject* badge = shopBadgeObject.Get()) badge->SetActive(itemType != Resource::coins && lot != nullptr);
    if (ResourceOfferIconView* icon = iconView.Get()) {
        icon->SetItemType(itemType);
        // The setter ignores an unchanged type, so the icon is invalidated explicitly to follow
        // each redraw of the window.
        icon->InvalidateState();
    }
}

bool ResourceOfferPopup::TakeAndClose() {
    Core::WindowBaseView* window = windowView.Get();
    if (window == nullptr) return false;
    // The status is set before hiding begins, so it already reads OK while the window closes. A
    // window that is already hiding is not hidden a second time, yet the result is still true.
    window->SetCloseStatus(Core::DialogCompleteState::OK);
    if (!window->Hiding()) window->HideAndDestroy();
    return true;
}

void ResourceOfferPopup::OnAdButton() {
    Core::WindowBaseView* window = windowView.Get();
    Ads::IAdsViewContext* ads = Ads::AdsContextOrNull();
    Ads::IAdvReward* advert = AdvRewardOrNull(itemType);
    Core::Counters* counters = CountersOrNull();
    Ads::RewardedVideo* video = ads != nullptr ? ads->RewardedVideoOrNull() : nullptr;
    // Every collaborator is checked before anything changes, so a press that cannot start a video
    // leaves the window open and its close status untouched.
    if (window == nullptr || advert == nullptr || counters == nullptr || video == nullptr) return;
    // Energy can stand for every type but coins here, since AdvRewardOrNull gave null for the rest
    // and the handler has already returned.
    const auto placement = itemType == Resource::coins ? Ads::RewardVideoPlacement::AdvCoins : Ads::RewardVideoPlacement::AdvEnergy;
    // Taken at the press, before the advert's result: the scheduler drops the rest of its queue.
    window->SetCloseStatus(Core::DialogCompleteState::OK);
    // The callback may run long after the press, so it holds a reference to the window instead of
    // this popup and checks it again. It ignores its argument: the window closes whatever the
    // result.
    Ads::WatchAdvertForReward(*video, *counters, placement, *advert, [shown = Engine::Ref<Core::WindowBaseView>(window)](bool) {
        if (Core::WindowBaseView* open = shown.Get(); open != nullptr && !open->Hiding()) open->HideAndDestroy();
    });
}

void ResourceOfferPopup::OnLoginButton() {
    IOfferViewContext* offers = InstalledOfferContextOrNull();
    // The window is checked before the login starts, so the action never runs without a window to
    // close afterwards. The shop and shuffle handlers keep the same rule.
    if (offers == nullptr || windowView.Get() == nullptr) return;
    offers->SocialLoginFacebook();
    TakeAndClose();
}

void ResourceOfferPopup::OnShopButton() {
    Shop::ShopController* shop = Shop::View::ShopLotViewBase::ShopOrNull();
    if (shop == nullptr || windowView.Get() == nullptr) return;
    // The page comes from the current resource, so energy opens the Energy page. The shop is
    // requested before this window starts to hide.
    shop->PopupFactory().ShowShopPopup(GetShopPageType());
    TakeAndClose();
}

void ResourceOfferPopup::OnShuffleButton() {
    IOfferViewContext* offers = InstalledOfferContextOrNull();
    if (offers == nullptr || windowView.Get() == nullptr) return;
    offers->NavigateToShuffle();
    TakeAndClose();
}

}  // namespace Varko::Offers
