#pragma once
// What reward windows with a chest do with their list: reveal it step by step, then fly it home.

#include <memory>

#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}
namespace Varko::Util {
class DynamicSortingOrder;
}

namespace Varko::Framework::Inventory {

class ItemOrBonusDelivery;
class ItemOrBonusPackView;
class ItemOrBonusView;

/// The reveal sets each reward view's animator flag "Visibility", first to last, one step apart.
/// The flight sends each reward, last to first and one step apart, to its HUD target with a
/// "CarrierToHud" carrier (lifted above the window's canvas), asks the HUD to count an item by
/// its amount (a bonus to re-read) when its carrier lands, empties and hides its view, and ends
/// when every carrier has landed. A reward for which no carrier could be made keeps its view and
/// is not waited for. Owned by the window that runs the routines, on its own host.
class RewardPackFlight final {
public:
    /// Seconds between two rewards appearing or taking off.
    static constexpr double STEP_SECONDS = 0.15;
    static constexpr const char* CARRIER_TYPE = "CarrierToHud";

    [[nodiscard]] static Engine::Routine Reveal(Engine::Ref<ItemOrBonusPackView> pack);
    [[nodiscard]] Engine::Routine Fly(Engine::Ref<ItemOrBonusPackView> pack, Engine::Ref<ItemOrBonusDelivery> delivery,
                                      Engine::Ref<Util::DynamicSortingOrder> sorting);

    /// Carriers still flying to the HUD.
    [[nodiscard]] int CarriersInFlight() const { return *flying; }

private:
    void Launch(ItemOrBonusView& view, ItemOrBonusDelivery& delivery, Util::DynamicSortingOrder* sorting);

    /// Shared with the carriers' callbacks, which may land after the window went.
    std::shared_ptr<int> flying = std::make_shared<int>(0);
};

}  // namespace Varko::Framework::Inventory
