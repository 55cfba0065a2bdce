#pragma once
// What features outside the VIP mode read of it.

#include "engine/Event.h"

namespace Varko::Features {

/// The VIP mode as the HUD shows it. The VIP mode implements it; until the game has one, the game
/// context holds one that is never enabled and never changes. Main thread only.
class IPremiumMode {
public:
    virtual ~IPremiumMode() = default;

    /// VIP mode is on now.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    /// The VIP mode's feature of a minigame's advert step is on.
    [[nodiscard]] virtual bool AdvertBonusActive() const { return false; }
    /// Raised after every change of the VIP item.
    [[nodiscard]] virtual Engine::Event<>& EvChanged() = 0;
};

}  // namespace Varko::Features
