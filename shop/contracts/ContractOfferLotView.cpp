/*
 * Paints one contract lot onto the widgets it is given and turns clicks on its buy buttons into
 * events. The setters only store a value and invalidate the state; OnUpdateState then derives the
 * whole picture from the stored lot, index and catalogue maxima, so the setters can be called in
 * any order. Widget references may be empty, and each step skips the widget it lacks. Button
 * listeners are added in OnExpose and removed in OnDispose, which also drops the lot and the event
 * subscribers.
 */
#include "shop/contracts/ContractOfferLotView.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "shop/contracts/ContractLot.h"
#include "shop/windows/LotIconTemplateView.h"
#include "shop/windows/ShopLotPriceView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::ContractOffers::View {

namespace {

using Framework::Inventory::ItemOrBonusPack;
using Framework::Inventory::ItemOrBonusPackView;

// Each entry is copied into an object of its own, so the pack does not point into the lot and
// stays valid after the lot is released.
ItemOrBonusPack PackOf(const std::vector<BrisenKovald::Server::ItemOrBonus>& entries) {
    auto pack = std::make_shared<std::vector<Framework::Inventory::ItemOrBonusPtr>>();
    for (const auto& entry : entries) pack->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(entry));
    return pack;
}

// A null pack is passed on rather than skipped, so a view that loses its lot is told so as well.
void ShowPack(ItemOrBonusPackView* view, ItemOrBonusPack pack) {
    if (view == nullptr) return;
    view->SetPack(std::move(pack));
    view->UpdateState();
}

void ShowPrice(Shop::View::ShopLotPriceView* view, const Shop::Catalog::ShopLotPtr& lot) {
    if (view == nullptr) return;
    view->SetShopLot(lot);
    view->UpdateState();
}

}  // namespace

// Takes over only the widget references and the shared sprite table. The lot, index, maxima,
// listener ids and event subscribers start from their defaults, so a copy never tries to remove a
// listener that belongs to its source.
ContractOfferLotView::ContractOfferLotView(const ContractOfferLotView& other)
    : StateComponent(other),
      backgroundImage(other.backgroundImage),
      lotIconView(other.lotIconView),
      immediateRewardView(other.immediateRewardView),
      periodicRewardView(other.periodicRewardView),
      durationTextMesh(other.durationTextMesh),
      durationSectorImage(other.durationSectorImage),
      inAppBuyButton(other.inAppBuyButton),
      inGameBuyButton(other.inGameBuyButton),
      inAppPriceView(other.inAppPriceView),
      inGamePriceView(other.inGamePriceView),
      badgeTransform(other.badgeTransform),
      badgeTextFormat(other.badgeTextFormat),
      backgroundSprites(other.backgroundSprites) {}

// Until this runs, the copied references still name the widgets of the source. The sprite table is
// shared data, not part of the cloned objects, and therefore is not mapped.
void ContractOfferLotView::OnCloned(const Engine::CloneMap& map) {
    backgroundImage = map.Map(backgroundImage);
    lotIconView = map.Map(lotIconView);
    immediateRewardView = map.Map(immediateRewardView);
    periodicRewardView = map.Map(periodicRewardView);
    durationTextMesh = map.Map(durationTextMesh);
    durationSectorImage = map.Map(durationSectorImage);
    inAppBuyButton = map.Map(inAppBuyButton);
    inGameBuyButton = map.Map(inGameBuyButton);
    inAppPriceView = map.Map(inAppPriceView);
    inGamePriceView = map.Map(inGamePriceView);
    badgeTransform = map.Map(badgeTransform);
    badgeTextFormat = map.Map(badgeTextFormat);
}

void ContractOfferLotView::SetContractLot(std::shared_ptr<const ContractLot> value) {
    // Compares pointers, not contents: setting the same lot object again causes no repaint, even
    // if its data has changed.
    if (value == contractLot) return;
    contractLot = std::move(value);
    InvalidateState();
}

void ContractOfferLotView::SetMaxDuration(std::int32_t value) {
    if (value == maxDuration) return;
    maxDuration = value;
    InvalidateState();
}

void ContractOfferLotView::SetMaxFactor(std::int32_t value) {
    if (value == maxFactor) return;
    maxFactor = value;
    InvalidateState();
}

void ContractOfferLotView::SetIndex(std::int32_t value) {
    if (value == index) return;
    index = value;
    InvalidateState();
}

// The view passes itself along, so a subscriber can ask it for the lot through GetContractLot.
void ContractOfferLotView::OnBuyRealLotButtonClick() { BuyInAppLotEvent.Invoke(*this); }
void ContractOfferLotView::OnBuyGameLotButtonClick() { BuyInGameLotEvent.Invoke(*this); }

void ContractOfferLotView::OnExpose() {
    StateComponent::OnExpose();
    if (Engine::Button* button = inAppBuyButton.Get()) {
        // The button is remembered apart from the public field, which may be reassigned later; the
        // listener id is valid only for the button that issued it.
        subscribedInApp = button;
        inAppId = button->OnClick().AddListener([this] { OnBuyRealLotButtonClick(); });
    }
    if (Engine::Button* button = inGameBuyButton.Get()) {
        subscribedInGame = button;
        inGameId = button->OnClick().AddListener([this] { OnBuyGameLotButtonClick(); });
    }
}

void ContractOfferLotView::OnDispose() {
    if (Engine::Button* button = subscribedInApp.Get()) button->OnClick().RemoveListener(inAppId);
    if (Engine::Button* button = subscribedInGame.Get()) button->OnClick().RemoveListener(inGameId);
    subscribedInApp = nullptr;
    subscribedInGame = nullptr;
    contractLot = nullptr;
    BuyInAppLotEvent.Clear();
    BuyInGameLotEvent.Clear();
    StateComponent::OnDispose();
}

void ContractOfferLotView::OnUpdateState() {
    const ContractLot* lot = contractLot.get();
    const Shop::Catalog::ShopLotPtr shopLot = lot != nullptr ? lot->LotOrNull() : nullptr;
    if (Shop::View::LotIconTemplateView* icon = lotIconView.Get()) {
        icon->SetIconId(lot != nullptr ? lot->IconId() : std::string());
        icon->UpdateState();
    }
    if (Engine::Image* background = backgroundImage.Get(); background != nullptr && backgroundSprites) {
        const auto rows = static_cast<std::int32_t>(backgroundSprites->Count());
        // The index wraps around the table: with 3 rows, index 4 gives background1. An empty table
        // skips the modulo, which would divide by zero. The default index of -1 stays -1 and
        // matches none of the numbered rows.
        backgroundId = Engine::Format("background{0}", rows > 0 ? index % rows : index);
        const IdSprite* row = backgroundSprites->FindItem(backgroundId);
        // When the row or its sprite is missing, the image keeps the sprite it had before.
        if (row != nullptr && row->sprite) background->SetSprite(row->sprite);
    }
    const std::int32_t days = lot != nullptr ? lot->Days() : 0;
    if (Engine::TextLabel* text = durationTextMesh.Get()) text->SetText(std::to_string(days));
    // A longest duration of 0 days would divide by zero: every bar stays empty.
    if (Engine::Image* sector = durationSectorImage.Get()) {
        // Both sides are cast first because an integer division would drop the fraction: 7 days of
        // a longest 28 fill 0.25 of the sector.
        sector->SetFillAmount(maxDuration != 0 ? static_cast<float>(days) / static_cast<float>(maxDuration) : 0.0F);
    }
    ShowPrice(inAppPriceView.Get(), shopLot);
    ShowPrice(inGamePriceView.Get(), shopLot);
    // The two buttons are decided separately, so a lot can show both or neither. Without a shop
    // lot both are hidden.
    if (Engine::Button* button = inAppBuyButton.Get()) button->GetGameObject().SetActive(shopLot && shopLot->InApp());
    if (Engine::Button* button = inGameBuyButton.Get()) button->GetGameObject().SetActive(shopLot && shopLot->InGame());
    ShowPack(immediateRewardView.Get(), lot != nullptr ? PackOf(lot->ImmediateReward()) : nullptr);
    ShowPack(periodicRewardView.Get(), lot != nullptr ? PackOf(lot->PeriodicReward()) : nullptr);
    const std::int32_t factor = lot != nullptr ? lot->Factor() : 0;
    if (Engine::GameObject* badge = badgeTransform.Get()) {
        // Every lot that shares the largest factor is enlarged: with a maximum of 5, factor 5
        // gives scale 1.25 and factor 3 gives 1. The else value also resets a view that showed a
        // top lot before.
        const float scale = factor == maxFactor ? MAX_FACTOR_BADGE_SCALE : 1.0F;
        badge->GetTransform().localScale = Engine::Vector3{scale, scale, scale};
    }
    if (Framework::TextFormatEntity* text = badgeTextFormat.Get()) {
        text->SetFormatItem(Framework::TextFormatItem::FromNumber("factor", factor, 0));
    }
}

}  // namespace Varko::ContractOffers::View
