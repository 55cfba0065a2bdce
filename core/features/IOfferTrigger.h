#pragma once
// The automatic offer windows that a moment of the game may start.

#include <cstdint>

namespace Varko::Features {

/// The moments of the game that start offer windows, as the offer controller numbers them.
enum class OfferTrigger : std::int32_t {
    LevelUp = 6,
    EnterBandit = 8,
    BanditAfterMiniGame = 9,
};

/// The offer controller's trigger. The shop's offer controller implements it; until it exists the
/// game context holds one that does nothing. Main thread only.
class IOfferTrigger {
public:
    virtual ~IOfferTrigger() = default;
    /// Runs the automatic offer windows of a trigger (the controller refuses during the tutorial
    /// and while another trigger runs).
    virtual void Trigger(OfferTrigger trigger) = 0;
};

}  // namespace Varko::Features
