#pragma once
// What the slot's win effects and the location reward windows ask of a promo's badge on screen.

namespace Varko::Features {

/// A component interface: the promo badge (the shop's promo icon) implements it, so the slot's
/// effects and the new-location prize window can play and lift it without the shop. Main thread only.
class IPromoIcon {
public:
    virtual ~IPromoIcon() = default;
    /// Plays the badge's effect animation.
    virtual void Animate() = 0;
    /// Lifts the badge above the pop-ups (a window that flies from it) until `MoveBack`.
    virtual void MoveToFront() {}
    virtual void MoveBack() {}

protected:
    IPromoIcon() = default;
    IPromoIcon(const IPromoIcon&) = default;
    IPromoIcon& operator=(const IPromoIcon&) = default;
};

}  // namespace Varko::Features
