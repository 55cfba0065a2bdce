#include "shop/promo/PromoController.h"

#include <algorithm>

#include "assets/bundles/BundleManager.h"
#include "assets/utils/AssetName.h"
#include "core/client/ActorBuilder.h"
#include "core/client/ServerClient.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/routines/Routine.h"
#include "server/items/Item.h"
#include "shop/catalog/ShopController.h"
#include "shop/promo/PromoAspectSimple.h"
#include "shop/promo/PromoChangePriceAspect.h"

namespace Varko::Promo {

PromoController::PromoController(Client::ServerClient& client, Framework::Bundles::BundleManager& bundleManager,
                                 Core::Timers& timers, Shop::ShopController& shop)
    : bundleManager(bundleManager), timers(timers), timeContext(client.TimeContext()), shop(shop) {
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
            if (aspect != nullptr) this->shop.UnregisterGroupReplacement(aspect->OldGroupId(), aspect->Item().Id());
            OnRemove(aspect);
        });
    });
}

PromoController::~PromoController() { *alive = false; }

PromoController::Mirrored* PromoController::FindOrNull(const PromoAspect* aspect) {
    const auto found = std::find_if(aspects.begin(), aspects.end(), [aspect](const Mirrored& m) { return m.aspect == aspect; });
    return found != aspects.end() ? &*found : nullptr;
}

const PromoController::Mirrored* PromoController::FindOrNull(const PromoAspect* aspect) const {
    const auto found = std::find_if(aspects.begin(), aspects.end(), [aspect](const Mirrored& m) { return m.aspect == aspect; });
    return found != aspects.end() ? &*found : nullptr;
}

int PromoController::StyleCount(const std::string& style) const {
    const auto found = loadedBundles.find(style);
    return found != loadedBundles.end() ? found->second : 0;
}

bool PromoController::HasLoadedBundle(const std::string& style) const { return StyleCount(style) > 0; }

bool PromoController::IsValid(const PromoAspect* aspect) const {
    return aspect != nullptr && FindOrNull(aspect) != nullptr && HasLoadedBundle(aspect->Style());
}

std::vector<PromoAspect*> PromoController::ActivePromo() const {
    std::vector<PromoAspect*> active;
    for (const Mirrored& promo : aspects) {
        if (HasLoadedBundle(promo.aspect->Style())) active.push_back(promo.aspect);
    }
    return active;
}

PromoAspect* PromoController::GetActivePromoAspect(std::string_view style) const {
    for (const Mirrored& promo : aspects) {
        const std::string promoStyle = promo.aspect->Style();
        if (promoStyle == style && HasLoadedBundle(promoStyle)) return promo.aspect;
    }
    return nullptr;
}

const Features::IPromo* PromoController::GetActivePromo(std::string_view style) const { return GetActivePromoAspect(style); }

void PromoController::OnCreate(PromoAspect* aspect) {
    if (aspect == nullptr) return;
    if (FindOrNull(aspect) != nullptr) {
        Engine::Log::Warning("PromoAspect OnCreate, but there is aspect in lib  " + aspect->Style());
        return;
    }
    aspects.push_back(Mirrored{aspect, std::make_shared<bool>(true)});
    timers.Set(aspect->TimerId(), Client::GameTimer(aspect->Timer(), timeContext));
    TryLoadBundle(aspects.back());
}

void PromoController::TryLoadBundle(Mirrored& promo) {
    const std::string style = promo.aspect->Style();
    // The style becomes a bundle name and the paths of its badge and window.
    if (!Util::IsUsableAssetName(style)) {
        Engine::Log::ErrorF("[PromoController] unusable style '{0}': the promo stays inactive", style);
        return;
    }
    PromoAspect* aspect = promo.aspect;
    std::shared_ptr<bool> present = promo.present;
    std::weak_ptr<bool> controller = alive;
    // Every load takes a reference, also of a bundle already loaded: each counted promo gives
    // back exactly its own.
    bundleManager.LoadBundle(GetBundleNameByStyle(style), [this, controller, aspect, style, present](const auto&) {
        if (controller.expired()) return;
        OnBundleLoaded(aspect, style, present);
    });
}

void PromoController::OnBundleLoaded(PromoAspect* aspect, const std::string& style, const std::shared_ptr<bool>& present) {
    if (!bundleManager.IsBundleLoaded(style)) {
        Engine::Log::Error("[PromoController] couldn't load bundle");
        bundleManager.UnloadBundle(style);
        return;
    }
    if (!*present) {
        // Removed while its art loaded: it is not counted, and its reference goes back.
        bundleManager.UnloadBundle(style);
        return;
    }
    Mirrored* promo = FindOrNull(aspect);
    if (promo == nullptr) return;
    promo->counted = true;
    ++loadedBundles[style];
    if (IsValid(aspect)) changed.Invoke(*aspect);
}

void PromoController::OnUpdate(PromoAspect* aspect) {
    // The countdown keeps the end time read at creation.
    if (IsValid(aspect)) changed.Invoke(*aspect);
}

void PromoController::OnRemove(PromoAspect* aspect) {
    if (aspect == nullptr) return;
    Mirrored* promo = FindOrNull(aspect);
    if (promo == nullptr) {
        Engine::Log::Warning("PromoAspect OnRemove, but there is no aspect in lib  " + aspect->Style());
        return;
    }
    const std::string style = aspect->Style();
    *promo->present = false;
    if (promo->counted) {
        if (--loadedBundles[style] <= 0) loadedBundles.erase(style);
        ReleaseLater(style);
    }
    std::erase_if(aspects, [aspect](const Mirrored& m) { return m.aspect == aspect; });
    deleted.Invoke(*aspect);
    timers.Unset(aspect->TimerId());
}

void PromoController::ReleaseLater(const std::string& style) {
    routines.StartRoutine([](PromoController* self, std::weak_ptr<bool> controller, std::string style) -> Engine::Routine {
        const double start = Engine::Time::TimeSinceStartAsDouble();
        while (Engine::Time::TimeSinceStartAsDouble() - start <= UNLOAD_DELAY_SECONDS) co_await Engine::NextFrame();
        if (!controller.expired()) self->bundleManager.UnloadBundle(style);
    }(this, alive, style));
}

}  // namespace Varko::Promo
