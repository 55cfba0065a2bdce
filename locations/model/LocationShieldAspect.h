#pragma once
// The client's mirror of one running location shield.

#include <cstdint>
#include <memory>
#include <string>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"

namespace Varko::Client {
class AspectTime;
}

namespace Varko::Locations {

/// The item exists only while its location is shielded; it carries the shield's end time.
class LocationShieldAspect final : public Client::AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(LocationShieldAspect, locationShield)

    [[nodiscard]] std::int32_t LocationId() const;
    [[nodiscard]] static constexpr bool Active() { return true; }
    /// The key of the shield's countdown in the timer registry: "TimerBonus_" and the item id.
    /// The timed bonuses use the same prefix; item ids are unique, so the keys never meet.
    [[nodiscard]] const std::string& TimerId() const { return timerId; }
    /// Whole seconds.
    [[nodiscard]] std::int64_t DurationSec() const;
    /// A new game-clock time ending with the shield.
    [[nodiscard]] std::shared_ptr<const Client::AspectTime> Timer() const;

    void OnCreate() override;

private:
    std::string timerId;
};

}  // namespace Varko::Locations
