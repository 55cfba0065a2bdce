#pragma once
// The automatic offer windows that a moment of the game may start.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Varko::Features {

/// The moments of the game that start offer windows, as the offer controller numbers them.
enum class OfferTrigger : std::int32_t {
    None = 0,
    SessionStart = 1,
    NoEnergy = 2,
    NoCoins = 3,
    NoDiamonds = 4,
    NoCards = 5,
    LevelUp = 6,
    EnterMap = 7,
    EnterBandit = 8,
    BanditAfterMiniGame = 9,
};

/// The member's name; "None" for a value outside the enumeration.
[[nodiscard]] std::string ToString(OfferTrigger trigger);
/// The member of exactly that name, or none.
[[nodiscard]] std::optional<OfferTrigger> TryParseOfferTrigger(std::string_view name);

/// The offer controller's trigger. The shop's offer controller implements it; until it exists the
/// game context holds one that does nothing. Main thread only.
class IOfferTrigger {
public:
    virtual ~IOfferTrigger() = default;
    /// Runs the automatic offer windows of a trigger (the controller refuses during the tutorial
    /// and while another trigger runs).
    virtual void Trigger(OfferTrigger trigger) = 0;
    /// Runs the trigger's windows at once; true when a window opened (the caller then stays).
    virtual bool TriggerSync(OfferTrigger /*trigger*/) { return false; }
};

}  // namespace Varko::Features
