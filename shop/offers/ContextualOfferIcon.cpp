/*
 * Ties a HUD badge to one offer: Init stores the offer and follows its timer, the animator plays
 * the badge's states, and a click opens the window if the controller still accepts the offer.
 */
#include "shop/offers/ContextualOfferIcon.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "shop/IShopViewContext.h"
#include "shop/offers/ContextOfferAspect.h"
#include "shop/offers/ContextualOfferPopup.h"
#include "shop/offers/ContextualOffersController.h"

namespace Varko::ContextualOffers {

ContextualOfferIcon::ContextualOfferIcon() {
    // The static makes the registration run once, at the first badge constructed.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<ContextualOfferIcon>("DestroySelf", &ContextualOfferIcon::DestroySelf);
        return true;
    }();
    (void)registered;
}

void ContextualOfferIcon::OnCloned(const Engine::CloneMap& map) {
    // The copied animator reference still names the source badge's animator until it is mapped.
    // The offer is not copied, so a clone needs its own Init.
    CloneCountdown(map);
    animator = map.Map(animator);
}

void ContextualOfferIcon::Init(const ContextOfferAspect* offer) {
    aspect = offer;
    if (offer != nullptr) Follow(offer->TimerId());
}

void ContextualOfferIcon::Play(const char* state) {
    if (Engine::Animator* look = animator.Get()) look->Play(state);
}

void ContextualOfferIcon::AnimateShow() { Play("Show"); }

void ContextualOfferIcon::HideAndDestroy() {
    // Cleared before the animation starts, so Aspect() is already null while the badge plays out.
    aspect = nullptr;
    Play("Hide");
}

void ContextualOfferIcon::StartBubble() { Play("Bubble"); }

void ContextualOfferIcon::OnClick() {
    ContextualOffersController* offers = Shop::InstalledContextualOffersOrNull();
    if (offers != nullptr && offers->IsValid(aspect)) ContextualOfferPopup::Show(*offers, *aspect);
}

}  // namespace Varko::ContextualOffers
