/*
 * Ties two callbacks to the controller installed at the time of `Follow`, and keeps that
 * controller with both subscription ids. `Follow` begins with `Stop`, so one object holds at most
 * one pair of subscriptions.
 */
#include "shop/promo/view/PromoEvents.h"

#include "shop/IShopViewContext.h"
#include "shop/promo/PromoAspect.h"
#include "shop/promo/PromoController.h"

namespace Varko::Promo {

namespace {

/// The promo controller raises `Features::IPromo`s; every one of them is a mirrored aspect.
std::function<void(const Features::IPromo&)> AsAspect(PromoEvents::Handler handler) {
    return [handler = std::move(handler)](const Features::IPromo& promo) {
        // The pointer form of the cast yields null for a promo of another type, which is then
        // skipped instead of throwing.
        if (const auto* aspect = dynamic_cast<const PromoAspect*>(&promo)) handler(*aspect);
    };
}

}  // namespace

PromoController* PromoEvents::Follow(Handler changed, Handler deleted) {
    Stop();
    followed = Shop::InstalledPromosOrNull();
    if (followed == nullptr) return nullptr;
    // An empty handler takes no subscription; its id stays 0, which `Stop` reads as nothing to
    // undo.
    if (changed) changedId = followed->evOnPromoChanged().Subscribe(AsAspect(std::move(changed)));
    if (deleted) deletedId = followed->evOnPromoDeleted().Subscribe(AsAspect(std::move(deleted)));
    return followed;
}

void PromoEvents::Stop() {
    // Compares the stored pointer before any use of it, as it may point to a controller that is
    // gone.
    if (followed != nullptr && followed == Shop::InstalledPromosOrNull()) {
        if (changedId != 0) followed->evOnPromoChanged().Unsubscribe(changedId);
        if (deletedId != 0) followed->evOnPromoDeleted().Unsubscribe(deletedId);
    }
    followed = nullptr;
    changedId = 0;
    deletedId = 0;
}

}  // namespace Varko::Promo
