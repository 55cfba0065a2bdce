/*
 * Runs a shop window made of a strip of pages, from filling them to buying a lot. Setters record a
 * value and mark what is out of date; OnUpdateState then fills the pages first and scrolls to the
 * active one second. A page's position in pageObjects doubles as its ShopPageType, which ties
 * pages, factors and bonus groups together. Pages open with configured groups and base amounts,
 * and the shell's first showed event animates them to the current factors and bonus lots. Buy
 * events from the pages go to three handlers, which hand the lot to the shop.
 */
#include "shop/windows/ShopPopup.h"

#include "assets/input/ScrollRectAssistant.h"
#include "core/features/IBonusHolder.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "popups/windows/WindowBaseView.h"
#include "server/protocol/Enums.h"
#include "shop/IShopViewContext.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/BaseLotView.h"
#include "shop/windows/ComboLotView.h"
#include "shop/windows/ComboPageView.h"
#include "shop/windows/ShopDesignEvent.h"
#include "shop/windows/ShopPageView.h"
#include "shop/windows/ShopPopupFactory.h"
#include "shop/windows/TabView.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Shop {

using BrisenKovald::Enums::BonusType;
using BrisenKovald::Enums::ItemType;
using Features::ShopPageType;

namespace {

constexpr float kScrollRatioSpeed = 5;

// A negative index or one past the end gives null, so INT32_MIN, the active index before any page
// is chosen, finds no page.
template <typename T>
T* At(const std::vector<Engine::Ref<T>>& list, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

template <typename T>
std::vector<Engine::Ref<T>> MapAll(const std::vector<Engine::Ref<T>>& list, const Engine::CloneMap& map) {
    std::vector<Engine::Ref<T>> mapped;
    mapped.reserve(list.size());
    for (const auto& ref : list) mapped.push_back(map.Map(ref));
    return mapped;
}

}  // namespace

// Takes over only the references wired into the window. Shop, player, flags, subscription ids and
// event handlers start at their defaults, so a copy does not cancel subscriptions that belong to
// the source.
ShopPopup::ShopPopup(const ShopPopup& other)
    : StateComponent(other),
      pageObjects(other.pageObjects),
      pageScrollAnchors(other.pageScrollAnchors),
      pageTabs(other.pageTabs),
      window(other.window),
      scrollRectAssistant(other.scrollRectAssistant),
      pageRigidbodies(other.pageRigidbodies) {}

// Until this runs, the copied references still point at the source's objects, and the clone would
// fill and scroll those. A new reference field belongs both here and in the copy constructor.
void ShopPopup::OnCloned(const Engine::CloneMap& map) {
    pageObjects = MapAll(pageObjects, map);
    pageScrollAnchors = MapAll(pageScrollAnchors, map);
    pageTabs = MapAll(pageTabs, map);
    window = map.Map(window);
    scrollRectAssistant = map.Map(scrollRectAssistant);
    pageRigidbodies = MapAll(pageRigidbodies, map);
}

void ShopPopup::SetShop(ShopController* value) {
    if (value == shop) return;
    if (shop != nullptr) {
        shop->UnsubscribeCatalogUpdate(this);
        shop->UnsubscribeGroupFactor(this);
    }
    shop = value;
    if (shop != nullptr) {
        shop->SubscribeCatalogUpdate(this, [this] { InvalidateState(); });
        // The event's own factor value is ignored; the page reads the current one back through
        // GetPageFactor. A change for energy, for example, reaches slot 1 and ends in
        // ChangeLotFactor with the factor of Energy.
        shop->SubscribeGroupFactor(this, [this](std::int32_t type, double) {
            switch (static_cast<ItemType>(type)) {
                case ItemType::coins: UpdatePageLotFactor(0); break;
                case ItemType::energy: UpdatePageLotFactor(1); break;
                case ItemType::diamonds: UpdatePageLotFactor(2); break;
                default: break;
            }
        });
    }
    invalidPages = true;
    InvalidateState();
}

void ShopPopup::SetPlayer(Features::IPlayerData* value) {
    if (value == player) return;
    player = value;
    invalidPages = true;
    InvalidateState();
}

// There is no check for an equal value, so choosing the current page again scrolls to it and sends
// its "show" event once more. A bad index is accepted too; the lookups later turn it into null.
void ShopPopup::SetActivePageIndex(std::int32_t value) {
    activePageIndex = value;
    invalidPageIndex = true;
    InvalidateState();
}

Engine::GameObject* ShopPopup::GetPageObjectOrNull(std::int32_t index) const { return At(pageObjects, index); }

Engine::GameObject* ShopPopup::GetPageScrollAnchorOrNull(std::int32_t index) const {
    return At(pageScrollAnchors, index);
}

double ShopPopup::GetPageFactor(ShopPageType pageType) const {
    if (shop == nullptr) return 1.0;
    switch (pageType) {
        case ShopPageType::Coins: return shop->GetGroupFactor(static_cast<std::int32_t>(ItemType::coins));
        case ShopPageType::Energy: return shop->GetGroupFactor(static_cast<std::int32_t>(ItemType::energy));
        case ShopPageType::Diamonds: return shop->GetGroupFactor(static_cast<std::int32_t>(ItemType::diamonds));
        default: return 1.0;
    }
}

void ShopPopup::OnTabClick(const Engine::GameObject* tab) {
    const TabView* view = tab != nullptr ? tab->GetComponent<TabView>() : nullptr;
    SetActivePageType(view != nullptr ? view->PageType() : ShopPageType::None);
}

void ShopPopup::OnExpose() {
    StateComponent::OnExpose();
    for (std::size_t i = 0; i < pageObjects.size(); ++i) {
        Engine::GameObject* object = pageObjects[i].Get();
        if (object == nullptr) continue;
        if (auto* page = object->GetComponent<ShopPageView>()) {
            // The price kind is read once, here, and captured by the handler, so changing
            // pagePriceType later does not reroute purchases. A page of neither kind gets no buy
            // handler.
            const bool inApp = page->GetPagePriceType() == PagePriceType::InApp;
            const bool inGame = page->GetPagePriceType() == PagePriceType::InGame;
            if (!inApp && !inGame) continue;
            page->BuyLotEvent.Subscribe(this, [this, inApp](BaseLotsView& lots, BaseLotView& lot) {
                if (inApp) {
                    OnBuyInAppLot(lots, lot);
                } else {
                    OnBuyInGameLot(lots, lot);
                }
            });
            subscribedPages.emplace_back(page);
        } else if (auto* combo = object->GetComponent<ComboPageView>()) {
            combo->BuyLotEvent.Subscribe(this, [this](BaseLotsView& lots, BaseLotView& lot) { OnBuyComboLot(lots, lot); });
            subscribedPages.emplace_back(combo);
        }
    }
    if (Core::WindowBaseView* shell = window.Get()) {
        // The shell is kept beside its id because OnDispose must return the id to the object that
        // issued it, even if `window` has changed.
        shownWindow = shell;
        shownId = shell->onShowedEv.Subscribe([this](Core::WindowBaseView&) { OnFirstShow(); });
    }
    // The window shows the reward-box page: the boxes count as seen and the HUD's badge redraws.
    if (IShopViewContext* context = InstalledShopContextOrNull()) context->MarkVarkoBoxesSeen();
}

void ShopPopup::OnDispose() {
    for (const auto& ref : subscribedPages) {
        if (BaseLotsView* page = ref.Get()) page->BuyLotEvent.Unsubscribe(this);
    }
    subscribedPages.clear();
    if (Core::WindowBaseView* shell = shownWindow.Get()) shell->onShowedEv.Unsubscribe(shownId);
    shownWindow = nullptr;
    // The bonus handlers belong to bonusShop, the shop they were registered with, which may differ
    // from `shop` if SetShop has run since the last state update.
    if (bonusShop != nullptr) {
        bonusShop->BonusHolder().EvAdded.Unsubscribe(bonusAddedId);
        bonusShop->BonusHolder().EvRemoved.Unsubscribe(bonusRemovedId);
        bonusShop = nullptr;
    }
    ProductBuyEvent.Clear();
    DestroyEvent.Clear();
    SetShop(nullptr);
    StateComponent::OnDispose();
}

// The event goes out before the base class's own teardown, while subscribers can still read Result
// and ActivePageIndex; the window factory stores the page index from here.
void ShopPopup::OnDestroy() {
    DestroyEvent.Invoke(*this);
    StateComponent::OnDestroy();
}

void ShopPopup::OnEnable() {
    StateComponent::OnEnable();
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->BlockBars();
}

void ShopPopup::OnDisable() {
    StateComponent::OnDisable();
    for (const auto& ref : pageTabs) {
        const Engine::GameObject* object = ref.Get();
        const TabView* tab = object != nullptr ? object->GetComponent<TabView>() : nullptr;
        if (tab != nullptr && tab->Selected()) {
            // The field is set directly, since SetActivePageIndex would queue another scroll and
            // "show" event. With no tab selected, the index set last stays.
            activePageIndex = static_cast<std::int32_t>(tab->PageType());
            break;
        }
    }
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
}

// The order matters: FillPages gives each page its id, and the "show" event below is sent only for
// a page that has one, so handling the index first could lose the event of a newly opened window.
void ShopPopup::OnUpdateState() {
    if (shop != nullptr && bonusShop != shop) {
        if (bonusShop != nullptr) {
            bonusShop->BonusHolder().EvAdded.Unsubscribe(bonusAddedId);
            bonusShop->BonusHolder().EvRemoved.Unsubscribe(bonusRemovedId);
        }
        bonusShop = shop;
        bonusAddedId = shop->BonusHolder().EvAdded.Subscribe([this](BonusType type) { OnBonusChanged(type); });
        bonusRemovedId = shop->BonusHolder().EvRemoved.Subscribe([this](BonusType type) { OnBonusChanged(type); });
    }
    if (invalidPages) {
        invalidPages = false;
        FillPages();
    }
    if (invalidPageIndex) {
        invalidPageIndex = false;
        for (const auto& ref : pageRigidbodies) {
            if (Engine::Rigidbody2D* body = ref.Get(); body != nullptr && !body->Simulated()) body->SetSimulated(true);
        }
        if (Util::UI::ScrollRectAssistant* scroll = scrollRectAssistant.Get()) {
            scroll->MoveTo(GetPageScrollAnchorOrNull(activePageIndex), kScrollRatioSpeed);
        }
        Engine::GameObject* active = ActivePageObject();
        const ShopPageView* page = active != nullptr ? active->GetComponent<ShopPageView>() : nullptr;
        if (page != nullptr && !page->PageId().empty()) SendShopPageEvent(page->PageId(), "show");
    }
}

// Null means no shop or no such group, while an empty list means the group exists but holds no lot
// of the wanted price kind. A group of five lots, three of them in-app, gives those three when
// `inApp` is true.
LotList ShopPopup::GroupLots(const std::string& groupId, bool inApp) const {
    if (shop == nullptr) return nullptr;
    const auto* group = shop->Catalog().GetGroupOrNull(groupId, std::nullopt);
    if (group == nullptr) return nullptr;
    auto lots = std::make_shared<std::vector<Catalog::ShopLotPtr>>();
    for (const auto& lot : *group) {
        if (lot && (inApp ? lot->InApp() : lot->InGame())) lots->push_back(lot);
    }
    return lots;
}

// Slots other than 1 and 2 return before the bonus holder is asked. While a ShopCost bonus runs,
// its replacement wins outright: a bonus that names no group for the slot gives an empty id, not
// the configured one.
std::string ShopPopup::BonusGroup(std::int32_t index) const {
    if (shop == nullptr) return {};
    std::string group = index == 1 ? shop->EnergyGroupId : index == 2 ? shop->DiamondGroupId : std::string();
    if (index != 1 && index != 2) return group;
    if (auto bonus = shop->BonusHolder().TryGetOneBonus(BonusType::ShopCost); bonus && bonus->ShopCost) {
        const auto& replacement = index == 1 ? bonus->ReplaceEnergyGroup : bonus->ReplaceDiamondsGroup;
        group = replacement.value_or(std::string());
    }
    return group;
}

void ShopPopup::FillPage(ShopPageView& page, ShopPageType type) {
    const bool inApp = page.GetPagePriceType() == PagePriceType::InApp;
    std::string group;
    if (shop != nullptr) {
        if (inApp) {
            group = type == ShopPageType::Diamonds ? shop->DiamondGroupId
                    : type == ShopPageType::Energy ? shop->EnergyGroupId
                                                   : std::string();
            // Before the first show the configured group is used even if a bonus is running, which
            // leaves OnFirstShow a difference to animate. After it, a refill goes straight to the
            // bonus group.
            if (shown && (type == ShopPageType::Diamonds || type == ShopPageType::Energy)) {
                if (auto bonus = shop->BonusHolder().TryGetOneBonus(BonusType::ShopCost); bonus && bonus->ShopCost) {
                    const auto& replacement =
                        type == ShopPageType::Diamonds ? bonus->ReplaceDiamondsGroup : bonus->ReplaceEnergyGroup;
                    group = replacement.value_or(std::string());
                }
            }
        } else {
            group = type == ShopPageType::Coins ? shop->CoinsGroupId : std::string();
        }
    }
    page.SetShop(shop);
    page.SetPlayer(player);
    page.SetLotsOrNull(GroupLots(group, inApp));
    page.SetPageId(std::string(Features::ShopPageTypeLowerName(type)));
    page.SetLotGroupId(group);
    page.SetPageType(type);
    // The page is brought up to date at once, so that SetLotFactor below works on lot views that
    // already belong to the new lots.
    page.InvalidateState();
    page.UpdateState();
    if (shown) page.SetLotFactor(GetPageFactor(type));
}

void ShopPopup::FillPages() {
    for (std::size_t i = 0; i < pageObjects.size(); ++i) {
        Engine::GameObject* object = pageObjects[i].Get();
        if (object == nullptr) continue;
        // An empty slot is skipped but still counts, so the others keep their positions;
        // reordering pageObjects would give pages the wrong type and group.
        const auto type = static_cast<ShopPageType>(i);
        if (auto* page = object->GetComponent<ShopPageView>()) {
            if (page->GetPagePriceType() != PagePriceType::Unknown) FillPage(*page, type);
        } else if (auto* combo = object->GetComponent<ComboPageView>()) {
            combo->SetShop(shop);
            combo->SetPlayer(player);
            combo->SetLotsOrNull(shop != nullptr ? GroupLots(shop->ComboGroupId, false) : nullptr);
            combo->InvalidateState();
            combo->UpdateState();
        }
    }
}

void ShopPopup::OnFirstShow() {
    if (shown) return;
    shown = true;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(pageObjects.size()); ++i) {
        UpdatePageLotFactor(i);
        UpdatePageBonusImpact(i);
    }
}

void ShopPopup::UpdatePageLotFactor(std::int32_t index) {
    Engine::GameObject* object = GetPageObjectOrNull(index);
    auto* page = object != nullptr ? object->GetComponent<ShopPageView>() : nullptr;
    if (page != nullptr) page->ChangeLotFactor(GetPageFactor(static_cast<ShopPageType>(index)));
}

void ShopPopup::UpdatePageBonusImpact(std::int32_t index) {
    Engine::GameObject* object = GetPageObjectOrNull(index);
    auto* page = object != nullptr ? object->GetComponent<ShopPageView>() : nullptr;
    if (page == nullptr) return;
    const std::string group = BonusGroup(index);
    if (group == page->LotGroupId()) return;
    LotList lots = GroupLots(group, true);
    // ChangeLots refuses null, so an empty group leaves the present lots in place instead of
    // clearing them. A different number of lots is refused as well: six on the page cannot be
    // replaced by five.
    if (lots && lots->empty()) lots = nullptr;
    page->ChangeLots(std::move(lots));
    // Recorded even if ChangeLots refused, so the same group is not tried again at the next bonus
    // event.
    page->SetLotGroupId(group);
}

// Serves both added and removed bonuses, because BonusGroup reads the holder's present state and
// does not depend on which event fired.
void ShopPopup::OnBonusChanged(BonusType type) {
    if (type != BonusType::ShopCost) return;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(pageObjects.size()); ++i) UpdatePageBonusImpact(i);
}

void ShopPopup::CloseWindow() {
    if (Core::WindowBaseView* shell = window.Get(); shell != nullptr && !shell->Hiding()) shell->HideAndDestroy();
}

// Page id and factor are read before the purchase starts, because its callback may run when the
// page and the window are already gone.
void ShopPopup::OnBuyInAppLot(BaseLotsView& lotsView, BaseLotView& lotView) {
    auto* page = dynamic_cast<ShopPageView*>(&lotsView);
    const std::string pageId = page != nullptr ? page->PageId() : std::string();
    const double factor = page != nullptr ? GetPageFactor(page->PageType()) : 1.0;
    SendShopPageEvent(pageId, "begin");
    const Catalog::ShopLotPtr lot = lotView.ShopLot();
    if (shop != nullptr) {
        Engine::Ref<ShopPopup> self(this);
        shop->BuyInAppWithCascade(
            lot,
            [self, pageId](bool purchased) {
                ShopPopup* popup = self.Get();
                // Successes accumulate: a failed attempt after a successful one does not reset
                // Result.
                if (popup != nullptr) popup->result = popup->result || purchased;
                if (!purchased) return;
                SendShopPageEvent(pageId, "complete");
                if (popup != nullptr) popup->CloseWindow();
            },
            {}, true, factor);
    }
    ProductBuyEvent.Invoke(*this, lot);
}

void ShopPopup::OnBuyInGameLot(BaseLotsView& lotsView, BaseLotView& lotView) {
    auto* page = dynamic_cast<ShopPageView*>(&lotsView);
    const double factor = page != nullptr ? GetPageFactor(page->PageType()) : 1.0;
    if (shop == nullptr) return;
    ConfirmInGamePurchase(lotView.ShopLot(), "ui.windows.shop_tab_coins", factor);
}

void ShopPopup::OnBuyComboLot(BaseLotsView&, BaseLotView& lotView) {
    auto* combo = dynamic_cast<ComboLotView*>(&lotView);
    if (combo == nullptr || shop == nullptr) return;
    ConfirmInGamePurchase(combo->ShopLot(), combo->NameId(), 1.0);
}

// Requires a non-null `shop`, which both callers check. The factor is captured by value, so the
// purchase uses the one given to the confirmation even if the group's factor changes meanwhile.
void ShopPopup::ConfirmInGamePurchase(const Catalog::ShopLotPtr& lot, const std::string& titleId, double factor) {
    Engine::Ref<ShopPopup> self(this);
    shop->PopupFactory().ShowGamePurchasePopup(
        lot, titleId,
        [self, lot, factor](bool confirmed) {
            ShopPopup* popup = self.Get();
            // The shop is read again from the popup, since OnDispose or SetShop may have cleared
            // it while the confirmation was open.
            if (!confirmed || popup == nullptr || popup->shop == nullptr) return;
            popup->shop->BuyInGameWithCascade(
                lot,
                [self](bool) {
                    // The purchase result is dropped here, so Result() does not change for
                    // game-currency and combo lots.
                    if (ShopPopup* open = self.Get()) open->CloseWindow();
                },
                {}, true, factor);
        },
        factor);
}

}  // namespace Varko::Shop
