#pragma once

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"

namespace Varko::Hud {

/// Whether the jackpot may be shown: never during the tutorial; otherwise as the hint "jackpot"
/// says when it exists, else always.
[[nodiscard]] bool JackpotCanBeShowed();

/// Follows `JackpotCanBeShowed`: refreshed when created, when enabled and on a change of the hint
/// "jackpot" that changes the answer; `Apply` shows the answer.
class JackpotAvailabilityBase : public Framework::GameBehaviour {
public:
    void RefreshState();

protected:
    JackpotAvailabilityBase() = default;
    JackpotAvailabilityBase(const JackpotAvailabilityBase& other) : GameBehaviour(other) {}

    virtual void Apply(bool canBeShowed) = 0;
    void Awake() override { RefreshState(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool jackpotCanBeShowedPrev = false;
    Engine::SubscriptionId hintSubscription = 0;
    bool subscribed = false;
};

}  // namespace Varko::Hud
