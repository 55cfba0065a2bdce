/*
 * Builds the contract windows and the badge panel in code and registers the builders under their
 * template paths. Each builder creates child objects, adds components and stores references to
 * them in the view that uses them; nothing is built until a template is requested. Repeated items,
 * the lot and the badge, are built once as inactive samples and handed to their catalog or panel.
 * Click handlers capture nothing and find their view from the clicked object, so they also work in
 * clones.
 */
#include "shop/contracts/ContractTemplates.h"

#include <nlohmann/json.hpp>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/views/sorting/DynamicSortingOrder.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "popups/templates/ClickBinding.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/contracts/ContractOfferBadgePanel.h"
#include "shop/contracts/ContractOfferBadgeView.h"
#include "shop/contracts/ContractOfferCatalogView.h"
#include "shop/contracts/ContractOfferLotView.h"
#include "shop/contracts/ContractOfferPopup.h"
#include "shop/contracts/ContractParrotView.h"
#include "shop/contracts/ContractRewardPopup.h"
#include "shop/windows/LotIconTemplateView.h"
#include "shop/windows/ShopLotPriceView.h"
#include "shop/windows/ShopTemplateParts.h"
#include "widgets/ads/OfferwallRewardPopup.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::ContractOffers {

namespace {

using Engine::AnimatorController;
using Engine::GameObject;
using Parts = Shop::ShopTemplateParts;
using ParameterType = Parts::ParameterType;

/// Bools "Visibility" and "Effect": hiding ends with `OnDisappearance`; the effect that comes with
/// a change of visibility plays in a layer of its own.
std::shared_ptr<AnimatorController> BadgeController() {
    // Built on first use and then shared by all badges. The flag layers are added inside the
    // initializer, because a later call would add them to the same controller again.
    static const auto controller = [] {
        auto built = Parts::BadgeController(
            {"ContractOfferBadge", "Hidden", "Visibility", "BadgeHide", "OnDisappearance", true, {{"Effect", ParameterType::Bool}}});
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

void BuildLotSample(GameObject& lots, View::ContractOfferCatalogView& catalog) {
    GameObject& sample = Parts::Child(lots, "LotSample");
    auto* view = sample.AddComponent<View::ContractOfferLotView>();
    view->backgroundImage = sample.AddComponent<Engine::Image>();
    view->lotIconView = Parts::Child(sample, "Icon").AddComponent<Shop::View::LotIconTemplateView>();
    view->immediateRewardView = Parts::Pack(sample, "ImmediateReward");
    view->periodicRewardView = Parts::Pack(sample, "PeriodicReward");
    GameObject& duration = Parts::Child(sample, "Duration");
    view->durationTextMesh = &Core::PopUpTemplates::Label(duration, "Days", "");
    view->durationSectorImage = Parts::Child(duration, "Sector").AddComponent<Engine::Image>();
    // The price and the button get a common parent for each price kind. OnUpdateState of the lot
    // view switches only the button's object, not this parent.
    GameObject& inApp = Parts::Child(sample, "InAppLot");
    view->inAppPriceView = Parts::Price(inApp, Shop::ShopLotPriceMode::InApp);
    view->inAppBuyButton = Parts::Button(inApp, "ButtonBuy", "Buy");
    GameObject& inGame = Parts::Child(sample, "InGameLot");
    view->inGamePriceView = Parts::Price(inGame, Shop::ShopLotPriceMode::InGame);
    view->inGameBuyButton = Parts::Button(inGame, "ButtonBuy", "Buy");
    GameObject& badge = Parts::Child(sample, "FactorBadge");
    // Refers to the whole badge object, so the enlarged scale for the largest factor applies to
    // the text inside it too.
    view->badgeTransform = &badge;
    view->badgeTextFormat = Parts::Composed(badge, "Factor");
    // The sample itself must not show up as a lot in the list, so it is left inactive.
    sample.SetActive(false);
    catalog.sampleLot = view;
}

void BuildOfferPopup(GameObject& root) {
    // The shell comes first because the popup keeps a reference to the window it returns.
    auto& window = Parts::Shell<Core::WindowBaseView>(root, "Contract");
    auto* popup = root.AddComponent<ContractOfferPopup>();
    popup->windowBase = &window;
    GameObject& lots = Parts::Child(root, "Lots");
    auto* catalog = lots.AddComponent<View::ContractOfferCatalogView>();
    catalog->dynamicSortingOrder = root.AddComponent<Util::DynamicSortingOrder>();
    BuildLotSample(lots, *catalog);
    popup->contractLots = catalog;
    Engine::Button* close = Parts::Button(root, "ButtonClose", "Close");
    close->GetGameObject().AddComponent<Core::ClickBinding>([](GameObject& self) {
        auto* owner = self.GetComponentInParent<ContractOfferPopup>();
        // Asks the popup for its window at click time; in a clone this is the clone's own window,
        // as OnCloned has mapped the reference.
        Core::WindowBaseView* frame = owner != nullptr ? owner->WindowBase() : nullptr;
        // A second click during the hide animation is ignored.
        if (frame != nullptr && !frame->Hiding()) frame->HideAndDestroy();
    });
}

void BuildRewardPopup(GameObject& root) {
    auto& window = Parts::Shell<Core::WindowBaseView>(root, "Contract reward");
    auto* popup = root.AddComponent<ContractRewardPopup>();
    popup->windowBase = &window;
    // Relies on the shell having put an Animator on the root: the next line uses it without a null
    // check.
    popup->animator = root.GetComponent<Engine::Animator>();
    popup->animator->SetRuntimeAnimatorController(Parts::CollectingWindowController());
    popup->parrotView = &ContractTemplates::AddParrot(root);
    popup->rewardPackView = Parts::Pack(root, "Rewards", true);
    // Uses the same flight setup as the offerwall reward window. The popup's delivery must be set,
    // since its reveal and collect routines end at once without one.
    popup->delivery = &Ads::OfferwallRewardPopup::AddFlights(root);
    popup->dynamicSortingOrder = root.AddComponent<Util::DynamicSortingOrder>();
    Engine::Button* collect = Parts::Button(root, "ButtonOk", "Collect");
    collect->GetGameObject().AddComponent<Engine::CanvasGroup>();
    // Starts switched off; FillRoutine switches it on after the reveal. If it started on,
    // TakeCollectButton would let a click claim the rewards before the chest has opened.
    collect->SetInteractable(false);
    popup->collectButton = collect;
}

}  // namespace

// No skeleton is assigned here, so OnStartShow and OnShown play nothing until one is set, and the
// two animation names matter only then. The chest still opens, as that depends on the animator
// alone. The returned reference belongs to the new child object of the parent.
View::ContractParrotView& ContractTemplates::AddParrot(GameObject& parent) {
    GameObject& object = Parts::Child(parent, "Parrot");
    auto* look = object.AddComponent<Engine::Animator>();
    look->SetRuntimeAnimatorController(Parts::ChestController());
    auto* parrot = object.AddComponent<View::ContractParrotView>();
    parrot->animator = look;
    parrot->parrotShowAnimationName = "show";
    parrot->parrotIdleAnimationName = "idle";
    return *parrot;
}

void ContractTemplates::BuildBadgePanel(GameObject& root) {
    // Added only when missing, so a root that already has a RectTransform keeps it with its
    // layout.
    if (root.GetComponent<Engine::RectTransform>() == nullptr) root.AddComponent<Engine::RectTransform>();
    auto* panel = root.AddComponent<View::ContractOfferBadgePanel>();
    GameObject& sample = Parts::Child(root, "BadgeSample");
    auto* look = sample.AddComponent<Engine::Animator>();
    look->SetRuntimeAnimatorController(BadgeController());
    auto* badge = sample.AddComponent<View::ContractOfferBadgeView>();
    badge->animator = look;
    sample.AddComponent<Engine::Button>();
    sample.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* view = self.GetComponent<View::ContractOfferBadgeView>()) view->OnClick();
    });
    // Deactivated after its components are in place; the panel receives the badge as its sample,
    // not as a badge to display.
    sample.SetActive(false);
    panel->sample = badge;
}

// Stores just the path and the builder function, so it must run before one of these paths is
// requested.
void ContractTemplates::RegisterAll() {
    Engine::Templates::Register(OFFER_POPUP_PATH, &BuildOfferPopup);
    Engine::Templates::Register(REWARD_POPUP_PATH, &BuildRewardPopup);
    Engine::Templates::Register(BADGE_PANEL_PATH, &BuildBadgePanel);
}

std::string ContractTemplates::ConfigJson() {
    // The ordered variant writes the keys in the order given here, which puts $type first. The two
    // paths are the same constants that RegisterAll uses, so the config and the registered
    // templates cannot drift apart.
    return nlohmann::ordered_json{{"$type", "ContractOfferConfig"},
                                  {"contractOfferPopup", OFFER_POPUP_PATH},
                                  {"contractRewardPopup", REWARD_POPUP_PATH}}
        .dump();
}

}  // namespace Varko::ContractOffers
