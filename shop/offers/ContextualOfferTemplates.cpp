/*
 * Builds the offer window, the HUD badge and the strip for the badges from code. RegisterAll files
 * the two build functions under their template names, while BuildHud adds the strip directly below
 * a parent. The builders fill the public fields that the window and the badge work with later, and
 * bind the button clicks to their methods.
 */
#include "shop/offers/ContextualOfferTemplates.h"

#include <memory>

#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "popups/templates/ClickBinding.h"
#include "shop/offers/ContextualOfferIcon.h"
#include "shop/offers/ContextualOfferPopup.h"
#include "shop/offers/OffersHud.h"
#include "shop/windows/ShopLotPriceView.h"
#include "shop/windows/ShopTemplateParts.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"

namespace Varko::ContextualOffers {

namespace {

using Engine::AnimationClip;
using Engine::AnimationEvent;
using Engine::GameObject;
using Parts = Shop::ShopTemplateParts;

/// States "Idle", "Show", "Bubble" and "Hide", whose end calls `DestroySelf`.
std::shared_ptr<Engine::AnimatorController> BadgeController() {
    // One controller is built on first use and shared by the badges this template makes.
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("ContextualOfferBadge");
        auto& layer = built->AddLayer("Base");
        layer.AddState("Idle");
        layer.AddState("Show");
        layer.AddState("Bubble");
        // The event sits at the clip's last moment, so the badge goes only after the hide
        // animation has run its full length. Its name must match the one ContextualOfferIcon
        // registers.
        layer.AddState("Hide", AnimationClip::Create("ContextualOfferBadgeHide", Parts::CLIP_SECONDS, false,
                                                     {AnimationEvent{Parts::CLIP_SECONDS, "DestroySelf", 0, 0, {}}}));
        return built;
    }();
    return controller;
}

/// A line of item views in a horizontal layout; the inactive view template is its first child.
GameObject& Line(GameObject& root, const char* name) {
    // The view template is returned, not the line: the window finds the line as the template's
    // parent, puts its copies there and activates each one.
    GameObject& line = Parts::Child(root, name);
    line.AddComponent<Engine::HorizontalLayoutGroup>();
    GameObject& sample = Parts::Child(line, "Reward");
    Parts::RewardView(sample);
    sample.SetActive(false);
    return sample;
}

// The handler receives the window as an argument, so it needs no capture of the object being built
// here.
template <typename Handler>
void Bind(Engine::Button* button, Handler handler) {
    button->GetGameObject().AddComponent<Core::ClickBinding>(Core::ClickBinding::OnOwner<ContextualOfferPopup>(handler));
}

void BuildPopup(GameObject& root) {
    auto& popup = Parts::Shell<ContextualOfferPopup>(root, "Special offer");
    popup.timer = Parts::Composed(root, "Timer");
    popup.timer->SetFormat("{timer}");
    popup.RTemplate = &Line(root, "TopLine");
    popup.BTemplate = &Line(root, "BottomLine");
    // The default steps shrink 3 top items to 0.8 and 5 or more to 0.5, with spacing 0 in the top
    // line and 2 in the bottom one.
    popup.dynamicScale = std::make_shared<const ContextualOfferDynamicScale>();
    popup.priceView = Parts::Price(root, Shop::ShopLotPriceMode::PreferInApp);
    // With this off, closing without buying skips the shop and goes straight to the else-action
    // once the window has gone.
    popup.shouldShowShop = false;
    Bind(Parts::Button(root, "ButtonBuy", "Buy"), [](ContextualOfferPopup& window) { window.BuyClick(); });
    Bind(Parts::Button(root, "ButtonClose", "Close"), [](ContextualOfferPopup& window) { window.CloseClick(); });
}

void BuildBadge(GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    auto* icon = root.AddComponent<ContextualOfferIcon>();
    icon->animator = root.AddComponent<Engine::Animator>();
    icon->animator->SetRuntimeAnimatorController(BadgeController());
    icon->timeRestForBubble = 300;
    icon->timer = Parts::Composed(root, "Timer");
    icon->timer->SetFormat("{timer}");
    root.AddComponent<Engine::Button>();
    // The badge is looked up on the object passed in at the click, so a cloned badge opens its own
    // offer and not the template's.
    root.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* badge = self.GetComponent<ContextualOfferIcon>()) badge->OnClick();
    });
}

}  // namespace

void ContextualOfferTemplates::RegisterAll() {
    Engine::Templates::Register(POPUP_TEMPLATE, &BuildPopup);
    Engine::Templates::Register(BADGE_TEMPLATE, &BuildBadge);
}

void ContextualOfferTemplates::BuildHud(GameObject& parent) {
    GameObject& object = Parts::Child(parent, "OffersHud");
    // Off while it is put together: the strip builds its badges when enabled.
    object.SetActive(false);
    auto* strip = object.AddComponent<OffersHud>();
    strip->iconsContainer = &Parts::Child(object, "Icons");
    object.SetActive(true);
}

}  // namespace Varko::ContextualOffers
