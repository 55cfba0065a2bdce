/*
 * Keeps the list of mirrored promos in step with the client's create, update and remove calls.
 * Creation lists the promo, starts its countdown and asks for its art; once the art is there,
 * `changed` announces it. Look-ups walk the list in creation order and pass over promos whose
 * style has no loaded bundle. Removal undoes these steps and raises `deleted`.
 */
#include "shop/promo/PromoController.h"

#include <algorithm>

#include "core/client/ActorBuilder.h"
#include "core/client/ServerClient.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "server/items/Item.h"
#include "shop/catalog/ShopController.h"
#include "shop/promo/PromoAspectSimple.h"
#include "shop/promo/PromoChangePriceAspect.h"

namespace Varko::Promo {

PromoController::PromoController(Client::ServerClient& client, Framework::Bundles::BundleManager& bundleManager,
                                 Core::Timers& timers, Shop::ShopController& shop)
    : timers(timers), timeContext(client.TimeContext()), shop(shop), bundles(bundleManager, "PromoController", "promo") {
    // The handlers capture this controller, so it must live as long as the client may call them.
    client.RegisterActor<PromoAspectSimple>([this](Client::ActorBuilder<PromoAspectSimple>& actor) {
        actor.OnCreate([this](PromoAspectSimple* aspect) { OnCreate(aspect); });
        actor.OnUpdate([this](PromoAspectSimple* aspect) { OnUpdate(aspect); });
        actor.OnRemove([this](PromoAspectSimple* aspect) { OnRemove(aspect); });
    });
    client.RegisterActor<PromoChangePriceAspect>([this](Client::ActorBuilder<PromoChangePriceAspect>& actor) {
        actor.OnCreate([this](PromoChangePriceAspect* aspect) {
            OnCreate(aspect);
            if (aspect == nullptr) return;
            this->shop.RegisterGroupReplacement(aspect->OldGroupId(), aspect->NewGroupId(), aspect->AffectedTypes(),
                                                aspect->Item().Id());
        });
        actor.OnUpdate([this](PromoChangePriceAspect* aspect) { OnUpdate(aspect); });
        actor.OnRemove([this](PromoChangePriceAspect* aspect) {
            // Goes before OnRemove, so the shop group is already back when listeners of `deleted`
            // run.
            if (aspect != nullptr) this->shop.UnregisterGroupReplacement(aspect->OldGroupId(), aspect->Item().Id());
            OnRemove(aspect);
        });
    });
}

PromoController::~PromoController() = default;

bool PromoController::Mirrors(const PromoAspect* aspect) const {
    return std::find(aspects.begin(), aspects.end(), aspect) != aspects.end();
}

// The list is searched by pointer before the style is read, so a promo that is no longer mirrored
// is never dereferenced.
bool PromoController::IsValid(const PromoAspect* aspect) const {
    return aspect != nullptr && Mirrors(aspect) && HasLoadedBundle(aspect->Style());
}

std::vector<PromoAspect*> PromoController::ActivePromo() const {
    std::vector<PromoAspect*> active;
    for (PromoAspect* promo : aspects) {
        if (HasLoadedBundle(promo->Style())) active.push_back(promo);
    }
    return active;
}

// When two promos share a loaded style, the one created first wins.
PromoAspect* PromoController::GetActivePromoAspect(std::string_view style) const {
    for (PromoAspect* promo : aspects) {
        const std::string promoStyle = promo->Style();
        if (promoStyle == style && HasLoadedBundle(promoStyle)) return promo;
    }
    return nullptr;
}

const Features::IPromo* PromoController::GetActivePromo(std::string_view style) const { return GetActivePromoAspect(style); }

void PromoController::OnCreate(PromoAspect* aspect) {
    if (aspect == nullptr) return;
    if (Mirrors(aspect)) {
        Engine::Log::Warning("PromoAspect OnCreate, but there is aspect in lib  " + aspect->Style());
        return;
    }
    // Listed before the bundle is requested, because the callback's IsValid check accepts only
    // mirrored promos.
    aspects.push_back(aspect);
    timers.Set(aspect->TimerId(), Client::GameTimer(aspect->Timer(), timeContext));
    bundles.Hold(aspect, GetBundleNameByStyle(aspect->Style()), [this, aspect] {
        // Checked again here, since the promo may have been removed while its art was loading.
        if (IsValid(aspect)) changed.Invoke(*aspect);
    });
}

// An update that comes before the art has loaded raises nothing; the load callback announces the
// promo later.
void PromoController::OnUpdate(PromoAspect* aspect) {
    // The countdown keeps the end time read at creation.
    if (IsValid(aspect)) changed.Invoke(*aspect);
}

void PromoController::OnRemove(PromoAspect* aspect) {
    if (aspect == nullptr) return;
    if (!Mirrors(aspect)) {
        Engine::Log::Warning("PromoAspect OnRemove, but there is no aspect in lib  " + aspect->Style());
        return;
    }
    bundles.Release(aspect);
    // Erased before `deleted` is raised, so listeners that ask for the active promos no longer
    // find this one, while the aspect passed to them can still be read. Unlike `changed`, the
    // event also comes for a promo whose art never loaded.
    std::erase(aspects, aspect);
    deleted.Invoke(*aspect);
    timers.Unset(aspect->TimerId());
}

}  // namespace Varko::Promo
