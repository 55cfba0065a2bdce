#pragma once
// What the scene components behind `Locations::IMapContext` reach of the game context.

#include <memory>

#include "locations/map/IMapContext.h"

namespace Varko::Navigation {
class NavigationManager;
}
namespace Varko::Offers {
class OfferController;
}
namespace Varko::Core {

class PopUpFactory;
class Timers;

/// `Locations::IMapContext` over the managers `GameContext` owns. It reaches `Timers`, `PopUpFactory`,
/// `NavigationManager`, `OfferController`. Each getter answers null while its manager does not exist. Made and
/// registered once by the game context; main thread only.
class MapContext final : public Locations::IMapContext {
public:
    MapContext(const std::unique_ptr<Core::Timers>& timers, const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
               const std::unique_ptr<Navigation::NavigationManager>& navigationManager,
               const std::unique_ptr<::Varko::Offers::OfferController>& offers)
        : timers(timers), popUpFactory(popUpFactory), navigationManager(navigationManager), offers(offers) {}

    [[nodiscard]] Core::Timers* TimersOrNull() override { return timers.get(); }
    void NavigateToField() override;
    void TriggerOffer(Features::OfferTrigger trigger) override;
    void ShowLockedLocationPopup() override;
    void ShowDefendedLocationBonusAwaitPopup(std::int32_t locationId, std::function<void()> onEnterLocation) override;
    void SetHintObjectShown(Engine::GameObject& marker, bool shown) override;

private:
    const std::unique_ptr<Core::Timers>& timers;
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    const std::unique_ptr<Navigation::NavigationManager>& navigationManager;
    const std::unique_ptr<::Varko::Offers::OfferController>& offers;
};

}  // namespace Varko::Core
