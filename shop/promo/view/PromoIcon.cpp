/*
 * Runs one badge from set-up to removal. `Awake` caches the animator and canvas, `Init` hands over
 * the promo and starts its countdown, and a click opens the promo's window. The other methods set
 * animator parameters or canvas sorting, and do nothing when that component is absent.
 */
#include "shop/promo/view/PromoIcon.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/windows/PopUp.h"
#include "shop/IShopViewContext.h"
#include "shop/promo/PromoAspect.h"
#include "shop/promo/PromoController.h"
#include "shop/promo/view/PromoPopup.h"

namespace Varko::Promo {

PromoIcon::PromoIcon() {
    // The static initializer runs once per process, however many badges are built, so the event
    // name is registered a single time.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<PromoIcon>("DestroySelf", &PromoIcon::DestroySelf);
        return true;
    }();
    (void)registered;
}

void PromoIcon::Awake() {
    animator = GetGameObject().GetComponent<Engine::Animator>();
    canvas = GetGameObject().GetComponent<Engine::Canvas>();
}

void PromoIcon::Init(const PromoAspect* promo) {
    aspect = promo;
    if (promo != nullptr) Follow(promo->TimerId());
}

void PromoIcon::AnimateShow() {
    if (Engine::Animator* look = animator.Get()) look->SetBool("Show", true);
}

void PromoIcon::HideAndDestroy() {
    // Cleared first, so `Aspect` already answers null while the hide animation plays.
    aspect = nullptr;
    Engine::Animator* look = animator.Get();
    // A badge made while its row was enabled stays in the template's first state and was never
    // shown by "Show": it has no hide animation to wait for.
    if (look != nullptr && look->GetBool("Show")) {
        // A second call during the hide animation finds "Show" false and takes the other branch,
        // destroying the badge at once.
        look->SetBool("Show", false);
    } else {
        DestroySelf();
    }
}

void PromoIcon::Animate() {
    if (Engine::Animator* look = animator.Get()) look->SetTrigger("Effect");
}

void PromoIcon::OnClick() {
    PromoController* promos = Shop::InstalledPromosOrNull();
    // The promo can end between `Init` and the click, so the controller must confirm the pointer
    // before it is dereferenced below.
    if (promos == nullptr || !promos->IsValid(aspect)) return;
    Shop::IShopViewContext* context = Shop::InstalledShopContextOrNull();
    if (Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr) {
        PromoPopup::Show(*factory, *aspect);
    }
}

void PromoIcon::MoveToFront() {
    Engine::Canvas* own = canvas.Get();
    if (own == nullptr) return;
    own->SetOverrideSorting(true);
    own->SetSortingLayerName("PopUp");
    // Added just when absent, so repeated calls leave one marker for `MoveBack` to remove.
    if (GetGameObject().GetComponent<Core::PopUp>() == nullptr) GetGameObject().AddComponent<Core::PopUp>();
}

void PromoIcon::MoveBack() {
    Engine::Canvas* own = canvas.Get();
    if (own == nullptr) return;
    own->SetOverrideSorting(false);
    if (auto* marker = GetGameObject().GetComponent<Core::PopUp>()) Engine::Object::Destroy(marker);
}

void PromoIcon::StartBubble() {
    if (Engine::Animator* look = animator.Get()) look->SetBool("Bubble", true);
}

}  // namespace Varko::Promo
