#pragma once
// The base of the piggy bank's scene views: follows the bank while enabled.

#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::PiggyBank {

class PiggyBankActor;

/// Redraws when enabled and on every `EvUpdated`; lets go of the actor's events only while that
/// same actor is installed (a view destroyed after the game context must not reach it).
class PiggyBankView : public Framework::GameBehaviour {
protected:
    PiggyBankView() = default;
    PiggyBankView(const PiggyBankView& other) : GameBehaviour(other) {}
    ~PiggyBankView() override;

    /// The installed piggy bank, or null.
    [[nodiscard]] static PiggyBankActor* Actor();

    void OnEnable() override;
    void OnDisable() override;

    virtual void UpdateView() = 0;
    virtual void OnCollected(const std::vector<BrisenKovald::Server::ItemOrBonus>&) {}

private:
    void Stop();

    PiggyBankActor* followed = nullptr;
    Engine::SubscriptionId updatedId = 0;
    Engine::SubscriptionId collectedId = 0;
};

}  // namespace Varko::PiggyBank
