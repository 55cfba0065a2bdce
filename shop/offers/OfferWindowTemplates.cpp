/*
 * Builds the object trees of the offer windows in code. Each builder receives an empty root, puts
 * the window component on it, adds labels and buttons below it and stores the parts in the
 * component's public fields. `RegisterAll` ties four of the builders to template paths; the
 * resource, log-in offer and log-in reward builders are not registered there. Builders that end by
 * adding an `OfferCounter` make their window count as an active offer while it is enabled; the
 * debug, custom reward and log-in reward windows go without it.
 */
#include "shop/offers/OfferWindowTemplates.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "core/features/IShopWindows.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/offers/ConversionOfferLotView.h"
#include "shop/offers/ConversionOfferPopup.h"
#include "shop/offers/LoginOfferPopup.h"
#include "shop/offers/LoginRewardPopup.h"
#include "shop/offers/OfferCounter.h"
#include "shop/offers/OfferPopUps.h"
#include "shop/offers/OffersInfoDebugPopup.h"
#include "shop/offers/ResourceOfferIconView.h"
#include "shop/offers/ResourceOfferPopup.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/ShopPopupFactory.h"
#include "shop/windows/ShopLotViewBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"
#include "widgets/packs/ItemOrBonusFixedListView.h"
#include "shop/windows/ShopLotPriceView.h"
#include "shop/windows/ShopTemplateParts.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Offers {

namespace {

using Engine::GameObject;
using Parts = Shop::ShopTemplateParts;

/// The window's close button ("ButtonClose"), which hides and destroys it.
void CloseButton(GameObject& root) {
    // The handler captures nothing and receives its window as an argument, so it holds no pointer
    // to the root it was built on.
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

// Shared by `Rewards`, which builds this many views, and the collect button of `BuildLoginReward`,
// which walks the same indexes. Keep both on this constant.
constexpr int kRewardViews = 4;

/// A fixed row of reward views named "Reward0".. below `parent`.
Framework::Inventory::ItemOrBonusFixedListView& Rewards(GameObject& parent) {
    GameObject& list = Parts::Child(parent, "Rewards");
    auto* row = list.AddComponent<Framework::Inventory::ItemOrBonusFixedListView>();
    // Views are appended in index order, so position 2 of the list is the object "Reward2". The
    // temporary string lives until the whole statement ends, which keeps its `c_str()` valid
    // during the call.
    for (int i = 0; i < kRewardViews; ++i) row->itemOrBonusViews.emplace_back(Parts::RewardView(Parts::Child(list, ("Reward" + std::to_string(i)).c_str())));
    return *row;
}

/// An item count and type shown beside a button.
Framework::Inventory::ItemUnitView* ItemOn(Engine::Button& button) {
    // The object goes below the button's own object. `BuildResourceOffer` keeps the returned view
    // for its ad and log-in buttons.
    GameObject& item = Parts::Child(button.GetGameObject(), "Item");
    Parts::Child(item, "Icon").AddComponent<Engine::Image>();
    return item.AddComponent<Framework::Inventory::ItemUnitView>();
}

// `Owner` must be named by the caller, while `Action` is deduced from the lambda, which takes an
// `Owner&`.
template <typename Owner, typename Action>
Engine::Button* BoundButton(GameObject& root, const char* name, const char* caption, Action action) {
    Engine::Button* button = Parts::Button(root, name, caption);
    button->GetGameObject().AddComponent<Core::ClickBinding>(Core::ClickBinding::OnOwner<Owner>(action));
    return button;
}

// Puts the lot view on the row itself and points its fields at parts below that row. All three
// badges start hidden, so a row shows none of them until one is switched on.
void BuildConversionRow(GameObject& row) {
    auto* view = row.AddComponent<ConversionOffers::ConversionOfferLotView>();
    view->itemOrBonusPackView = Parts::Pack(row, "Contents");
    view->priceView = Parts::Price(row, Shop::ShopLotPriceMode::PreferInApp);
    view->buyButton = Parts::Button(row, "ButtonBuy", "Buy");
    view->mostPopularBadge = &Badge(row, "Popular", "Most popular");
    view->bestValueBadge = &Badge(row, "BestValue", "Best value");
    GameObject& more = Parts::Child(row, "More");
    // This badge has a composed text instead of the fixed caption that `Badge` gives, because the
    // number differs by lot: 50 for `percent` reads "+50%".
    Parts::Composed(more, "Percent")->SetFormat("+{percent}%");
    more.SetActive(false);
    view->percentMoreBadge = &more;
}

}  // namespace

// The list is built at the first call and lives until the program ends, so the returned reference
// stays valid. Its elements are views that own no text, so each must refer to a constant that
// lives as long. The custom reward template is registered below but not listed here.
const std::vector<std::string_view>& OfferWindowTemplates::BundlePaths() {
    static const std::vector<std::string_view> paths = {ConversionOffers::ConversionOfferPopup::TEMPLATE_PATH,
                                                        OfferPopUps::MAX_BET_ENERGY_OFFER, OffersInfoDebugPopup::RELATIVE_PATH};
    return paths;
}

// The three relative paths are expanded by `BundleTemplatePath`; `CUSTOM_REWARD_TEMPLATE` already
// starts with "Assets/Varko/" and is passed as it stands. A new bundle template needs an entry
// here as well as in `BundlePaths`.
void OfferWindowTemplates::RegisterAll() {
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(ConversionOffers::ConversionOfferPopup::TEMPLATE_PATH),
                                &BuildConversionOffer);
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(OfferPopUps::MAX_BET_ENERGY_OFFER), &BuildMaxBetEnergyOffer);
    Engine::Templates::Register(CUSTOM_REWARD_TEMPLATE, &BuildCustomReward);
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(OffersInfoDebugPopup::RELATIVE_PATH), &BuildOffersInfoDebug);
}

void OfferWindowTemplates::BuildOffersInfoDebug(GameObject& root) {
    // A developer overlay: not a counted pop-up, so it never holds the scheduler's queue.
    root.AddComponent<Engine::RectTransform>();
    auto* popup = root.AddComponent<OffersInfoDebugPopup>();
    // Both labels start empty. `OffersInfoDebugPopup::Init` replaces the trigger text but appends
    // to the widgets text, so a caption given to the second label would stay in front of the
    // candidate lines.
    popup->trigger = &Core::PopUpTemplates::Label(root, "trigger", "");
    popup->widgets = &Core::PopUpTemplates::Label(root, "widgets", "");
    BoundButton<OffersInfoDebugPopup>(root, "ButtonCopy", "Copy", [](OffersInfoDebugPopup& debug) { debug.OnCopyButton(); });
    // `CloseButton` does not fit here: it acts on a `WindowBaseView`, and this root gets none. The
    // popup destroys its own object instead.
    BoundButton<OffersInfoDebugPopup>(root, "ButtonClose", "Close", [](OffersInfoDebugPopup& debug) { debug.OnCloseButton(); });
}

// The plain `WindowBaseView` shell is enough, as `ShowUnknownOfferRewardWindow` requires just that
// component to learn when the window has hidden.
void OfferWindowTemplates::BuildCustomReward(GameObject& root) {
    Parts::Shell<Core::WindowBaseView>(root, "A gift for you");
    Core::PopUpTemplates::Label(root, "Text", "Your gift is on its way: close this window to collect it.");
    CloseButton(root);
}

void OfferWindowTemplates::BuildConversionOffer(GameObject& root) {
    auto& popup = Parts::Shell<ConversionOffers::ConversionOfferPopup>(root, "Special offer");
    GameObject& lots = Parts::Child(root, "Lots");
    lots.AddComponent<Engine::VerticalLayoutGroup>();
    popup.lotContainer = &lots;
    GameObject& sample = Parts::Child(lots, "SampleLot");
    // The row is filled before it is switched off. `BuildConversionRow` returns nothing, so its
    // view is fetched back from the row object by type for `sampleLotView`.
    BuildConversionRow(sample);
    sample.SetActive(false);
    popup.sampleLotView = sample.GetComponent<ConversionOffers::ConversionOfferLotView>();
    CloseButton(root);
    root.AddComponent<OfferCounter>();
}

// The shell is a `DialogWindowView`, the component `ShowMaxBetEnergyOffer` looks for and returns
// to its caller.
void OfferWindowTemplates::BuildMaxBetEnergyOffer(GameObject& root) {
    Parts::Shell<Core::DialogWindowView>(root, "More energy, bigger bets");
    Core::PopUpTemplates::Label(root, "Text", "A bigger bet is within reach: top up your energy.");
    Engine::Button* shop = Parts::Button(root, "ButtonEnergy", "Get energy");
    // The handler gets the clicked button's object and searches upwards for the dialog. Without a
    // dialog the click does nothing, not even open the shop.
    shop->GetGameObject().AddComponent<Core::ClickBinding>([](GameObject& self) {
        auto* dialog = self.GetComponentInParent<Core::DialogWindowView>();
        if (dialog == nullptr) return;
        // The shop may be absent. The click then skips the energy page and still closes the dialog
        // with `OK`.
        if (Shop::ShopController* controller = Shop::View::ShopLotViewBase::ShopOrNull()) {
            controller->PopupFactory().ShowShopPopup(Features::ShopPageType::Energy);
        }
        dialog->SetCloseStatus(Core::DialogCompleteState::OK);
        dialog->OnButtonClickedAndHide(Core::DialogCompleteState::OK);
    });
    // Ends the dialog with `CLOSE`, where "Get energy" ends it with `OK`, so the two ways out can
    // be told apart by the dialog's state.
    Parts::Button(root, "ButtonClose", "Close")
        ->GetGameObject()
        .AddComponent<Core::ClickBinding>(Core::ClickBinding::DialogButton(static_cast<std::int32_t>(Core::DialogCompleteState::CLOSE)));
    root.AddComponent<OfferCounter>();
}

// The window and the offer logic are two components on one root, joined by `windowView`; in
// `BuildLoginOffer` the popup is the shell itself. Only the close button gets a click binding
// here. The ad, log-in, shop and shuffle buttons are handed to the popup as fields.
void OfferWindowTemplates::BuildResourceOffer(GameObject& root) {
    auto& window = Parts::Shell<Core::WindowBaseView>(root, "Need more?");
    auto* popup = root.AddComponent<ResourceOfferPopup>();
    popup->windowView = &window;
    GameObject& icon = Parts::Child(root, "ResourceIcon");
    auto* iconView = icon.AddComponent<ResourceOfferIconView>();
    iconView->iconImage = Parts::Child(icon, "Image").AddComponent<Engine::Image>();
    popup->iconView = iconView;
    popup->adButton = Parts::Button(root, "ButtonAd", "Watch a video");
    // `ItemOn` takes the button by reference, so `adButton` has to be set first; the same holds
    // for the log-in pair below.
    popup->adItemView = ItemOn(*popup->adButton);
    popup->loginButton = Parts::Button(root, "ButtonLogin", "Log in with Facebook");
    popup->loginItemView = ItemOn(*popup->loginButton);
    popup->shopLotPriceView = Parts::Price(root, Shop::ShopLotPriceMode::PreferInApp);
    popup->shopButton = Parts::Button(root, "ButtonShop", "Shop");
    popup->shopBadgeObject = &Badge(root, "ShopBadge", "Best deal");
    popup->shuffleButton = Parts::Button(root, "ButtonShuffle", "Play a duel");
    CloseButton(root);
    root.AddComponent<OfferCounter>();
}

void OfferWindowTemplates::BuildLoginOffer(GameObject& root) {
    auto& popup = Parts::Shell<LoginOfferPopup>(root, "Log in with Facebook");
    popup.rewardView = &Rewards(root);
    BoundButton<LoginOfferPopup>(root, "ButtonLogin", "Log in", [](LoginOfferPopup& window) { window.OnLoginButton(); });
    CloseButton(root);
    root.AddComponent<OfferCounter>();
}

// No close button is built, so "Collect" is the one button that leads out of this window.
void OfferWindowTemplates::BuildLoginReward(GameObject& root) {
    auto& window = Parts::Shell<Core::WindowBaseView>(root, "Your reward for logging in");
    auto* popup = root.AddComponent<LoginRewardPopup>();
    popup->windowView = &window;
    popup->rewardView = &Rewards(root);
    // Collecting flies every shown item to the HUD before the window closes.
    BoundButton<LoginRewardPopup>(root, "ButtonOk", "Collect", [](LoginRewardPopup& reward) {
        // Runs over indexes 0 to 3, however many rewards the window was given.
        for (int i = 0; i < kRewardViews; ++i) reward.CollectReward(i);
        reward.Collect();
    });
}

}  // namespace Varko::Offers
