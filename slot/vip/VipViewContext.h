#pragma once
// What the VIP scene components reach of the game context.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Varko::Features {
class ILocationDefenceRewards;
}

namespace Varko::Bonuses {

class PremiumMode;

/// The managers the VIP windows, the collect-all button and the VIP switch ask for. An adapter of
/// the game context implements it and is registered under it in `Framework::Contexts`; the
/// components find it there with `Contexts::Find`. Every getter answers null (or the neutral value)
/// while the manager does not exist.
class IVipViewContext {
public:
    virtual ~IVipViewContext() = default;

    [[nodiscard]] virtual PremiumMode* PremiumModeOrNull() = 0;
    /// The locations' defence rewards, or null.
    [[nodiscard]] virtual Features::ILocationDefenceRewards* LocationDefenceRewardsOrNull() = 0;
    /// Whether the tutorial runs; false while there is none.
    [[nodiscard]] virtual bool TutorialActive() { return false; }
    /// The player's energy and shield maxima without VIP; 0 while the player is not known.
    [[nodiscard]] virtual std::int32_t EnergyBaseMaxNum() { return 0; }
    [[nodiscard]] virtual std::int32_t ShieldsBaseMaxNum() { return 0; }
    /// Whether the player's hint of that key is active; false while hints are not known.
    [[nodiscard]] virtual bool IsHintActive(std::string_view /*key*/) { return false; }
    /// Raised with the key of a changed hint, or null.
    [[nodiscard]] virtual Engine::Event<const std::string&>* HintChangedOrNull() { return nullptr; }
};

/// The installed context as `IVipViewContext`, or null.
[[nodiscard]] IVipViewContext* VipContextOrNull();
/// The installed context's VIP mode, or null.
[[nodiscard]] PremiumMode* PremiumModeOrNull();

}  // namespace Varko::Bonuses
