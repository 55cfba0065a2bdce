#include "shop/offers/OfferWindowTemplates.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/offers/ConversionOfferLotView.h"
#include "shop/offers/ConversionOfferPopup.h"
#include "shop/windows/ShopLotPriceView.h"
#include "shop/windows/ShopTemplateParts.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Offers {

namespace {

using Engine::GameObject;
using Parts = Shop::ShopTemplateParts;

/// The window's close button ("ButtonClose"), which hides and destroys it.
void CloseButton(GameObject& root) {
    Parts::Button(root, "ButtonClose", "Close")
        ->GetGameObject()
        .AddComponent<Core::ClickBinding>(
            Core::ClickBinding::OnOwner<Core::WindowBaseView>([](Core::WindowBaseView& window) { window.HideAndDestroy(); }));
}

/// A badge object, hidden until its row shows it.
GameObject& Badge(GameObject& row, const char* name, const char* caption) {
    GameObject& badge = Parts::Child(row, name);
    Core::PopUpTemplates::Label(badge, "Caption", caption);
    badge.SetActive(false);
    return badge;
}

void BuildConversionRow(GameObject& row) {
    auto* view = row.AddComponent<ConversionOffers::ConversionOfferLotView>();
    view->itemOrBonusPackView = Parts::Pack(row, "Contents");
    view->priceView = Parts::Price(row, Shop::ShopLotPriceMode::PreferInApp);
    view->buyButton = Parts::Button(row, "ButtonBuy", "Buy");
    view->mostPopularBadge = &Badge(row, "Popular", "Most popular");
    view->bestValueBadge = &Badge(row, "BestValue", "Best value");
    GameObject& more = Parts::Child(row, "More");
    Parts::Composed(more, "Percent")->SetFormat("+{percent}%");
    more.SetActive(false);
    view->percentMoreBadge = &more;
}

}  // namespace

const std::vector<std::string_view>& OfferWindowTemplates::BundlePaths() {
    static const std::vector<std::string_view> paths = {ConversionOffers::ConversionOfferPopup::TEMPLATE_PATH};
    return paths;
}

void OfferWindowTemplates::RegisterAll() {
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(ConversionOffers::ConversionOfferPopup::TEMPLATE_PATH),
                                &BuildConversionOffer);
}

void OfferWindowTemplates::BuildConversionOffer(GameObject& root) {
    auto& popup = Parts::Shell<ConversionOffers::ConversionOfferPopup>(root, "Special offer");
    GameObject& lots = Parts::Child(root, "Lots");
    lots.AddComponent<Engine::VerticalLayoutGroup>();
    popup.lotContainer = &lots;
    GameObject& sample = Parts::Child(lots, "SampleLot");
    BuildConversionRow(sample);
    sample.SetActive(false);
    popup.sampleLotView = sample.GetComponent<ConversionOffers::ConversionOfferLotView>();
    CloseButton(root);
}

}  // namespace Varko::Offers
