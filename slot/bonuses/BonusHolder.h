#pragma once
// The registry of the running timed bonuses by bonus type, oldest first.

#include <cstdint>
#include <map>
#include <vector>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "server/protocol/Enums.h"
#include "slot/bonuses/BonusAspectBase.h"
#include "slot/bonuses/BonusSimpleAspect.h"

namespace BrisenKovald::Server {
class ITimeContext;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class Timers;
}

namespace Varko::Bonuses {

/// Files every running bonus item except the VIP item by its type, keeps one countdown per bonus
/// in the shared timers, remembers which bonuses came flagged new in this session and raises one
/// event per change. The aspects belong to the server client; the holder only refers to them.
///
/// Made once by the game context (after the purchase manager, before the shop). No reset of its
/// own: the removals of a disconnect empty it, the next log-in fills it. Main thread only.
class BonusHolder final : public Client::ActorBase<BonusSimpleAspect> {
public:
    using BonusType = BrisenKovald::Enums::BonusType;

    /// Registers itself for `bonus` items and a builder actor for `bonusLots` items.
    BonusHolder(Client::ServerClient& client, Core::Timers& timers);
    BonusHolder(const BonusHolder&) = delete;
    BonusHolder& operator=(const BonusHolder&) = delete;

    /// The oldest running bonus of the type, or false and null.
    bool TryGetOneBonus(BonusType type, BonusAspectBase*& bonus) const;
    /// The same when it is a T: true and null when the oldest is of another class.
    template <typename T>
    bool TryGetOneBonus(BonusType type, T*& bonus) const {
        BonusAspectBase* found = nullptr;
        const bool listed = TryGetOneBonus(type, found);
        bonus = dynamic_cast<T*>(found);
        return listed;
    }
    /// The registry's own list of the type (it follows later changes), or false and null.
    bool TryGetBonuses(BonusType type, const std::vector<BonusAspectBase*>*& list) const;
    [[nodiscard]] bool ContainsBonus(BonusType type) const;
    [[nodiscard]] bool IsNewInSession(const BonusSimpleAspect* bonus) const;
    /// The bonus is filed now (views that hold a bonus check it before they read it again).
    [[nodiscard]] bool Holds(const BonusAspectBase* bonus) const;
    /// Changes with every removal; no two holders ever share one, so a view that found its bonus
    /// filed knows it still is while the holder and this stay.
    [[nodiscard]] std::uint64_t Removals() const { return removals; }
    [[nodiscard]] const BrisenKovald::Server::ITimeContext& TimeContext() const { return timeContext; }

    void AddBonus(BonusAspectBase* aspect);
    void UpdateBonus(BonusAspectBase* aspect);
    void RemoveBonus(BonusAspectBase* aspect);

    using ActorBase<BonusSimpleAspect>::OnCreate;
    using ActorBase<BonusSimpleAspect>::OnUpdate;
    using ActorBase<BonusSimpleAspect>::OnRemove;
    void OnCreate(BonusSimpleAspect* aspect) override { AddBonus(aspect); }
    void OnUpdate(BonusSimpleAspect* aspect) override { UpdateBonus(aspect); }
    void OnRemove(BonusSimpleAspect* aspect) override { RemoveBonus(aspect); }

    Engine::Event<BonusType> evChanged;
    Engine::Event<BonusType> evRemoved;
    Engine::Event<BonusType> evAdded;

private:
    void SetTimer(const BonusAspectBase& aspect);
    void Revise();

    std::map<BonusType, std::vector<BonusAspectBase*>> index;
    std::map<const BonusAspectBase*, bool> bonusesIsNew;
    Core::Timers& timers;
    const BrisenKovald::Server::ITimeContext& timeContext;
    std::uint64_t removals = 0;
};

}  // namespace Varko::Bonuses
