/*
 * Builds the window for one offer and carries its purchase or dismissal through. Show has the
 * popup factory create the style's template and run Init, which picks the lot from the catalogue,
 * fills both item lines and sets the timer, price and shop page. While enabled, the window keeps
 * the HUD bars blocked and listens for its offer's deletion; OnDisable undoes both. The purchase
 * callback and the routine started by CloseClick can outlast the window, so they carry what they
 * need instead of reading its fields.
 */
#include "shop/offers/ContextualOfferPopup.h"

#include <exception>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "assets/utils/Waits.h"
#include "engine/Log.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "popups/factory/PopUpFactory.h"
#include "shop/IShopViewContext.h"
#include "shop/catalog/ShopController.h"
#include "shop/offers/ContextOfferAspect.h"
#include "shop/offers/ContextualOffersController.h"
#include "shop/windows/ShopLotPriceView.h"
#include "shop/windows/ShopPopup.h"
#include "shop/windows/ShopPopupFactory.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::ContextualOffers {

namespace {

using BrisenKovald::Enums::SpecialTag;

/// Each item of the part gets a copy of the line's view template under the line's layout.
void FillLine(const Engine::GameObject* original, const std::vector<BrisenKovald::Server::ItemOrBonus>& part,
              std::vector<Engine::GameObject*>& made) {
    if (original == nullptr) return;
    Engine::GameObject* parent = original->Parent();
    for (const auto& item : part) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*original, parent);
        copy->SetActive(true);
        // A copy without an item view is still kept in `made`, so it counts towards the line's
        // scale and spacing.
        if (auto* view = copy->GetComponentInChildren<Framework::Inventory::ItemOrBonusView>(true)) {
            view->SetItemOrBonus(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(item));
        }
        made.push_back(copy);
    }
}

void Scale(const std::vector<Engine::GameObject*>& items, float scale) {
    for (Engine::GameObject* item : items) item->GetTransform().localScale = Engine::Vector3{scale, scale, scale};
}

}  // namespace

// Copies only what the template sets up. The offer, lot, else-action, layouts, subscription and
// bar block keep their defaults, so a clone needs Init before it can sell anything.
ContextualOfferPopup::ContextualOfferPopup(const ContextualOfferPopup& other)
    : WindowBaseView(other),
      timer(other.timer),
      priceView(other.priceView),
      dynamicScale(other.dynamicScale),
      RTemplate(other.RTemplate),
      BTemplate(other.BTemplate),
      shouldShowShop(other.shouldShowShop) {}

// The copied references still name the template's objects, so each is mapped for the clone.
// dynamicScale is shared constant data and needs no mapping.
void ContextualOfferPopup::OnCloned(const Engine::CloneMap& map) {
    timer = map.Map(timer);
    priceView = map.Map(priceView);
    RTemplate = map.Map(RTemplate);
    BTemplate = map.Map(BTemplate);
}

std::string ContextualOfferPopup::TemplatePath(const std::string& style) { return "ContextualOffers/" + style + "/ContextualOfferPopup"; }

ContextualOffersController* ContextualOfferPopup::Offers() { return Shop::InstalledContextualOffersOrNull(); }

ContextualOfferPopup::ShopPageType ContextualOfferPopup::ShopPageForOfferType(SpecialTag type) {
    switch (type) {
        case SpecialTag::OfferTypeEnergy: return ShopPageType::Energy;
        case SpecialTag::OfferTypeCoins: return ShopPageType::Coins;
        default: return ShopPageFallback;
    }
}

ContextualOfferPopup* ContextualOfferPopup::Show(ContextualOffersController& offers, const ContextOfferAspect& offer,
                                                 std::function<void()> elseAction) {
    Core::PopUpFactory::LogShow("ShowContextualOfferPopup");
    Core::PopUpFactory& factory = offers.PopupFactory();
    ContextualOfferPopup* popup = nullptr;
    // The setup callback hands the window back through `popup`, which stays null if the callback
    // does not run. It moves the else-action out, so that action serves a single window.
    Core::PopUpFactory::ShowOffer(
        "ShowContextualOfferPopup", "ContextualOffer_" + BrisenKovald::Enums::ToString(offer.Type()),
        [&factory, &offer]() -> const Engine::GameObject& { return factory.GetBundleTemplate(TemplatePath(offer.Style())); },
        [&popup, &offer, &elseAction](Engine::GameObject& object) {
            popup = &Core::PopUpFactory::Require<ContextualOfferPopup>(object);
            popup->Init(offer, std::move(elseAction));
        });
    return popup;
}

void ContextualOfferPopup::Init(const ContextOfferAspect& offer, std::function<void()> action) {
    aspect = &offer;
    elseAction = std::move(action);
    ContextualOffersController* offers = Offers();
    // The lot is chosen once, here. Null covers a missing controller as well as an unknown or
    // empty group, and the window then removes itself.
    shopLot = offers != nullptr ? offer.GetShopLotOrNull(offers->Shop().Catalog()) : nullptr;
    if (shopLot == nullptr) {
        Engine::Log::WarningF("ContextualOfferPopup Init    no product for {0}  {1}  ", BrisenKovald::Enums::ToString(offer.Type()),
                              offer.Style());
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    // The layout is looked up on the template's parent, since FillLine puts the copies there. This
    // must come before FillLines, which sets the spacing.
    if (Engine::GameObject* top = RTemplate.Get(); top != nullptr && top->Parent() != nullptr) {
        topLineLayout = top->Parent()->GetComponent<Engine::HorizontalOrVerticalLayoutGroup>();
    }
    if (Engine::GameObject* bottom = BTemplate.Get(); bottom != nullptr && bottom->Parent() != nullptr) {
        bottomLineLayout = bottom->Parent()->GetComponent<Engine::HorizontalOrVerticalLayoutGroup>();
    }
    FillLines();
    if (Framework::TextFormatEntity* label = timer.Get()) {
        label->SetFormatItem(Framework::TextFormatItem::FromTimer("timer", offer.TimerId(), Util::TimerFormat::HHMMSS));
    }
    if (auto* price = priceView.Get()) price->SetShopLot(shopLot);
    shouldShowShopPage = ShopPageForOfferType(offer.Type());
}

void ContextualOfferPopup::FillLines() {
    std::vector<Engine::GameObject*> top;
    std::vector<Engine::GameObject*> bottom;
    FillLine(RTemplate.Get(), shopLot->MainPart(), top);
    FillLine(BTemplate.Get(), shopLot->SidePart(), bottom);
    const ContextualOfferDynamicScale* scale = dynamicScale.get();
    if (scale == nullptr) return;
    const auto t = static_cast<int>(top.size());
    const auto b = static_cast<int>(bottom.size());
    Scale(top, scale->TopScale(t));
    Scale(bottom, scale->BottomScale(t, b));
    if (auto* layout = topLineLayout.Get()) layout->SetSpacing(scale->TopSpacing(t));
    if (auto* layout = bottomLineLayout.Get()) layout->SetSpacing(scale->BottomSpacing(b));
}

void ContextualOfferPopup::OnEnable() {
    WindowBaseView::OnEnable();
    // The flag pairs one block with one unblock: OnDisable releases the bars only if this window
    // blocked them.
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull(); effects != nullptr && !blocksBars) {
        effects->BlockBars();
        blocksBars = true;
    }
    followed = Offers();
    if (followed != nullptr) {
        deletedId = followed->evOnOfferDeleted.Subscribe([this](ContextOfferAspect& gone) {
            // Compared by address, so the deletion of another offer leaves this window alone.
            if (&gone == aspect) Engine::Object::Destroy(&GetGameObject());
        });
    }
    // Catches an offer that went before the subscription existed. If the window is enabled before
    // Init, the offer is still null and the check is skipped.
    if (aspect != nullptr && (followed == nullptr || !followed->IsValid(aspect))) Engine::Object::Destroy(&GetGameObject());
}

void ContextualOfferPopup::OnDisable() {
    // Unsubscribes only while the controller subscribed to is still the installed one; otherwise
    // the old pointer is compared but not dereferenced.
    if (followed != nullptr && followed == Offers()) followed->evOnOfferDeleted.Unsubscribe(deletedId);
    followed = nullptr;
    if (blocksBars) {
        blocksBars = false;
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
    }
    WindowBaseView::OnDisable();
}

void ContextualOfferPopup::BuyClick() {
    ContextualOffersController* offers = Offers();
    if (offers == nullptr || shopLot == nullptr || !shopLot->HasSomePrice()) return;
    SetCloseStatus(Core::DialogCompleteState::OK);
    Shop::ShopController& shop = offers->Shop();
    const Shop::Catalog::ShopLotPtr lot = shopLot;
    const bool inApp = lot->InApp();
    // The callback may run after the window has gone: `self` then yields null and closing is
    // skipped, while the shared `lot` stays alive for the cascade. The shop is captured by
    // reference and must outlive the purchase.
    const Engine::Ref<ContextualOfferPopup> self(this);
    auto done = [self, lot, inApp, &shop](bool purchased) {
        if (!purchased) return;
        if (ContextualOfferPopup* window = self.Get(); window != nullptr && !window->Hiding()) window->HideAndDestroy();
        if (inApp) {
            shop.StartInAppCascade(lot, {}, true, 1.0);
        } else {
            shop.StartInGameCascade(lot, {}, true, 1.0);
        }
    };
    if (inApp) {
        shop.BuyInApp(lot, done);
    } else if (lot->InGame()) {
        shop.BuyInGame(lot, done);
    }
}

void ContextualOfferPopup::CloseClick() {
    // A second click while the window is hiding does nothing, so the else-action is not queued
    // twice.
    if (Hiding()) return;
    HideAndDestroy();
    ContextualOffersController* offers = Offers();
    if (offers == nullptr) {
        // Without a controller there is no shop to open and nothing to run the routine, so the
        // action runs at once.
        if (elseAction) elseAction();
        return;
    }
    // State comes in as parameters because those are copied into the coroutine frame; captures
    // would live in the lambda object, which is gone after this statement. The routine waits for
    // the window, then for the shop if one is wanted, and runs the action last.
    offers->Routines().StartRoutine([](Engine::Ref<Engine::GameObject> window, bool showShop, ShopPageType page,
                                       Shop::ShopController* shop, std::function<void()> action) -> Engine::Routine {
        const Util::WaitForDestroyOrDisable windowGone(window.Get());
        co_await windowGone;
        if (showShop) {
            Shop::ShopPopup* opened = shop->PopupFactory().ShowShopPopup(page);
            const Util::WaitForDestroyOrDisable shopGone(opened != nullptr ? &opened->GetGameObject() : nullptr);
            co_await shopGone;
        }
        if (action) action();
    }(&GetGameObject(), shouldShowShop, shouldShowShopPage, &offers->Shop(), elseAction));
}

}  // namespace Varko::ContextualOffers
