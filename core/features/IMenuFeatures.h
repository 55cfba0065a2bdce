#pragma once
// What the HUD's main menu reads of the features it opens that live beside the HUD: the prize
// wheel, the pyramid's bonuses, the jackpot information and the VIP offer.

#include <cstdint>

#include "engine/Event.h"

namespace Varko::Features {

/// The prize wheel (`VarkoWheelController`): whether a wheel item exists, and its opening.
class IPrizeWheel {
public:
    virtual ~IPrizeWheel() = default;
    [[nodiscard]] virtual bool IsValidAspect() const = 0;
    virtual void ShowVarkoWheel() = 0;
    /// Raised when the wheel item is created or removed.
    Engine::Event<> EvAvailabilityChanged;
};

/// The invited friends with a bonus or reward to collect (`PyramidController.BonusCount`).
class IPyramidBonuses {
public:
    virtual ~IPyramidBonuses() = default;
    [[nodiscard]] virtual std::int32_t BonusCount() const = 0;
    Engine::Event<> EvUpdated;
};

/// The windows of the slot machine's features that the menu opens.
class IMenuWindows {
public:
    virtual ~IMenuWindows() = default;
    /// `PopUpFactory.ShowJackpotInfo`.
    virtual void ShowJackpotInfo() = 0;
    /// `PopUpFactory.ShowVipOffer` without a callback.
    virtual void ShowVipOffer() = 0;
};

}  // namespace Varko::Features
