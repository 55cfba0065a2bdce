#pragma once
// A scene component's hold on the promo controller's two events.

#include <functional>

#include "engine/Event.h"

namespace Varko::Promo {

class PromoAspect;
class PromoController;

/// Subscribes to the installed controller's change and removal events and lets go of them
/// again only while that same controller is installed: a view destroyed after the game context
/// must not reach the gone controller.
class PromoEvents final {
public:
    using Handler = std::function<void(const PromoAspect&)>;

    PromoEvents() = default;
    PromoEvents(const PromoEvents&) = delete;
    PromoEvents& operator=(const PromoEvents&) = delete;
    ~PromoEvents() { Stop(); }

    /// The installed controller (null without one), followed until `Stop`.
    PromoController* Follow(Handler changed, Handler deleted);
    void Stop();

private:
    PromoController* followed = nullptr;
    Engine::SubscriptionId changedId = 0;
    Engine::SubscriptionId deletedId = 0;
};

}  // namespace Varko::Promo
