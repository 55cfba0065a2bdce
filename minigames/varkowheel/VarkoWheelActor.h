#pragma once
// The actor of the prize-wheel item: the roulette chain, the free-roll timer and the last win.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "minigames/varkowheel/Roulette.h"
#include "minigames/varkowheel/VarkoWheelAspect.h"
#include "server/items/ItemOrBonus.h"
#include "server/protocol/Enums.h"

namespace BrisenKovald::Server {
class ITimeContext;
}
namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace com::brisenkovald::game::protocol::MsgConfig {
class SharedConfig;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class Timers;
}

namespace Varko::VarkoWheel {

/// Follows the one wheel item. The chain comes from the shared configuration's `varko_wheel`
/// (rebuilt by each); the win from the server's `VarkoWheel` notification, which arrives before
/// the item update of the same list, so it names a sector of the roulette that was spun. Without
/// a wheel item every operation does nothing and every property is neutral. Main thread only.
class VarkoWheelActor final : public ::Varko::Client::ActorBase<VarkoWheelAspect> {
public:
    using ItemNotify = ::com::brisenkovald::core::protocol::MsgItems::ItemNotify;
    using SharedConfig = ::com::brisenkovald::game::protocol::MsgConfig::SharedConfig;
    static constexpr std::int32_t kNoIndex = std::numeric_limits<std::int32_t>::min();

    /// Registers, in order: the actor of `VarkoWheelAspect`, the shared-configuration and the
    /// notification handlers.
    VarkoWheelActor(::Varko::Client::ServerClient& client, Core::Timers& timers);
    ~VarkoWheelActor() override;
    VarkoWheelActor(const VarkoWheelActor&) = delete;
    VarkoWheelActor& operator=(const VarkoWheelActor&) = delete;

    [[nodiscard]] VarkoWheelAspect* Aspect() const { return aspect; }
    [[nodiscard]] bool IsValidAspect() const { return aspect != nullptr; }
    [[nodiscard]] bool IsActive() const { return aspect != nullptr && isActive; }
    [[nodiscard]] std::int32_t AdvNeed() const { return aspect != nullptr ? aspect->AdvNeed() : 0; }
    [[nodiscard]] bool CanRoll() const { return aspect != nullptr && aspect->CanRoll(); }
    [[nodiscard]] bool WaitAd() const { return AdvNeed() > 0; }
    /// A roll price is expected (not empty: type and count both set).
    [[nodiscard]] bool WaitPayment() const { return aspect != nullptr && !aspect->RollCost().IsEmpty(); }
    [[nodiscard]] std::int32_t RouletteIndex() const { return aspect != nullptr ? aspect->RouletteIndex() : kNoIndex; }
    [[nodiscard]] const std::vector<Client::Roulette>& RouletteChain() const { return roulettes; }
    [[nodiscard]] bool IsValidRoulette() const;
    /// The roulette at `RouletteIndex`; none outside the chain.
    [[nodiscard]] const Client::Roulette* CurrentRoulette() const;
    [[nodiscard]] std::int32_t CurrentWinSectorId() const { return currentWinSectorId; }
    [[nodiscard]] const BrisenKovald::Server::ItemOrBonus& CurrentReward() const { return currentReward; }
    /// A free roll is counted down (`num3` above 0).
    [[nodiscard]] bool IsTimer() const;
    [[nodiscard]] std::string TimerId() const { return aspect != nullptr ? aspect->TimerId() : std::string(); }
    [[nodiscard]] const BrisenKovald::Server::ITimeContext& TimeContext() const { return timeContext; }

    void Roll();
    void AdWatched();
    [[nodiscard]] const Features::IShopLot* GetUpgradeLotOrNull(const Features::IShopCatalog* catalog) const;

    void HandleShareConfig(const SharedConfig& config);
    void HandleNotification(BrisenKovald::Enums::NotificationType type, const ItemNotify& notify);

    using ActorBase<VarkoWheelAspect>::OnCreate;
    using ActorBase<VarkoWheelAspect>::OnUpdate;
    using ActorBase<VarkoWheelAspect>::OnRemove;
    void OnCreate(VarkoWheelAspect* created) override;
    void OnUpdate(VarkoWheelAspect* updated) override;
    void OnRemove(VarkoWheelAspect* removed) override;

    Engine::Event<VarkoWheelActor&> ActivityChangeEvent;
    Engine::Event<VarkoWheelActor&> WinSectorChangedEvent;
    Engine::Event<VarkoWheelActor&> UpdateEvent;
    Engine::Event<VarkoWheelActor&> CreateAspectEvent;
    Engine::Event<VarkoWheelActor&> DestroyAspectEvent;

private:
    void UpdateTimer(VarkoWheelAspect& wheel);
    void UpdateActivity(VarkoWheelAspect& wheel);

    VarkoWheelAspect* aspect = nullptr;
    std::vector<Client::Roulette> roulettes;
    bool isActive = false;
    std::int32_t currentWinSectorId = kNoIndex;
    BrisenKovald::Server::ItemOrBonus currentReward = BrisenKovald::Server::ItemOrBonus::EMPTY;
    Core::Timers& timers;
    const BrisenKovald::Server::ITimeContext& timeContext;
};

}  // namespace Varko::VarkoWheel
