#pragma once
// The controller of the reward boxes: every box item, their total and the reward tables.

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "minigames/varkobox/VarkoBoxAspect.h"
#include "minigames/varkobox/VarkoBoxRewardInfo.h"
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

namespace Varko::VarkoBox {

/// The actor of the box items (one per box kind). The server draws every reward; this mirrors the
/// items, keeps one regeneration timer per box ("VarkoBox_" + id), keeps each kind's reward table
/// from the shared configuration and reports the boxes opened.
///
/// Made once by the game context (row 26) and kept for the run; `Reset` empties the boxes and the
/// tables on a restart. Main thread only.
class VarkoBoxController final : public Client::ActorBase<VarkoBoxAspect> {
public:
    using ItemNotify = ::com::brisenkovald::core::protocol::MsgItems::ItemNotify;
    using SharedConfig = ::com::brisenkovald::game::protocol::MsgConfig::SharedConfig;
    using RewardTable = std::vector<VarkoBoxRewardInfo>;

    /// Registers, in order: the actor of `VarkoBoxAspect`, the notification and the
    /// shared-configuration handlers.
    VarkoBoxController(Client::ServerClient& client, Core::Timers& timers);
    ~VarkoBoxController() override;
    VarkoBoxController(const VarkoBoxController&) = delete;
    VarkoBoxController& operator=(const VarkoBoxController&) = delete;

    /// Restart: forgets the boxes (each raises `EvRemoved`) and the tables (the last total is kept).
    void Reset();

    /// The sum of `Num` over every box.
    [[nodiscard]] std::int32_t AvailableBoxCount() const;
    /// The first box of that exact style, or none.
    [[nodiscard]] VarkoBoxAspect* GetEntry(std::string_view style) const;
    /// The reward table of a box item type, or none.
    [[nodiscard]] const RewardTable* GetRewards(std::int32_t typeId) const;
    /// The boxes were seen (the shop's box page): the badge is redrawn.
    void MarkAsSeen();
    [[nodiscard]] const std::vector<VarkoBoxAspect*>& Entries() const { return entries; }

    void HandleSharedConfig(const SharedConfig& config);
    void HandleNotification(BrisenKovald::Enums::NotificationType type, const ItemNotify& notify);

    using ActorBase<VarkoBoxAspect>::OnCreate;
    using ActorBase<VarkoBoxAspect>::OnUpdate;
    using ActorBase<VarkoBoxAspect>::OnRemove;
    void OnCreate(VarkoBoxAspect* aspect) override;
    void OnUpdate(VarkoBoxAspect* aspect) override;
    void OnRemove(VarkoBoxAspect* aspect) override;

    /// After each box update.
    Engine::Event<VarkoBoxAspect&> EvUpdated;
    /// The total changed or the boxes were seen: the badge must be redrawn.
    Engine::Event<> EvNotificationUpdated;
    /// A box is going (its item was removed, or the restart forgets it); raised before it is
    /// forgotten, so a view holding it lets go of it here.
    Engine::Event<VarkoBoxAspect&> EvRemoved;
    /// A box was opened and paid the reward; the box is none when its item is unknown.
    Engine::Event<VarkoBoxAspect*, const BrisenKovald::Server::ItemOrBonus&> EvOpened;

private:
    Core::Timers& timers;
    const BrisenKovald::Server::ITimeContext& timeContext;
    std::vector<VarkoBoxAspect*> entries;
    std::map<std::int32_t, RewardTable> rewardTables;
    std::int32_t prevCount = 0;
};

}  // namespace Varko::VarkoBox
