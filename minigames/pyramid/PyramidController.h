#pragma once
// The friends pyramid: every invited friend, the reward for registering one, and its events.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/features/IPyramidFriends.h"
#include "engine/Event.h"
#include "server/items/ItemOrBonus.h"
#include "server/protocol/Enums.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class PopUpFactory;
class Timestamps;
}

namespace Varko::Pyramid {

class PyramidControllerAspect;
class PyramidFriendAspect;

/// Mirrors the friend items (one per invited friend, in creation order) and the pyramid's own
/// item, keeps each friend's last-seen stamp in the timestamps registry and raises the events the
/// pyramid's screens, badges and offer follow. The server decides every bonus and reward.
///
/// Made once by the game context (row 49) and kept for the run; a restart removes every item,
/// which empties the friends and their stamps (the register rewards and `ShowIntro` keep their
/// last values until the next pyramid update). Main thread only.
class PyramidController final : public Features::IPyramidFriends {
public:
    using ItemNotify = ::com::brisenkovald::core::protocol::MsgItems::ItemNotify;
    using Rewards = std::vector<BrisenKovald::Server::ItemOrBonus>;

    /// Registers, in order: the friend actor (create, update, remove), the pyramid actor
    /// (update) and the notification handler.
    PyramidController(Core::Timestamps& timestamps, Client::ServerClient& client, Core::PopUpFactory* popUpFactory);
    ~PyramidController() override;
    PyramidController(const PyramidController&) = delete;
    PyramidController& operator=(const PyramidController&) = delete;

    /// What the full invite rewards add to the base rewards: the full entries that match no base
    /// entry, in order, then for each matched item entry its excess over the base count.
    [[nodiscard]] static Rewards CalculateAdvancedRewards(const Rewards& base, const Rewards& full);

    [[nodiscard]] const std::vector<PyramidFriendAspect*>& Friends() const { return friends; }
    /// One entry, the pyramid item's base reward; empty until that item arrives.
    [[nodiscard]] const Rewards& RegisterReward() const { return registerReward; }
    /// What the full invite rewards add to the base reward; empty until the item arrives.
    [[nodiscard]] const Rewards& AdvancedRegisterReward() const { return advancedRegisterReward; }
    /// The pyramid should be offered to the player.
    [[nodiscard]] bool ShowIntro() const { return showIntro; }
    /// The friends with a bonus to collect or at least one invite reward.
    [[nodiscard]] std::int32_t BonusCount() const;
    /// The user ids of the friends of tier 0, in the pyramid's order.
    [[nodiscard]] std::vector<std::int64_t> FirstTierFriendIds() const override;

    [[nodiscard]] Core::PopUpFactory* PopUpFactoryOrNull() const { return popUpFactory; }

    void HandleNotifications(BrisenKovald::Enums::NotificationType type, const ItemNotify& notify);
    /// The friend actor's hooks.
    void OnFriendCreate(PyramidFriendAspect* aspect);
    void OnFriendUpdate(PyramidFriendAspect* aspect);
    /// A friend that is not in the list is logged as an error and still announced.
    void OnFriendRemove(PyramidFriendAspect* aspect);

    /// A friend was created or updated (false) or removed (true).
    Engine::Event<PyramidFriendAspect&, bool> EvUpdated;
    /// A `Pyramid` notification: the user id it names and its unit, none without one.
    Engine::Event<std::int64_t, const std::optional<BrisenKovald::Server::ItemUnit>&> EvBonus;
    /// After each update of the pyramid item.
    Engine::Event<> EvUpdateState;

private:
    void OnControllerUpdate(PyramidControllerAspect* aspect);

    Core::Timestamps& timestamps;
    /// Kept for the pyramid's windows; the controller opens none itself.
    Core::PopUpFactory* popUpFactory;
    std::vector<PyramidFriendAspect*> friends;
    Rewards registerReward;
    Rewards advancedRegisterReward;
    bool showIntro = false;
};

}  // namespace Varko::Pyramid
