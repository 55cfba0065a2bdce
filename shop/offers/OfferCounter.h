#pragma once
// Marks a window that the offer-window scheduler opened on its own.

#include "core/views/framework/GameBehaviour.h"

namespace Varko::Offers {

/// While enabled, holds `NumActiveAutoOffers` up by one, so the scheduler's next step (and every
/// other queue step that waits for no offer) waits until the window closes.
class OfferCounter final : public Framework::GameBehaviour {
public:
    OfferCounter() = default;
    OfferCounter(const OfferCounter& other) : GameBehaviour(other) {}
    ENGINE_CLONEABLE(OfferCounter)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool counted = false;
};

}  // namespace Varko::Offers
