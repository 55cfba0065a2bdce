#pragma once
// What the world map reaches of the game context beside the build screen's context.

#include <cstdint>
#include <functional>

#include "core/features/IOfferTrigger.h"

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class Timers;
}

namespace Varko::Locations {

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the components find it there with `Contexts::Find`.
class IMapContext {
public:
    virtual ~IMapContext() = default;
    [[nodiscard]] virtual Core::Timers* TimersOrNull() = 0;
    virtual void NavigateToField() = 0;
    virtual void TriggerOffer(Features::OfferTrigger trigger) = 0;
    virtual void ShowLockedLocationPopup() = 0;
    /// The defended-location bonus window of `locationId`; `onEnterLocation` enters it.
    virtual void ShowDefendedLocationBonusAwaitPopup(std::int32_t locationId, std::function<void()> onEnterLocation) = 0;
    /// Sets the hint marker on `marker` (or below it) shown or hidden.
    virtual void SetHintObjectShown(Engine::GameObject& marker, bool shown) = 0;
};

/// The installed context as `IMapContext`, or null.
[[nodiscard]] IMapContext* InstalledMapContextOrNull();

}  // namespace Varko::Locations
