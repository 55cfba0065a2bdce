/*
 * Sells the lots of one catalogue group in a window of its own. The setters only store a value and
 * invalidate the state; OnUpdateState then looks up the group and pushes lots, page id and factors
 * into the group view. Clicks come back through that view's BuyLotEvent to OnBuyProduct, which
 * starts the purchase and closes the window on success. The subscription is made in OnExpose and
 * undone in OnDispose.
 */
#include "shop/windows/SpecialShopPopup.h"

#include <algorithm>
#include <cctype>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "popups/windows/WindowBaseView.h"
#include "server/protocol/Enums.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/BaseLotView.h"
#include "shop/windows/ShopDesignEvent.h"
#include "shop/windows/SpecialGroupView.h"

namespace Varko::Shop {

namespace {

std::string LowerItemTypeName(BrisenKovald::Enums::ItemType type) {
    std::string name(BrisenKovald::Enums::ToString(type));
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

// Beyond the base, only the four references are copied. Group id, title, tool factor, purchase
// flag and subscription start at their defaults, so a clone has to be configured through the
// setters.
SpecialShopPopup::SpecialShopPopup(const SpecialShopPopup& other)
    : ShopWindowBase(other),
      window(other.window),
      groupView(other.groupView),
      descriptionFormat(other.descriptionFormat),
      titleFormat(other.titleFormat) {}

void SpecialShopPopup::OnCloned(const Engine::CloneMap& map) {
    window = map.Map(window);
    groupView = map.Map(groupView);
    descriptionFormat = map.Map(descriptionFormat);
    titleFormat = map.Map(titleFormat);
}

void SpecialShopPopup::SetGroupId(std::string value) {
    if (value == groupId) return;
    groupId = std::move(value);
    InvalidateState();
}

void SpecialShopPopup::SetTitleTextId(std::string value) {
    if (value == titleTextId) return;
    titleTextId = std::move(value);
    InvalidateState();
}

void SpecialShopPopup::SetToolFactor(float value) {
    if (value == toolFactor) return;
    toolFactor = value;
    InvalidateState();
}

std::string SpecialShopPopup::PageId() const {
    // For example, "special.tools.1" gives "tools.1" and "tools" stays "tools".
    const auto point = groupId.find('.');
    return point == std::string::npos ? groupId : groupId.substr(point + 1);
}

void SpecialShopPopup::OnExpose() {
    StateComponent::OnExpose();
    if (SpecialGroupView* group = groupView.Get()) {
        // Remembered apart from groupView, which is public and may be reassigned, so that
        // OnDispose unsubscribes from the very view subscribed to here.
        subscribedGroup = group;
        group->BuyLotEvent.Subscribe(this, [this](BaseLotsView& lots, BaseLotView& lot) { OnBuyProduct(lots, lot); });
    }
}

void SpecialShopPopup::OnDispose() {
    if (SpecialGroupView* group = subscribedGroup.Get()) group->BuyLotEvent.Unsubscribe(this);
    subscribedGroup = nullptr;
    SetShop(nullptr);
    DeactivateEvent.Clear();
    StateComponent::OnDispose();
}

void SpecialShopPopup::OnDestroy() {
    DeactivateEvent.Invoke(*this);
    StateComponent::OnDestroy();
}

void SpecialShopPopup::OnWindowEnabled() { SendShopPageEvent(PageId(), "begin"); }

void SpecialShopPopup::OnUpdateState() {
    // Stays null without a shop or when the catalogue has no such group; the group view is still
    // updated then, so it does not keep the lots of an earlier group.
    LotList lots;
    if (Shop() != nullptr) {
        if (const auto* group = Shop()->Catalog().GetGroupOrNull(groupId, std::nullopt)) {
            lots = std::make_shared<const std::vector<Catalog::ShopLotPtr>>(group->begin(), group->end());
        }
    }
    if (SpecialGroupView* group = groupView.Get()) {
        group->SetShop(Shop());
        group->SetLotsOrNull(lots);
        group->SetPageId(PageId());
        group->SetLotFactor(1.0);
        group->SetToolFactor(toolFactor);
        // SetToolFactor ignores an unchanged value, so the redraw is requested explicitly and then
        // run within this pass.
        group->InvalidateState();
        group->UpdateState();
    }
    if (Framework::TextFormatEntity* description = descriptionFormat.Get()) {
        // The checks run from the outside in: list, first lot, then its items, so the indexing on
        // the next line is reached only when all exist. Otherwise the type falls back to none and
        // the label is switched off.
        const bool hasUnit = lots && !lots->empty() && (*lots)[0] && !(*lots)[0]->Items().empty();
        const auto type = hasUnit ? (*lots)[0]->Items()[0].ItemType() : BrisenKovald::Enums::ItemType::none;
        description->SetFormatItem(Framework::TextFormatItem::FromTextId("text", "ui.items." + LowerItemTypeName(type)));
        description->GetGameObject().SetActive(hasUnit);
    }
    // An empty id leaves the label's present text alone, so clearing the id later does not blank
    // the title.
    if (Framework::TextFormatEntity* title = titleFormat.Get(); title != nullptr && !titleTextId.empty()) {
        title->SetFormatItem(Framework::TextFormatItem::FromTextId("text", titleTextId));
    }
}

void SpecialShopPopup::OnBuyProduct(BaseLotsView&, BaseLotView& lotView) {
    const std::string pageId = PageId();
    SendShopPageEvent(pageId, "begin");
    if (Shop() == nullptr) return;
    // The purchase may finish after the popup is gone, so the callback holds a reference it can
    // test and its own copy of the page id. This way ":complete" is still sent for a purchase that
    // outlives its window.
    Engine::Ref<SpecialShopPopup> self(this);
    auto done = [self, pageId](bool purchased) {
        SpecialShopPopup* popup = self.Get();
        // Set before the window is closed, so code reacting to the closing can already read the
        // result. A later failed attempt sets it back to false.
        if (popup != nullptr) popup->purchaseCompleted = purchased;
        if (!purchased) return;
        SendShopPageEvent(pageId, "complete");
        if (popup == nullptr) return;
        if (Core::WindowBaseView* shell = popup->window.Get(); shell != nullptr && !shell->Hiding()) shell->HideAndDestroy();
    };
    const Catalog::ShopLotPtr& lot = lotView.ShopLot();
    // A lot sold only for game currency would be refused by the store path.
    if (lot && !lot->InApp() && lot->InGame()) {
        Shop()->BuyInGameWithCascade(lot, done, {}, true, 1.0);
    } else {
        Shop()->BuyInAppWithCascade(lot, done, {}, true, 1.0);
    }
}

}  // namespace Varko::Shop
