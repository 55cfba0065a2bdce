/*
 * Shows a shop group as a list of buyable rows and reports the player's progress through the
 * offer. A changed group or a catalogue update only sets a flag, and the next Update, or a direct
 * UpdateState, rebuilds the rows from the current catalogue. Each rebuild first returns the old
 * rows to the pool and then draws from it, copying the sample when it runs dry. A purchase starts
 * from a row's event and closes the window without waiting for the result.
 */
#include "shop/offers/ConversionOfferPopup.h"

#include "engine/scene/GameObject.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "shop/catalog/ShopCatalog.h"
#include "shop/catalog/ShopController.h"
#include "shop/offers/ConversionOfferLotView.h"
#include "shop/windows/ShopLotViewBase.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::ConversionOffers {

ConversionOfferPopup::ConversionOfferPopup(const ConversionOfferPopup& other)
    : WindowBaseView(other), sampleLotView(other.sampleLotView), lotContainer(other.lotContainer) {}

void ConversionOfferPopup::OnCloned(const Engine::CloneMap& map) {
    sampleLotView = map.Map(sampleLotView);
    lotContainer = map.Map(lotContainer);
}

ConversionOfferPopup* ConversionOfferPopup::Show(Core::PopUpFactory& factory, const std::string& offerId, const std::string& groupId) {
    Core::PopUpFactory::LogShow("ShowConversionOffer");
    Engine::GameObject& object = Core::PopUpFactory::Instantiate(factory.GetBundleTemplate(TEMPLATE_PATH));
    auto* popup = object.GetComponentInChildren<ConversionOfferPopup>(true);
    if (popup == nullptr) {
        // Nothing could ever close it: it would hold the pop-up count for good.
        Engine::Object::Destroy(&object);
        return nullptr;
    }
    // Setting the group marks the window for rebuild, so the rows appear at its next update, not
    // before Show returns.
    popup->SetGroupId(groupId);
    popup->SetOfferId(offerId);
    Core::PopUpFactory::SendOfferShowed("ConversionOffer");
    return popup;
}

void ConversionOfferPopup::SetGroupId(const std::string& value) {
    if (value == groupId) return;
    groupId = value;
    invalidState = true;
}

std::vector<ConversionOfferLotView*> ConversionOfferPopup::LotViews() const {
    std::vector<ConversionOfferLotView*> rows;
    for (const auto& row : lotViews) {
        // Skips rows whose objects have been destroyed since the last rebuild.
        if (ConversionOfferLotView* view = row.Get()) rows.push_back(view);
    }
    return rows;
}

void ConversionOfferPopup::Awake() {
    WindowBaseView::Awake();
    // The shop is kept so that OnDestroy unsubscribes from the same one it subscribed to here.
    subscribedShop = Shop::View::ShopLotViewBase::ShopOrNull();
    if (subscribedShop != nullptr) subscribedShop->SubscribeCatalogUpdate(this, [this] { invalidState = true; });
}

void ConversionOfferPopup::OnDestroy() {
    if (subscribedShop != nullptr) subscribedShop->UnsubscribeCatalogUpdate(this);
    subscribedShop = nullptr;
    WindowBaseView::OnDestroy();
}

void ConversionOfferPopup::OnEnable() {
    WindowBaseView::OnEnable();
    // The flag pairs each block with one unblock: if no effect system was found here, OnDisable
    // has nothing to undo.
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull(); effects != nullptr && !barsBlocked) {
        effects->BlockBars();
        barsBlocked = true;
    }
}

void ConversionOfferPopup::OnDisable() {
    if (barsBlocked) {
        barsBlocked = false;
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
    }
    WindowBaseView::OnDisable();
}

void ConversionOfferPopup::Update() {
    UpdateState();
}

void ConversionOfferPopup::UpdateState() {
    if (!invalidState) return;
    // Cleared before the rebuild, so an invalidation raised while it runs is kept for the next
    // update.
    invalidState = false;
    Rebuild();
}

void ConversionOfferPopup::OnShowed() {
    WindowBaseView::OnShowed();
    SendOfferEvent("show");
}

void ConversionOfferPopup::SendOfferEvent(const char* step) const {
    if (Core::GameLinks::designEvent) Core::GameLinks::designEvent("payments:offer_" + offerId + ":" + step, 0.0F);
}

void ConversionOfferPopup::Rebuild() {
    // Comes before the early returns, so a group missing from the catalogue leaves an empty
    // window, not stale rows.
    ReleaseRows();
    // TakeRow relies on this check, since it dereferences the sample without testing it.
    if (sampleLotView.Get() == nullptr || subscribedShop == nullptr) return;
    const Shop::Catalog::ShopCatalog::LotList* lots = subscribedShop->Catalog().GetGroupOrNull(groupId, std::nullopt);
    if (lots == nullptr) return;
    for (const Shop::Catalog::ShopLotPtr& lot : *lots) {
        ConversionOfferLotView* row = TakeRow();
        // A row that cannot be made costs only its own lot; the rest are still shown.
        if (row == nullptr) continue;
        lotViews.emplace_back(row);
        row->SetShopLot(lot);
        row->GetGameObject().SetName(lot->InternalId());
        // Subscribed afresh on each rebuild, because releasing a row drops its subscribers.
        row->BuyProductEvent.Subscribe(this, [this](ConversionOfferLotView& bought) { OnBuyProduct(&bought); });
        row->UpdateState();
    }
}

void ConversionOfferPopup::ReleaseRows() {
    for (const auto& ref : lotViews) {
        ConversionOfferLotView* row = ref.Get();
        if (row == nullptr) continue;
        row->BuyProductEvent.Unsubscribe(this);
        Engine::GameObject& object = row->GetGameObject();
        if (!object.ActiveSelf()) continue;
        object.SetActive(false);
        // Dispose unbinds the button and forgets the lot, so a waiting row keeps nothing from its
        // last use.
        row->Dispose();
        lotPool.emplace_back(&object);
    }
    lotViews.clear();
}

ConversionOfferLotView* ConversionOfferPopup::TakeRow() {
    ConversionOfferLotView* row = nullptr;
    // Takes the longest-waiting row and discards entries that were destroyed or lack the
    // component. After 5 rows are released, a group of 3 reuses the first 3 and leaves 2 waiting.
    while (row == nullptr && !lotPool.empty()) {
        Engine::GameObject* object = lotPool.front().Get();
        lotPool.pop_front();
        if (object == nullptr) continue;
        row = object->GetComponent<ConversionOfferLotView>();
        // Binds the buy button again, which Dispose had unbound when the row was pooled.
        if (row != nullptr) row->Expose();
    }
    if (row == nullptr) {
        ConversionOfferLotView* sample = sampleLotView.Get();
        Engine::GameObject* parent = lotContainer.Get() != nullptr ? lotContainer.Get() : &GetGameObject();
        Engine::GameObject* copy = Engine::Object::Instantiate(sample->GetGameObject(), parent);
        row = copy != nullptr ? copy->GetComponent<ConversionOfferLotView>() : nullptr;
        if (row == nullptr) {
            // A copy without the row component is destroyed, or it would stay in the container
            // unused.
            if (copy != nullptr) Engine::Object::Destroy(copy);
            return nullptr;
        }
    }
    row->GetGameObject().SetActive(true);
    return row;
}

void ConversionOfferPopup::OnBuyProduct(ConversionOfferLotView* row) {
    if (row == nullptr || row->ShopLot() == nullptr || subscribedShop == nullptr) return;
    SendOfferEvent("begin");
    // The callback captures a copy of the offer id and not the window, because the window closes
    // just below and the purchase may finish after it is gone.
    subscribedShop->BuyInAppWithCascade(
        row->ShopLot(),
        [id = offerId](bool purchased) {
            if (purchased && Core::GameLinks::designEvent) Core::GameLinks::designEvent("payments:offer_" + id + ":complete", 0.0F);
        },
        {}, true, 1.0);
    SetCloseStatus(Core::DialogCompleteState::OK);
    HideAndDestroy();
}

}  // namespace Varko::ConversionOffers
