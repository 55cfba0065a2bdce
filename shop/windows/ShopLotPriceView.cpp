/*
 * Redraws the price parts of one lot on each state update. The price mode decides which of the two
 * kinds shows, and a second lot, found through a tag on the first, supplies the former price. Both
 * lots are fetched at the start, and the rest of the pass pushes their values into the linked
 * widgets.
 */
#include "shop/windows/ShopLotPriceView.h"

#include <string>

#include "widgets/items/ItemUnitView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "shop/catalog/ShopController.h"

namespace Varko::Shop::View {

namespace {

constexpr const char* kOldPrice = "OldPrice";

void ShowLabel(Engine::TextLabel* label, bool show, const std::string& text) {
    if (label == nullptr) return;
    label->GetGameObject().SetActive(show);
    label->SetText(text);
}

}  // namespace

void ShopLotPriceView::OnCloned(const Engine::CloneMap& map) {
    inAppObject = map.Map(inAppObject);
    inAppPriceText = map.Map(inAppPriceText);
    prevInAppPriceText = map.Map(prevInAppPriceText);
    inGameRoot = map.Map(inGameRoot);
    inGamePriceView = map.Map(inGamePriceView);
    prevInGamePriceText = map.Map(prevInGamePriceText);
}

void ShopLotPriceView::OnUpdateState() {
    const Catalog::ShopLotPtr lot = ShopLot();
    Catalog::ShopLotPtr oldLot;
    // `oldLot` stays null without a shop, without a lot or when the catalogue finds none, and both
    // old-price labels below then hide.
    if (ShopController* shop = ShopOrNull(); shop != nullptr && lot) oldLot = shop->Catalog().GetLotOrNull(lot->TagValue(kOldPrice));

    // The store part.
    const bool inApp = InAppPrice();
    if (Engine::GameObject* object = inAppObject.Get()) object->SetActive(inApp);
    ShowLabel(inAppPriceText.Get(), inApp, lot ? lot->InAppPriceString() : std::string());
    // Both lots must have a store price: an old lot sold just for game currency leaves this label
    // hidden.
    ShowLabel(prevInAppPriceText.Get(), inApp && oldLot && oldLot->InApp(), oldLot ? oldLot->InAppPriceString() : std::string());

    // The game-currency part.
    const bool inGame = InGamePrice();
    if (Engine::GameObject* object = inGameRoot.Get()) object->SetActive(inGame);
    if (Framework::Inventory::ItemUnitView* view = inGamePriceView.Get()) {
        view->GetGameObject().SetActive(inGame);
        view->SetItemPackedType(lot ? lot->InGamePrice().PackedType() : 0);
        view->SetItemCount(lot ? lot->InGamePrice().Num() : 0);
    }
    ShowLabel(prevInGamePriceText.Get(), inGame && oldLot && oldLot->InGame(),
              oldLot ? std::to_string(oldLot->InGamePrice().Num()) : std::string());
}

}  // namespace Varko::Shop::View
