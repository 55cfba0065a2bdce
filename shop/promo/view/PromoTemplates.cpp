/*
 * Builds the badge, window, rows and label in code. `RegisterAll` ties template paths to builder
 * functions, which run on a root object when a template is made, while `BuildHud`,
 * `BuildShopPanel` and `BuildView` add children straight to a given parent. Rows and views are
 * assembled inactive and switched on last, because enabling makes them read their fields.
 * `BadgeTemplate` answers with the same paths that `RegisterAll` registers.
 */
#include "shop/promo/view/PromoTemplates.h"

#include <string>
#include <utility>

#include "assets/animation/FlagLayers.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "popups/templates/ClickBinding.h"
#include "shop/promo/view/PromoHud.h"
#include "shop/promo/view/PromoIcon.h"
#include "shop/promo/view/PromoPopup.h"
#include "shop/promo/view/PromoView.h"
#include "shop/promo/view/ShopPromoPanel.h"
#include "shop/windows/ShopTemplateParts.h"

namespace Varko::Promo {

namespace {

using Engine::AnimatorController;
using Engine::GameObject;
using Parts = Shop::ShopTemplateParts;
using ParameterType = Parts::ParameterType;

/// Bools "Show" and "Bubble", trigger "Effect": hiding ends with `DestroySelf`; the bubble and the
/// effect play in layers of their own.
std::shared_ptr<AnimatorController> BadgeController() {
    // Built on the first call and shared by every badge after that, so the flag layers are added
    // to it just once.
    static const auto controller = [] {
        auto built = Parts::BadgeController({"PromoBadge", "Idle", "Show", "PromoBadgeHide", "DestroySelf", false,
                                             {{"Bubble", ParameterType::Bool}, {"Effect", ParameterType::Trigger}}});
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

void BuildBadge(GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(BadgeController());
    auto* icon = root.AddComponent<PromoIcon>();
    // Set here on the template's icon; the bubble starts when the countdown gets down to this many
    // seconds.
    icon->timeRestForBubble = PromoTemplates::BUBBLE_SECONDS;
    icon->timer = Parts::Composed(root, "Timer");
    icon->timer->SetFormat("{timer}");
    root.AddComponent<Engine::Button>();
    // Looks the badge up on the object it is handed. Capturing `icon` instead would tie the
    // handler to the badge built here, not to the one clicked.
    root.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* badge = self.GetComponent<PromoIcon>()) badge->OnClick();
    });
}

void BuildPopup(GameObject& root) {
    auto& popup = Parts::Shell<PromoPopup>(root, "Promo");
    popup.desc = Parts::Composed(root, "Description");
    // The label is filled by `PromoPopup::Init`: a custom value of 200 reads "+200% (x3)", as (200
    // + 100) / 100 is 3.
    popup.desc->SetFormat("+{value}% (x{multiplier})");
    popup.timer = Parts::Composed(root, "Timer");
    popup.timer->SetFormat("{timer}");
    Parts::Button(root, "ButtonWheel", "Spin the wheel")->GetGameObject().AddComponent<Core::ClickBinding>([](GameObject& self) {
        // The button is a child of the window's root, so the window is searched for among its
        // parents.
        if (auto* window = self.GetComponentInParent<PromoPopup>()) window->ShowVarkoWheel();
    });
    Parts::Button(root, "ButtonClose", "Close")->GetGameObject().AddComponent<Core::ClickBinding>([](GameObject& self) {
        // A window already hiding ignores further clicks on the close button.
        if (auto* window = self.GetComponentInParent<PromoPopup>(); window != nullptr && !window->Hiding()) window->HideAndDestroy();
    });
}

// Shared by the HUD and shop rows. `Row` must be a component with an `iconsContainer`, and which
// promos it takes is decided by its own `Accepts`.
template <typename Row>
void BuildRow(GameObject& parent, const char* name) {
    GameObject& object = Parts::Child(parent, name);
    // Off while it is put together: a row builds its badges when enabled.
    object.SetActive(false);
    auto* row = object.AddComponent<Row>();
    // Must be set before the row is activated, since its `OnEnable` rebuilds the badges
    // immediately.
    row->iconsContainer = &Parts::Child(object, "Icons");
    object.SetActive(true);
}

/// The styles whose HUD badge other features find by tag.
constexpr std::pair<const char*, const char*> kTaggedBadges[] = {{"promo_location_boost", "Varko/UI/PromoLocationBoost"},
                                                                 {"promo_bandit_golden_bar", "Varko/UI/PromoBanditGoldenBar"}};

// Used both to register and to look up, so the two paths cannot drift apart.
// "promo_location_boost" gives
// "Assets/Varko/Promo/Templates/promo_location_boost/PromoBadge.prefab".
std::string TaggedBadgeTemplate(const char* style) { return std::string("Assets/Varko/Promo/Templates/") + style + "/PromoBadge.prefab"; }

}  // namespace

std::string PromoTemplates::BadgeTemplate(const std::string& style) {
    for (const auto& [tagged, tag] : kTaggedBadges) {
        // The whole style must match: "promo_location_boost_2" would fall through to the shared
        // template.
        if (style == tagged) return TaggedBadgeTemplate(tagged);
    }
    return BADGE_TEMPLATE;
}

void PromoTemplates::RegisterAll() {
    Engine::Templates::Register(BADGE_TEMPLATE, &BuildBadge);
    for (const auto& [style, tag] : kTaggedBadges) {
        // Copies the tag pointer into the closure, which outlives the loop; the pointer names a
        // string literal and so stays valid.
        Engine::Templates::Register(TaggedBadgeTemplate(style), [tag = tag](GameObject& root) {
            BuildBadge(root);
            root.SetTag(tag);
        });
    }
    // One window template is registered for all styles; badges differ by tag, windows do not.
    Engine::Templates::Register(POPUP_TEMPLATE, &BuildPopup);
}

void PromoTemplates::BuildHud(GameObject& parent) { BuildRow<PromoHud>(parent, "PromoHud"); }

PromoView& PromoTemplates::BuildView(GameObject& parent, std::vector<std::string> styles) {
    GameObject& object = Shop::ShopTemplateParts::Child(parent, "PromoView");
    // Kept inactive until the styles, content and text are in place: `PromoView::OnEnable`
    // searches the styles and updates the label at once.
    object.SetActive(false);
    auto* view = object.AddComponent<PromoView>();
    view->styles = std::move(styles);
    GameObject& content = Shop::ShopTemplateParts::Child(object, "Content");
    // Starts hidden; the view turns it on when it finds an active promo.
    content.SetActive(false);
    view->content = &content;
    view->text = Shop::ShopTemplateParts::Composed(content, "Text");
    // A custom value of 150 reads "+150% x2", because 250 / 100 drops the remainder.
    view->text->SetFormat("+{value}% x{multiplier}");
    object.SetActive(true);
    return *view;
}

void PromoTemplates::BuildShopPanel(GameObject& parent) { BuildRow<Shop::ShopPromoPanel>(parent, "ShopPromoPanel"); }

}  // namespace Varko::Promo
