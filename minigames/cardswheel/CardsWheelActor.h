#pragma once
// The actor of the cards-wheel item: the roulette the window draws and the wins it reports.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "minigames/cardswheel/CardsWheelAspect.h"
#include "minigames/cardswheel/Roulette.h"
#include "server/protocol/Enums.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class Timers;
}

namespace Varko::CardsWheel {

/// Follows the one cards-wheel item; without it every property is neutral and the actions send
/// nothing. A new `Roulette` is built at every item update (it outlives the item's removal).
/// Made once by the game context (row 41). Main thread only.
class CardsWheelActor final : public Client::ActorBase<CardsWheelAspect> {
public:
    using ItemNotify = ::com::brisenkovald::core::protocol::MsgItems::ItemNotify;

    /// Registers, in order: the actor of `CardsWheelAspect` and the notification handler. The
    /// timers are not needed.
    CardsWheelActor(Client::ServerClient& client, Core::Timers& timers);
    ~CardsWheelActor() override;
    CardsWheelActor(const CardsWheelActor&) = delete;
    CardsWheelActor& operator=(const CardsWheelActor&) = delete;

    [[nodiscard]] CardsWheelAspect* Aspect() const { return aspect; }
    [[nodiscard]] bool IsValidAspect() const { return aspect != nullptr; }
    [[nodiscard]] bool CanRoll() const { return aspect != nullptr && aspect->CanRoll(); }
    [[nodiscard]] bool WaitAd() const { return aspect != nullptr && !aspect->CanRoll(); }
    /// The aspect's sectors; none without an aspect.
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>* Sectors() const;
    [[nodiscard]] BrisenKovald::Server::ItemUnit Cost() const;
    [[nodiscard]] std::int32_t AdvCost() const { return aspect != nullptr ? aspect->AdvCost() : 0; }
    /// The record of the last item update; none before the first.
    [[nodiscard]] const Roulette* GetRoulette() const { return roulette.get(); }

    void Roll();
    void AdWatched();
    void HandleNotification(BrisenKovald::Enums::NotificationType type, const ItemNotify& notify);

    using ActorBase<CardsWheelAspect>::OnCreate;
    using ActorBase<CardsWheelAspect>::OnUpdate;
    using ActorBase<CardsWheelAspect>::OnRemove;
    void OnCreate(CardsWheelAspect* created) override;
    void OnUpdate(CardsWheelAspect* updated) override;
    void OnRemove(CardsWheelAspect* removed) override;

    /// Each win: the sector id (passed on unchanged, even outside the list) and the reward.
    Engine::Event<std::int32_t, const BrisenKovald::Server::ItemOrBonus&> WinSectorChangedEvent;
    /// After each item update, once the new roulette is stored.
    Engine::Event<> UpdateEvent;

private:
    CardsWheelAspect* aspect = nullptr;
    std::unique_ptr<Roulette> roulette;
};

}  // namespace Varko::CardsWheel
