#pragma once
// The promos the server runs, each shown with its style's art once that art is loaded.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/features/IPromoController.h"
#include "engine/Event.h"
#include "shop/StyleBundles.h"

namespace BrisenKovald::Server {
class ITimeContext;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class Timers;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}
namespace Varko::Shop {
class ShopController;
}

namespace Varko::Promo {

class PromoAspect;
class PromoChangePriceAspect;
class PromoAspectSimple;

/// Mirrors the promo items in creation order, keeps a countdown "Promo_" + id per promo, and
/// counts per style the promos whose art bundle has loaded: a promo is active only while its
/// style is counted. Each counted promo holds its own reference to the bundle and gives it back
/// more than 1 s of game time after its removal, so another promo of the style arriving meanwhile
/// keeps the art. A style that is not a usable asset name is logged and never loads; a promo
/// removed while its bundle loads is not counted when the load completes (its reference is given
/// back then). A change-price promo replaces its shop group from its creation to its removal,
/// whatever its art. Made once by the game context (row 32); nothing to reset. Main thread only.
class PromoController final : public Features::IPromoController {
public:
    static constexpr std::string_view MAX_BET = "promo_max_bet";
    static constexpr std::string_view TOURNAMENT_BOOST = "promo_tournament_boost";
    static constexpr std::string_view BANDIT_GOLDEN_BAR = "promo_bandit_golden_bar";
    static constexpr std::string_view LOCATION_BOOST = "promo_location_boost";

    /// Registers the actors of `PromoAspectSimple` and `PromoChangePriceAspect`.
    PromoController(Client::ServerClient& client, Framework::Bundles::BundleManager& bundleManager, Core::Timers& timers,
                    Shop::ShopController& shop);
    ~PromoController() override;
    PromoController(const PromoController&) = delete;
    PromoController& operator=(const PromoController&) = delete;

    [[nodiscard]] const Features::IPromo* GetActivePromo(std::string_view style) const override;
    [[nodiscard]] PromoAspect* GetActivePromoAspect(std::string_view style) const;
    [[nodiscard]] Engine::Event<const Features::IPromo&>& evOnPromoChanged() override { return changed; }
    [[nodiscard]] Engine::Event<const Features::IPromo&>& evOnPromoDeleted() override { return deleted; }

    [[nodiscard]] bool IsValid(const PromoAspect* aspect) const;
    [[nodiscard]] bool HasLoadedBundle(const std::string& style) const { return bundles.HasLoadedBundle(style); }
    /// The active promos, in creation order (a new list each call).
    [[nodiscard]] std::vector<PromoAspect*> ActivePromo() const;
    [[nodiscard]] static std::string GetBundleNameByStyle(const std::string& style) { return style; }
    [[nodiscard]] int StyleCount(const std::string& style) const { return bundles.StyleCount(style); }

private:
    void OnCreate(PromoAspect* aspect);
    void OnUpdate(PromoAspect* aspect);
    void OnRemove(PromoAspect* aspect);
    [[nodiscard]] bool Mirrors(const PromoAspect* aspect) const;

    Core::Timers& timers;
    const BrisenKovald::Server::ITimeContext& timeContext;
    Shop::ShopController& shop;
    Shop::StyleBundles bundles;
    std::vector<PromoAspect*> aspects;
    Engine::Event<const Features::IPromo&> changed;
    Engine::Event<const Features::IPromo&> deleted;
};

}  // namespace Varko::Promo
