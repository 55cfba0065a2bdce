#pragma once
// The contextual offers: one shop lot each, shown with its style's art once that art is loaded.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "engine/routines/RoutineHost.h"
#include "server/protocol/Enums.h"
#include "shop/StyleBundles.h"
#include "shop/offers/ContextOfferAspect.h"

namespace BrisenKovald::Server {
class ITimeContext;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class ActionQueue;
class PopUpFactory;
class Timers;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}
namespace Varko::Shop {
class ShopController;
}

namespace Varko::ContextualOffers {

/// Mirrors the offer items in arrival order with a countdown "ContextualOffer_" + id each. An
/// offer is valid while its style's art is loaded (`Shop::StyleBundles`, the promos' rule) and
/// its lot exists with a price; `evOnOfferChanged` says it became showable or changed while
/// showable, `evOnOfferDeleted` that it went. `ShowOffer` waits up to 2 s of game time for an
/// offer of the kind with its art, then queues its window or runs the else-action. Made once by
/// the game context (row 52); nothing to reset. Main thread only.
class ContextualOffersController final : public Client::ActorBase<ContextOfferAspect> {
public:
    using Kind = BrisenKovald::Enums::SpecialTag;
    static constexpr double SHOW_WAIT_SECONDS = 2.0;

    /// Registers itself as the actor of `ContextOfferAspect`.
    ContextualOffersController(Client::ServerClient& client, Framework::Bundles::BundleManager& bundleManager,
                               Core::Timers& timers, Core::PopUpFactory& popupFactory, Core::ActionQueue& actionQueue,
                               Shop::ShopController& shop);
    ~ContextualOffersController() override;
    ContextualOffersController(const ContextualOffersController&) = delete;
    ContextualOffersController& operator=(const ContextualOffersController&) = delete;

    [[nodiscard]] bool IsValid(const ContextOfferAspect* offer) const;
    [[nodiscard]] bool IsValidShopLot(const ContextOfferAspect& offer) const;
    /// The valid offers, in arrival order (a new list each call).
    [[nodiscard]] std::vector<ContextOfferAspect*> ActiveOffers() const;
    /// Whether the first offer of the kind (later ones are not asked) has a lot with a price.
    [[nodiscard]] bool HasValidOffer(Kind type) const { return GetOfferOrNull(type) != nullptr; }
    [[nodiscard]] ContextOfferAspect* GetOfferOrNull(Kind type) const;
    [[nodiscard]] bool HasOfferAndBundle(Kind type) const;
    [[nodiscard]] bool HasLoadedBundle(const std::string& style) const { return bundles.HasLoadedBundle(style); }
    [[nodiscard]] int StyleCount(const std::string& style) const { return bundles.StyleCount(style); }
    [[nodiscard]] static std::string GetBundleNameByStyle(const std::string& style) { return style; }
    [[nodiscard]] Shop::ShopController& Shop() const { return shop; }
    [[nodiscard]] Core::PopUpFactory& PopupFactory() const { return popupFactory; }
    /// The host of the routines that outlive a window (the close routine of the offer window).
    [[nodiscard]] Engine::RoutineHost& Routines() { return routines; }

    Engine::RoutineHandle ShowOffer(Kind type, std::function<void()> elseAction = {});
    void Reset() {}

    using ActorBase<ContextOfferAspect>::OnCreate;
    using ActorBase<ContextOfferAspect>::OnUpdate;
    using ActorBase<ContextOfferAspect>::OnRemove;
    void OnCreate(ContextOfferAspect* offer) override;
    void OnUpdate(ContextOfferAspect* offer) override;
    void OnRemove(ContextOfferAspect* offer) override;

    Engine::Event<ContextOfferAspect&> evOnOfferChanged;
    Engine::Event<ContextOfferAspect&> evOnOfferDeleted;

private:
    [[nodiscard]] bool Present(const ContextOfferAspect* offer) const;

    Core::Timers& timers;
    const BrisenKovald::Server::ITimeContext& timeContext;
    Core::PopUpFactory& popupFactory;
    Core::ActionQueue& actionQueue;
    Shop::ShopController& shop;
    Shop::StyleBundles bundles;
    std::vector<ContextOfferAspect*> aspects;
    /// Runs the show routines; dies with the controller.
    Engine::RoutineHost routines;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::ContextualOffers
