#pragma once

#include "hud/menu/JackpotAvailabilityBase.h"

namespace Varko::Hud {

/// Sets the bool "JackpotIsActive" of its own object's animator while the jackpot may be shown.
class JackpotSwitchAvailability final : public JackpotAvailabilityBase {
public:
    JackpotSwitchAvailability() = default;
    ENGINE_CLONEABLE(JackpotSwitchAvailability)

protected:
    void Apply(bool canBeShowed) override;
};

}  // namespace Varko::Hud
