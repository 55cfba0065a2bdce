#pragma once
// The client's mirror of the player's own resources: one table of counts by packed type.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/diagnostics/IGameReportHeaders.h"
#include "core/timers/AspectTime.h"
#include "engine/Event.h"
#include "progression/player/RewardBoxStyle.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/Enums.h"

namespace BrisenKovald::Server {
class ITimeContext;
}
namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class Counters;
class Timers;
}
namespace Varko::Features {
class IFieldItemManager;
class IGoldBars;
class IShuffleController;
class IVarkoBoxController;
struct VarkoBoxUpdate;
}

namespace Varko::Player {

class CoinsAspect;
class ConsumableAspectBase;
class DiamondsAspect;
class EnergyAspect;
class LevelData;
class LinkRewardAspect;
class RewardBoxAspect;
class ShieldAspect;

/// Follows the server items of the player's resource classes and copies their numbers into one
/// table of counts keyed by packed type, together with the counts other features keep (shuffle
/// chips, cards, gold bars, earnable reward boxes, stars), so every view and price check asks one
/// place. The server owns every count; nothing here changes one on its own.
///
/// Every write of the table goes through `SetConsumableItemCount`, which raises
/// `evConsumableItemChanged` when a count is first seen or changes. Within one item update the
/// order is: counter, log line, table write, then the resource's own event.
///
/// Made once by the game context after the personal jackpot, the field items, the shuffle and the
/// reward boxes; kept for the run, with no reset: at a disconnect the tools, the link reward and
/// the reward boxes leave through their removals and the level goes inactive, while the other
/// counts keep their last values until the next log-in overwrites them. Main thread only.
class PlayerData final : public Core::IGameReportHeaders {
public:
    using ItemType = BrisenKovald::Enums::ItemType;
    using ItemNotify = ::com::brisenkovald::core::protocol::MsgItems::ItemNotify;

    /// The shuffle may be null. Subscribes to the jackpot, field item, shuffle, reward-box and
    /// level updates, then registers the resource, tool, level, link-reward and reward-box actors
    /// and the notification handler, in that order.
    PlayerData(Core::Counters& counters, Client::ServerClient& client, Core::Timers& timers,
               Features::IGoldBars& personalJackpot, Features::IFieldItemManager& fieldItemManager,
               Features::IShuffleController* shuffle, Features::IVarkoBoxController& varkoBox);
    ~PlayerData() override;
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // Counts
    [[nodiscard]] std::int64_t Coins() const;
    [[nodiscard]] std::int32_t Energy() const;
    [[nodiscard]] std::int32_t Shield() const;
    [[nodiscard]] std::int32_t Diamonds() const;
    [[nodiscard]] std::int32_t EnergyMax() const { return energyMax; }
    [[nodiscard]] std::int32_t ShieldsMax() const { return shieldsMax; }
    [[nodiscard]] std::int32_t EnergyAtOnce() const { return energyAtOnce; }
    [[nodiscard]] std::int32_t EnergyBaseMaxNum() const { return energyBaseMaxNum; }
    [[nodiscard]] std::int32_t ShieldsBaseMaxNum() const { return shieldsBaseMaxNum; }
    [[nodiscard]] LevelData& LevelInfo() const { return *levelInfo; }
    /// The count of the type without sub-index.
    [[nodiscard]] std::int64_t GetConsumableItemCount(ItemType type) const;
    /// 0 for a packed type not in the table.
    [[nodiscard]] std::int64_t GetConsumableItemCount(std::int32_t packedType) const;
    [[nodiscard]] bool CanSpend(const BrisenKovald::Server::ItemUnit& cost) const;
    [[nodiscard]] bool ToolExists(ItemType toolType) const;
    [[nodiscard]] std::int64_t ToolAmount(ItemType toolType) const;

    // Link reward and reward boxes
    [[nodiscard]] bool CanGetLinkReward() const;
    /// A new list of the link reward's units on every call; none without a link-reward item.
    [[nodiscard]] std::optional<std::vector<BrisenKovald::Server::ItemOrBonus>> LinkRewardOrNull() const;
    void GetLinkReward();
    [[nodiscard]] const std::vector<RewardBoxAspect*>& RewardBoxAspects() const { return rewardBoxAspects; }
    [[nodiscard]] bool HasRewardBox() const { return !rewardBoxAspects.empty(); }
    [[nodiscard]] bool HasRewardOfStyle(std::string_view style) const;
    [[nodiscard]] bool HasRewardOfStyle(RewardBoxStyle style) const { return HasRewardOfStyle(ToString(style)); }
    /// The first reward box of the style in creation order, or null.
    [[nodiscard]] RewardBoxAspect* GetRewardOfStyleOrNull(std::string_view style) const;
    [[nodiscard]] RewardBoxAspect* GetRewardOfStyleOrNull(RewardBoxStyle style) const {
        return GetRewardOfStyleOrNull(ToString(style));
    }

    // Writes
    void SetConsumableItemCount(ItemType type, std::int64_t count);
    void SetConsumableItemCount(std::int32_t packedType, std::int64_t count);

    /// ("Player Level", …), ("Player Energy", …), ("Player Coins", …), ("Player Diamonds", …).
    [[nodiscard]] Core::Sequence<Core::GameReportHeader> GameReportHeaders() const override;

    // Events
    Engine::Event<std::int64_t> evCoinsChanged;
    Engine::Event<std::int32_t> energyChanged;
    Engine::Event<std::int32_t> evShieldChanged;
    Engine::Event<std::int32_t> evDiamondsChanged;
    Engine::Event<std::int32_t> evEnegyAddedByTimeout;
    Engine::Event<std::int64_t, ItemType> evToolsChanged;
    Engine::Event<> evLinkRewardChanged;
    Engine::Event<> evRewardBoxReady;
    Engine::Event<std::int32_t, std::int64_t> evConsumableItemChanged;

    // Handlers (registered by the constructor)
    void SetEnergy(EnergyAspect* aspect);
    void SetCoins(CoinsAspect* aspect);
    void SetShield(ShieldAspect* aspect);
    void SetDiamonds(DiamondsAspect* aspect);
    void OnToolUpdate(ConsumableAspectBase* aspect);
    void OnToolRemove(ConsumableAspectBase* aspect);
    void HandleNotification(BrisenKovald::Enums::NotificationType type, const ItemNotify& notify);

private:
    template <typename T>
    void RegisterToolActor(Client::ServerClient& client);
    void OnPersonalJackpotUpdated();
    void OnFieldItemUpdated();
    void OnShuffleUpdated();
    void OnVarkoBoxUpdated(const Features::VarkoBoxUpdate& box);
    void OnLevelInfoChanged(LevelData& level);
    void OnAddLinkReward(LinkRewardAspect* aspect);
    void OnUpdateLinkReward(LinkRewardAspect* aspect);
    void OnRemoveLinkReward(LinkRewardAspect* aspect);
    void OnAddRewardBox(RewardBoxAspect* aspect);
    void OnRemoveRewardBox(RewardBoxAspect* aspect);

    std::unique_ptr<LevelData> levelInfo;
    std::int32_t energyMax = 0;
    std::int32_t shieldsMax = 0;
    std::int32_t energyAtOnce = 0;
    std::int32_t shieldsBaseMaxNum = 0;
    std::int32_t energyBaseMaxNum = 0;
    const BrisenKovald::Server::ITimeContext* timeContext = nullptr;
    Core::Counters& counters;
    std::shared_ptr<const Client::AspectTime> energyRegenerationTime;
    LinkRewardAspect* linkRewardAspectOrNull = nullptr;
    Features::IGoldBars& personalJackpot;
    Features::IFieldItemManager& fieldItemManager;
    Features::IShuffleController* shuffle;
    Features::IVarkoBoxController& varkoBox;
    std::vector<RewardBoxAspect*> rewardBoxAspects;
    Core::Timers& timers;
    std::map<ItemType, std::int64_t> tools;
    std::map<std::int32_t, std::int64_t> consumableItems;
    Engine::Subscriptions subscriptions;
};

}  // namespace Varko::Player
