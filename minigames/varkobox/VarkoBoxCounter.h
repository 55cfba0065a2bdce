#pragma once
// The HUD counter of the reward boxes that can be opened now.

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "widgets/counters/CountBadge.h"

namespace Varko::VarkoBox {

class VarkoBoxController;

/// `counter` is active while boxes can be opened; `counterText` shows their number. Redrawn
/// after every box update while exposed.
class VarkoBoxCounter final : public Framework::CountBadge {
public:
    ENGINE_CLONEABLE(VarkoBoxCounter)
    VarkoBoxCounter() = default;
    /// A copy starts without a subscription.
    VarkoBoxCounter(const VarkoBoxCounter& other) : CountBadge(other) {}

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    VarkoBoxController* subscribed = nullptr;
    Engine::SubscriptionId updatedId = 0;
};

}  // namespace Varko::VarkoBox
