#pragma once
// What the slot's win effects ask of a promo's badge on screen.

namespace Varko::Features {

/// A component interface: the promo badge (the shop's promo icon) implements it, so the slot's
/// effects can play it without the shop. Main thread only.
class IPromoIcon {
public:
    virtual ~IPromoIcon() = default;
    /// Plays the badge's effect animation.
    virtual void Animate() = 0;

protected:
    IPromoIcon() = default;
    IPromoIcon(const IPromoIcon&) = default;
    IPromoIcon& operator=(const IPromoIcon&) = default;
};

}  // namespace Varko::Features
