#pragma once
// What the pyramid's two badges share: following the friends while enabled.

#include <cstdint>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"

namespace Varko::Pyramid {

class PyramidController;

/// Repaints on enable and at each friend update, from `BonusCount`. Main thread only.
class PyramidBadge : public Framework::GameBehaviour {
protected:
    PyramidBadge() = default;
    PyramidBadge(const PyramidBadge& other) : GameBehaviour(other) {}

    void OnEnable() override;
    void OnDisable() override;
    virtual void Repaint(std::int32_t bonusCount) = 0;

private:
    void Refresh();

    PyramidController* subscribed = nullptr;
    Engine::SubscriptionId updatedId = 0;
};

}  // namespace Varko::Pyramid
